#include "timing/conversion_ascensional.h"

#include <cctype>
#include <cmath>
#include <string>

#include "base/angulos.h"
#include "chart/casas.h"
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
  // The degree on the eastern horizon of the pole, as a house cusp: beyond
  // 90 - e of pole the plain arctangent would give the western one.
  return chart::GradoDeAscensionOblicua(ascension, std::tan(polo * kGradosARadianes), oblicuidad);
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
  if (std::fabs(latitud) < 1e-10L || std::fabs(latitud - 90) < 1e-10L) latitud = kLatitudMinima * kRadianesAGrados;
  if (std::fabs(std::sin(ascension * kGradosARadianes)) < 1e-9L) return ascension;
  // The house construction itself, so that a cusp directed by arc 0 is the
  // natal cusp at every latitude, within the polar circles too.
  return chart::GradoDeAscensionOblicua(ascension, fraccion * std::tan(latitud * kGradosARadianes), oblicuidad);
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
