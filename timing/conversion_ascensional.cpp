#include "timing/conversion_ascensional.h"

#include <cctype>
#include <cmath>
#include <string>

#include "base/angulos.h"
#include "platform/texto.h"

namespace caelumetra::timing {
namespace {

bool EsOrientalOSinMarca(std::string_view lado) {
  std::string marca(platform::Recortar(lado));
  for (char& c : marca) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return marca.empty() || marca == "AO";
}

// At the equator and at the pole the method takes the latitude as 1e-10
// radians, so that the tangents stay finite.
constexpr Extended kLatitudMinima = 1e-10L;

}  // namespace

Extended LongitudDesdeAscension(std::string_view lado, Extended polo, Extended oblicuidad, Extended ascension) {
  if (!EsOrientalOSinMarca(lado)) polo = -polo;
  const Extended a = ascension * kGradosARadianes;
  const Extended e = oblicuidad * kGradosARadianes;
  const Extended p = polo * kGradosARadianes;
  const Extended l = std::atan2(std::sin(a), std::cos(e) * std::cos(a) - std::sin(e) * std::tan(p));
  return base::NormalizaAngulo(l * kRadianesAGrados);
}

std::optional<Extended> AscensionDeLongitud(std::string_view lado, Extended polo, Extended oblicuidad,
                                            Extended longitud) {
  if (!EsOrientalOSinMarca(lado)) polo = -polo;
  const Extended l = longitud * kGradosARadianes;
  const Extended e = oblicuidad * kGradosARadianes;
  const Extended alfa = std::atan2(std::sin(l) * std::cos(e), std::cos(l));
  const Extended x = std::tan(polo * kGradosARadianes) * std::sin(e) * std::sin(l) /
                     std::sqrt(1 - std::sin(e) * std::sin(e) * std::sin(l) * std::sin(l));
  if (!(std::fabs(x) <= 1)) return std::nullopt;
  return base::NormalizaAngulo((alfa - std::asin(x)) * kRadianesAGrados);
}

Extended CuspideDesdeAscension(Extended fraccion, Extended latitud, Extended oblicuidad, Extended ascension) {
  ascension = base::NormalizaAngulo(ascension);
  Extended phi = latitud * kGradosARadianes;
  if (std::fabs(latitud) < 1e-10L || std::fabs(latitud - 90) < 1e-10L) phi = kLatitudMinima;
  const Extended a = ascension * kGradosARadianes;
  const Extended e = oblicuidad * kGradosARadianes;
  const Extended senoA = std::sin(a);
  if (std::fabs(senoA) < 1e-9L) return ascension;
  const bool polar = phi * kRadianesAGrados >= 90 - oblicuidad;
  const Extended g = polar ? fraccion / (std::tan(phi) * std::tan(e)) : fraccion * std::tan(phi) * std::tan(e);
  const Extended l = std::cos(e) * (std::cos(a) - g) / senoA;
  if (std::fabs(l) < 1e-12L) return ascension;
  const Extended t = std::atan(1 / l) * kRadianesAGrados;
  Extended cuspide;
  if (ascension > 180) {
    cuspide = t >= 0 ? t + 180 : t + 360;
  } else {
    cuspide = t >= 0 ? t : t + 180;
  }
  return base::NormalizaAngulo(cuspide);
}

Extended FraccionPoloCuspide(int cuspide) {
  switch (cuspide) {
    case 1:
    case 7:
      return 1;
    case 2:
    case 6:
    case 8:
    case 12:
      return 2.0L / 3;
    case 3:
    case 5:
    case 9:
    case 11:
      return 1.0L / 3;
    default:
      return 0;
  }
}

}  // namespace caelumetra::timing
