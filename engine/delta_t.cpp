#include "engine/delta_t.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "base/fecha_hora.h"
#include "engine/sesion_efemerides.h"
#include "platform/escritura_atomica.h"
#include "platform/texto.h"

namespace caelumetra::engine {
namespace {

constexpr double kAnual[] = {
#include "engine/data/delta_t_anual.inc"
};

struct TramoSpline {
  double inicio, fin, a0, a1, a2, a3;
};
constexpr TramoSpline kSpline[] = {
#include "engine/data/delta_t_spline.inc"
};
static_assert(std::size(kSpline) == 54);

constexpr Extended kAceleracionMareal = -25.8L;  // "/cy^2
constexpr Extended kJd1955 = 2435108.5L;
constexpr Extended kRampaDesde = 2434108.5L;     // 1000 days before 1955.0
constexpr Extended kRampaSaltoSegundos = 0.6610218L;

// Before 1955: the 2016 spline or its parabola, the tidal term and the ramp.
Extended DeltaTHistorico(Extended jd) {
  const Extended y = 2000.0L + (jd - 2451545.0L) / 365.2425L;
  Extended dt = 0;
  bool enSpline = false;
  for (const auto& tramo : kSpline) {
    if (tramo.inicio <= jd && jd < tramo.fin) {
      const Extended c = (jd - tramo.inicio) / (tramo.fin - tramo.inicio);
      dt = tramo.a0 + c * (tramo.a1 + c * (tramo.a2 + c * tramo.a3));
      enSpline = true;
      break;
    }
  }
  if (!enSpline) {
    const Extended u = (y - 1825.0L) / 100.0L;
    dt = -320.0L + 32.5L * u * u + (y >= -720.0L ? 269.4790417L : -179.7337208L);
  }
  dt += -0.000091L * (kAceleracionMareal + 25.85L) * (y - 1955.0L) * (y - 1955.0L);
  if (jd >= kRampaDesde) dt += (1.0L - (kJd1955 - jd) / 1000.0L) * kRampaSaltoSegundos;
  return dt;
}

Extended CubicaFutura(Extended g) {
  return 64.0L + 521.0L * g / 3000.0L + g * g / 1250.0L + 121.0L * g * g * g / 30000000.0L;
}

}  // namespace

TablaDeltaT::TablaDeltaT() {
  static_assert(std::size(kAnual) == 409);
  for (std::size_t i = 0; i < std::size(kAnual); ++i) t_[i] = kAnual[i];
  RecalcularFin();
}

TablaDeltaT TablaDeltaT::DesdeCarpeta(const std::filesystem::path& carpeta, std::vector<std::string>* avisos) {
  TablaDeltaT tabla;
  std::error_code ec;
  for (const char* nombre : {"deltat_data.txt", "deltat.txt"}) {
    const auto ruta = carpeta / nombre;
    if (!std::filesystem::exists(ruta, ec)) continue;
    if (const auto contenido = platform::LeerArchivoCompleto(ruta)) {
      for (const std::string& aviso : tabla.AplicarArchivo(*contenido)) {
        if (avisos != nullptr) avisos->push_back(std::string(nombre) + ", " + aviso);
      }
    }
    break;  // the second name is read only when the first does not exist
  }
  return tabla;
}

std::vector<std::string> TablaDeltaT::AplicarArchivo(std::string_view contenido) {
  std::vector<std::string> avisos;
  std::size_t inicio = 0;
  int numeroLinea = 0;
  while (inicio < contenido.size()) {
    ++numeroLinea;
    std::size_t fin = contenido.find('\n', inicio);
    if (fin == std::string_view::npos) fin = contenido.size();
    const std::string_view linea = platform::Recortar(contenido.substr(inicio, fin - inicio));
    inicio = fin + 1;
    if (linea.empty() || linea.front() == '#' || linea.size() < 4) continue;
    int anio = 0;
    const std::string_view textoAnio = linea.substr(0, 4);
    const auto [finAnio, ec] = std::from_chars(textoAnio.data(), textoAnio.data() + 4, anio);
    if (ec != std::errc{} || finAnio != textoAnio.data() + 4) continue;
    if (anio < kPrimerAnio || anio > kUltimoAnioPosible) continue;
    const auto valor = platform::LeerNumeroReal(linea.substr(4));
    if (valor && !(std::fabs(*valor) <= kMaximoAbsoluto)) {
      avisos.push_back("línea " + std::to_string(numeroLinea) + ": el valor de Delta T de " + std::to_string(anio) +
                       " (" + std::string(platform::Recortar(linea.substr(4))) + " s) está fuera del límite de " +
                       std::to_string(static_cast<long long>(kMaximoAbsoluto)) + " s; se ignora la línea.");
      continue;
    }
    t_[anio - kPrimerAnio] = valor ? *valor : 0.0;
  }
  RecalcularFin();
  return avisos;
}

void TablaDeltaT::RecalcularFin() {
  int i = 2001 - kPrimerAnio;
  while (i < kSlots && t_[i] != 0.0) ++i;
  ultimoAnio_ = kPrimerAnio - 1 + i;
}

double TablaDeltaT::Valor(int anio) const {
  return (anio >= kPrimerAnio && anio <= kUltimoAnioPosible) ? t_[anio - kPrimerAnio] : 0.0;
}

Extended TablaDeltaT::Interpolar(Extended y) const {
  const int fin = ultimoAnio_ - kPrimerAnio;  // index of the last year
  const auto iy = static_cast<int>(std::floor(y));
  const int i = iy - kPrimerAnio;
  const Extended p = y - iy;
  Extended dt = t_[i];
  if (i + 1 <= fin) dt += p * (t_[i + 1] - t_[i]);

  Extended d[5];
  for (int k = 0; k < 5; ++k) {
    const int j = i - 2 + k;
    d[k] = (j >= 0 && j + 1 <= fin) ? static_cast<Extended>(t_[j + 1]) - t_[j] : 0.0L;
  }
  if (i - 1 >= 0 && i + 2 <= fin) {
    for (int k = 0; k < 4; ++k) d[k] = d[k + 1] - d[k];
    Extended b = 0.25L * p * (p - 1.0L);
    dt += b * (d[1] + d[2]);
    if (i + 2 < fin) {
      for (int k = 0; k < 3; ++k) d[k] = d[k + 1] - d[k];
      b = 2.0L * b / 3.0L;
      dt += (p - 0.5L) * b * d[1];
      if (i - 2 >= 0 && i + 3 <= fin) {
        for (int k = 0; k < 2; ++k) d[k] = d[k + 1] - d[k];
        b = 0.125L * b * (p + 1.0L) * (p - 2.0L);
        dt += (d[0] + d[1]) * b;
      }
    }
  }
  if (y < 1955.0L) dt += -0.000091L * (kAceleracionMareal + 26.0L) * (y - 1955.0L) * (y - 1955.0L);
  return dt;
}

Extended TablaDeltaT::Extrapolar(Extended y) const {
  const Extended g = y - 2000.0L;
  if (y >= 2500.0L) return 42.5L + 32.5L * (g / 100.0L) * (g / 100.0L);
  Extended dt = CubicaFutura(g);
  const int ultimo = ultimoAnio_;
  if (y <= ultimo + 100) {
    const Extended salto = CubicaFutura(ultimo - 2000.0L) - Valor(ultimo);
    dt += (y - (ultimo + 100)) * salto / 100.0L;
  }
  return dt;
}

Extended TablaDeltaT::DeltaTDeDiaJuliano(Extended jd) const {
  if (jd < kJd1955) return DeltaTHistorico(jd);
  const Extended y = 2000.0L + (jd - 2451544.5L) / 365.25L;
  if (y <= ultimoAnio_) return Interpolar(y);
  return Extrapolar(y);
}

Extended DeltaTDeDiaJuliano(Extended jd) { return SesionDelHilo().DeltaT().DeltaTDeDiaJuliano(jd); }

Extended DeltaT(double tiempoUniversal) {
  return DeltaTDeDiaJuliano(base::DiaJulianoDeFechaHora(tiempoUniversal));
}

}  // namespace caelumetra::engine
