/*
 * Builds the favourable-place table of a solar return. The natal values of the ticked objectives
 * become one target in [0,30), which the twelve sign offsets minus the return's Greenwich ARMC
 * turn into east longitudes. The return is then recast at each longitude, one task per place: on
 * the pool when one is given, otherwise in turn with a cancel check before each place. One failing
 * place voids the whole result.
 */
#include "returns/lugar_favorable.h"

#include <cmath>
#include <cstdio>

#include "base/angulos.h"
#include "base/formato_angulos.h"
#include "base/raices_angulares.h"
#include "chart/validar_lugar.h"

namespace caelumetra::returns {
namespace {

constexpr Extended kRad = 3.14159265358979323846264338327950288L / 180.0L;

}  // namespace

std::optional<Extended> ValorAscensionalNatal(const chart::TCartaData& natal, int objetivo) {
  if (!chart::CartaCalculada(natal) || objetivo < kPrimerObjetivo || objetivo > kUltimoObjetivo) return std::nullopt;
  // Point objectives index Planetas directly; an objective kNumPuntos + k reads
  // CasasAscensionales[k].
  if (objetivo <= chart::kNumPuntos) {
    if (!chart::TienePosicion(natal, objetivo)) return std::nullopt;
    return base::NormalizaGrados(natal.Planetas[objetivo].AscensionOblicua);
  }
  const int cuspide = objetivo - chart::kNumPuntos;
  // A cusp vector too short for the index gives nullopt instead of a read past its end.
  if (natal.CasasAscensionales.size() <= static_cast<std::size_t>(cuspide)) return std::nullopt;
  return base::NormalizaGrados(natal.CasasAscensionales[cuspide].Longitud);
}

Extended MediaCircular30(const std::vector<Extended>& valores) {
  Extended senos = 0, cosenos = 0;
  for (const Extended v : valores) {
    // Scaling by 12 stretches the 30° period onto a full circle, so values 30° apart count as
    // equal: 29° and 1° map to 348° and 12°, whose mean angle is 0, so c = 0.
    senos += std::sin(12 * v * kRad);
    cosenos += std::cos(12 * v * kRad);
  }
  // A mean a hair below 0 normalises to 360, which is 0 again.
  const Extended c = base::NormalizaGrados(std::atan2(senos, cosenos) / kRad) / 12;
  return c >= 30 ? c - 30 : c;
}

std::string TextoLongitudFavorable(Extended longitudEste) {
  const base::GradosMinutosSegundos g = base::DescomponerGrados(longitudEste);
  char texto[48];
  std::snprintf(texto, sizeof texto, "%.2d° %.2d' %.2d\" %s", g.grados, g.minutos, g.segundos,
                longitudEste >= 0 ? "E" : "W");
  return texto;
}

std::array<LugarFavorable, 12> BuscarLugarFavorable(const std::vector<Extended>& valores,
                                                     const ResultadoRevolucionSolar& revolucion) {
  const Extended c = MediaCircular30(valores);
  // The ARMC grows eastward, so adding the west longitude gives the ARMC at Greenwich: ARMC 100
  // cast at 30 W gives G = 130.
  const Extended greenwich = revolucion.carta.ARMC + revolucion.lugar.longitudOeste;
  std::array<LugarFavorable, 12> lugares;
  for (int i = 0; i < 12; ++i) {
    LugarFavorable& l = lugares[i];
    l.signo = i;
    // With c = 10 and G = 130: i = 0 gives −120 (120° W) and i = 4 gives 10 + 120 − 130 = 0 (0°
    // E).
    l.longitudEste = base::PlegarGrados(c + 30 * i - greenwich);  // −180 becomes 180
    l.texto = TextoLongitudFavorable(l.longitudEste);
  }
  return lugares;
}

std::string MensajeSinObjetivos() { return "Marque al menos un objetivo y pulse \"Buscar lugar favorable\"."; }

ResultadoLugaresFavorables LugaresFavorables(const std::vector<int>& objetivos, const chart::TCartaData& natal,
                                             const ResultadoRevolucionSolar& revolucion, double latitudReferencia,
                                             const OpcionesBusqueda& opciones) {
  ResultadoLugaresFavorables r;
  // Without a computed return there is no ARMC to measure the longitudes from.
  if (!revolucion.ok || !chart::CartaCalculada(revolucion.carta)) {
    r.mensaje = "Calcule la Revolución Solar primero.";
    return r;
  }
  std::vector<Extended> valores;
  for (const int o : objetivos) {
    // Objectives without a value are skipped; only an empty set is an error, and it is reported
    // before a bad latitude.
    if (const auto v = ValorAscensionalNatal(natal, o)) valores.push_back(*v);
  }
  if (valores.empty()) {
    r.mensaje = MensajeSinObjetivos();
    return r;
  }
  if (const auto error = chart::ErrorDeLatitud(latitudReferencia)) {
    r.mensaje = "Latitud de referencia: " + *error;
    return r;
  }
  r.objetivo = MediaCircular30(valores);
  const std::array<LugarFavorable, 12> lugares = BuscarLugarFavorable(valores, revolucion);
  std::array<LugarRelocalizado, 12> relocalizados;
  std::array<bool, 12> hechos{};
  // Each task writes only its own slot i of relocalizados and hechos, so parallel tasks never
  // share an element.
  const auto tarea = [&](std::size_t i) {
    relocalizados[i].lugar = lugares[i];
    relocalizados[i].revolucion =
        RelocalizarRevolucionSolar(revolucion, LugarRetorno{latitudReferencia, -static_cast<double>(lugares[i].longitudEste)});
    hechos[i] = true;
    if (opciones.progreso != nullptr) opciones.progreso->Avanzar();
  };
  if (opciones.progreso != nullptr) opciones.progreso->Iniciar(12);
  bool completo = true;
  if (opciones.grupo != nullptr) {
    completo = opciones.grupo->Ejecutar(12, tarea, opciones.cancelar);
  } else {
    // The cancel check comes before each place, and the loop stops at the first request.
    for (std::size_t i = 0; i < 12 && completo; ++i) {
      if (base::Cancelado(opciones.cancelar)) completo = false;
      else tarea(i);
    }
  }
  // Places that never ran are skipped, and the rest keep sign order. Any failed relocation
  // discards even the places that succeeded.
  for (std::size_t i = 0; i < 12; ++i) {
    if (!hechos[i]) continue;
    if (!relocalizados[i].revolucion.ok) {
      r.mensaje = relocalizados[i].revolucion.mensaje;
      r.lugares.clear();
      return r;
    }
    r.lugares.push_back(std::move(relocalizados[i]));
  }
  // A stopped run still counts as ok and carries the places finished so far.
  r.cancelado = !completo;
  r.ok = true;
  return r;
}

}  // namespace caelumetra::returns
