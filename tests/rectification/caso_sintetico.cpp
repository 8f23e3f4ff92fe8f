/*
 * Builds a rectification case whose answer is known. It loads chart 1 of the sample file, computes
 * it at its true time and again `kRetrasoMinutos` later, then searches the directed cusps of the
 * true chart between ages 8 and 70. For each event kind it takes the first cusp, body, major
 * aspect, direction and sign whose directed cusp crosses the aspect point, and dates an event on
 * the day of closest approach. That happens unless the day lies within 150 days of an earlier
 * event. Every directed cusp comes from `CuspideDirigida`, which calls the timing code's primary
 * directions rather than the rectification code.
 */
#include "tests/rectification/caso_sintetico.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "base/fecha_hora.h"
#include "base/raices_angulares.h"
#include "chart/calculo_carta.h"
#include "database/cargar_carta.h"
#include "rectification/aspectos_dp.h"
#include "timing/direccion_primaria.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::rectification::pruebas {
namespace {

// Ten kinds of event with typical houses (cusps) and bodies of each, as the
// catalogue lists them, written out here.
struct Especie {
  const char* nombre;
  // Tried in this order, and the search stops at the first hit, so the order decides which house
  // an event is tied to.
  std::vector<int> cuspides;
  // Indices into the chart's `Planetas`, used as the promissor whose longitude plus or minus the
  // aspect angle is the target.
  std::vector<int> cuerpos;
};
// A function-local static, built on the first call and shared by every later one.
const std::vector<Especie>& Especies() {
  static const std::vector<Especie> e = {
      {"Boda (para un hombre).", {7, 10, 5}, {4, 2, 11, 6}},
      {"Nacimiento de hijo.", {5, 1, 4}, {5, 1, 6, 11}},
      {"Fallecimiento del padre o abuelo.", {10, 1, 8}, {7, 1, 9, 10, 5}},
      {"Trabajo o empleo.", {3, 10, 1}, {1, 6, 2, 3, 8, 4}},
      {"Cambio de domicilio.", {3, 4, 1}, {3, 2, 11, 6, 4, 1}},
      {"Accidente.", {3, 10, 1}, {5, 8, 7, 3}},
      {"Viaje (positivo).", {9, 10, 1}, {2, 3, 8, 6}},
      {"Fallecimiento de la madre o la abuela.", {4, 1, 8}, {2, 4, 7, 9, 10, 5}},
      {"Graduación o publicación.", {3, 10, 1}, {3, 2, 6, 1, 8, 4}},
      {"Divorcio o separación.", {7, 4}, {5, 7, 9, 10}},
  };
  return e;
}

// Only these five aspects are searched, in this order.
constexpr int kAspectosMayores[] = {dppaConj, dppaSext, dppaCuad, dppaTrig, dppaOpos};
// Crossings are first bracketed between samples this many days apart, then refined one day at a
// time inside the bracket.
constexpr double kPasoDias = 10;
// A bracket whose best day lies within this distance of any accepted event is skipped, and the
// scan moves on to later brackets.
constexpr double kSeparacionMinima = 150;  // days between two events

// Wraps an angular difference with `base::PlegarGrados` and returns it as a double, so that
// `CruzaCero` can see the directed cusp pass over the target as a change between consecutive
// values.
double Plegar(double x) { return static_cast<double>(base::PlegarGrados(x)); }

// Directed cusps 1..12 at the sample dates, direct and converse.
struct Muestras {
  std::vector<double> fechas;
  // Indexed by cusp number 1..12; element 0 stays zero and is never read.
  std::vector<std::array<double, 13>> directas, conversas;
};

// Samples from `desde` through `hasta` every `kPasoDias`. For ages 8 to 70 that is 0..2264 steps
// of 10 days, 2265 dates, each with 12 direct and 12 converse cusps.
Muestras Muestrear(const chart::TCartaData& c, double desde, double hasta) {
  Muestras m;
  for (double d = desde; d <= hasta; d += kPasoDias) {
    m.fechas.push_back(d);
    std::array<double, 13> dir{}, con{};
    for (int k = 1; k <= 12; ++k) {
      dir[static_cast<std::size_t>(k)] = CuspideDirigida(c, k, false, d);
      con[static_cast<std::size_t>(k)] = CuspideDirigida(c, k, true, d);
    }
    m.directas.push_back(dir);
    m.conversas.push_back(con);
  }
  return m;
}

CasoSintetico Construir() {
  CasoSintetico caso;
  chart::TCartaData entrada;
  std::string mensaje;
  // `EXPECT_TRUE` rather than `ASSERT_TRUE`, because gtest's `ASSERT_*` needs a void function; a
  // failed load is recorded and the build carries on.
  EXPECT_TRUE(database::CargarCartaDeArchivo(1, CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", entrada, mensaje))
      << mensaje;
  EXPECT_TRUE(chart::CalcularCarta(entrada, caso.verdadera).ok);
  chart::TCartaData tarde = entrada;
  // The provisional chart is the same input with universal time moved 7/60 of an hour later.
  tarde.TiempoUniversal = base::SumarHoras(kRetrasoMinutos / 60.0, entrada.TiempoUniversal);
  EXPECT_TRUE(chart::CalcularCarta(tarde, caso.provisional).ok);

  const chart::TCartaData& v = caso.verdadera;
  // Dropping the time of day makes ages count from the birth day's midnight: 8 × 365.25 = 2922
  // days and 70 × 365.25 = 25567.5 days after it.
  const double nacimiento = std::trunc(v.TiempoUniversal);
  const Muestras m = Muestrear(v, nacimiento + 8 * 365.25, nacimiento + 70 * 365.25);
  for (const Especie& e : Especies()) {
    bool hallada = false;
    for (const int cuspide : e.cuspides) {
      for (const int cuerpo : e.cuerpos) {
        for (const int aspecto : kAspectosMayores) {
          for (const bool conversa : {false, true}) {
            for (const double signo : {1.0, -1.0}) {
              // Conjunction and opposition give the same point for either sign (±0, ±180), so only
              // the positive sign is tried for them. Once an event is found, every remaining
              // combination is skipped.
              if (hallada || (signo < 0 && (aspecto == dppaConj || aspecto == dppaOpos))) continue;
              // For example, a body at 100° with a trine (120) gives targets 220 and −20; the
              // folding in `Plegar` treats both like any other longitude.
              const double blanco = v.Planetas[static_cast<std::size_t>(cuerpo)].Longitud +
                                    signo * static_cast<double>(AnguloAspectoDP(aspecto));
              const auto& filas = conversa ? m.conversas : m.directas;
              for (std::size_t i = 0; i + 1 < m.fechas.size() && !hallada; ++i) {
                const double f0 = Plegar(filas[i][static_cast<std::size_t>(cuspide)] - blanco);
                const double f1 = Plegar(filas[i + 1][static_cast<std::size_t>(cuspide)] - blanco);
                // Skips brackets where the folded difference keeps its sign.
                if (!base::CruzaCero(f0, f1)) continue;
                // The whole day of the bracket closest to exact.
                double mejorDia = m.fechas[i];
                // Sentinel above any folded difference, so the first day always becomes the best
                // one.
                double mejor = 1e9;
                // Stays at the bracket's start if no daily pair shows the crossing.
                double exacta = m.fechas[i];
                double previo = f0;
                // Both bracket ends are included, so with 10-day samples 11 days are computed
                // afresh.
                for (double d = m.fechas[i]; d <= m.fechas[i + 1]; d += 1) {
                  const double f = Plegar(CuspideDirigida(v, cuspide, conversa, d) - blanco);
                  if (std::fabs(f) < mejor) {
                    mejor = std::fabs(f);
                    mejorDia = d;
                  }
                  // Linear interpolation within the previous day. With `previo` = 0.3 and `f` =
                  // −0.1 the fraction is 0.3 / 0.4 = 0.75, so exact = d − 1 + 0.75. The first day
                  // is skipped because `previo` still holds `f0` there.
                  if (d > m.fechas[i] && base::CruzaCero(previo, f)) exacta = d - 1 + previo / (previo - f);
                  previo = f;
                }
                bool libre = true;
                // With no accepted events this stays true.
                for (const auto& otra : caso.eventos) libre = libre && std::fabs(otra.Fecha - mejorDia) > kSeparacionMinima;
                if (!libre) continue;
                TRectifDPEvento ev;
                // Ids are 1-based, in acceptance order.
                ev.Id = static_cast<std::int32_t>(caso.eventos.size() + 1);
                ev.Nombre = e.nombre;
                // The event keeps the whole day of closest approach, while `fechaExacta` keeps the
                // interpolated moment.
                ev.Fecha = mejorDia;
                caso.eventos.push_back(ev);
                // Pushed together with the event, so `direcciones[i]` always describes
                // `eventos[i]`.
                caso.direcciones.push_back({cuspide, cuerpo, aspecto, conversa, exacta});
                hallada = true;
              }
            }
          }
        }
      }
    }
    // The failure message names the event kind that found no free direction in the whole age
    // range.
    EXPECT_TRUE(hallada) << e.nombre;
  }
  return caso;
}

}  // namespace

// Recomputes the full directed frame of the chart, using its bodies, both house tables, latitude
// and obliquity, with latitude included. It is called for every sample and every refined day, and
// the `conversa` flag picks the converse or direct routine.
double CuspideDirigida(const chart::TCartaData& c, int cuspide, bool conversa, double fecha) {
  const timing::MomentoCarta nacimiento = timing::NacimientoDeLista(c);
  const timing::MarcoDirigido m =
      conversa ? timing::DireccionPrimariaConversa(c.Planetas, c.CasasEclipticas, c.CasasAscensionales, c.Latitud,
                                                   c.Oblicuidad, fecha, nacimiento,
                                                   timing::LatitudEnDirecciones::ConLatitud)
               : timing::DireccionPrimariaDirecta(c.Planetas, c.CasasEclipticas, c.CasasAscensionales, c.Latitud,
                                                  c.Oblicuidad, fecha, nacimiento,
                                                  timing::LatitudEnDirecciones::ConLatitud);
  // `CasasEclipticas` is indexed directly by cusp number.
  return m.CasasEclipticas[static_cast<std::size_t>(cuspide)].Longitud;
}

// Static local: `Construir` runs once, on the first call (initialisation is thread-safe since
// C++11), and every test shares its result and its cost.
const CasoSintetico& CasoEinstein() {
  static const CasoSintetico caso = Construir();
  return caso;
}

}  // namespace caelumetra::rectification::pruebas
