// Ascensional transits: every hit checked against a transit chart cast
// here (its body's meridian proportion within 1" of the target), every
// crossing a dense scan of full charts sees found by the search, the
// horizon target, the window of dates and the solar-return targets.

#include <gtest/gtest.h>

#include <cmath>

#include "base/fecha_hora.h"
#include "base/grupo_hilos.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "rectification/objetivos_prediccion.h"
#include "rectification/prediccion_ta.h"
#include "rectification/sucesos_topo.h"
#include "returns/revolucion_solar.h"
#include "caso_sintetico.h"

namespace caelumetra::rectification {
namespace {

constexpr double kLatitud = 40.42, kLongitudEste = -3.70;  // Madrid

double Fecha(int anio, int mes, int dia) { return *base::CodificarFecha(anio, mes, dia); }

chart::TCartaData Transito(double ut) {
  chart::TCartaData c;
  EXPECT_TRUE(chart::CalcularCarta(chart::CartaDeTiempoUniversal(ut, kLatitud, -kLongitudEste), c).ok);
  return c;
}

double Proporcion(const chart::TCartaData& c, int cuerpo) {
  return static_cast<double>(c.Planetas[static_cast<std::size_t>(cuerpo)].ProporcionMeridiana);
}

TEST(PrediccionTA, CadaHalloCoincideYNingunCruceSeEscapa) {
  const chart::TCartaData& natal = pruebas::CasoEinstein().verdadera;
  ParametrosPrediccionTA p;
  p.objetivos = ProporcionesDeCarta(natal);
  p.latitud = kLatitud;
  p.longitudEste = kLongitudEste;
  p.desde = Fecha(2027, 3, 1);
  p.hasta = Fecha(2027, 3, 3);
  base::GrupoHilos grupo(2);
  const ResultadoPrediccionTA r = BuscarCrucesTA(p, grupo);
  EXPECT_EQ(r.muestras, 49u);
  EXPECT_FALSE(r.cancelado);
  // Each of 12 bodies meets each of 12 values about four times a day.
  EXPECT_GT(r.cruces.size(), 144u * 4 * 2 * 9 / 10);
  for (std::size_t k = 0; k < r.cruces.size(); ++k) {
    const TPrediccionCruce& c = r.cruces[k];
    const double diferencia =
        Proporcion(Transito(c.Instante), c.Planeta) - static_cast<double>(p.objetivos[static_cast<std::size_t>(c.Objetivo - 1)]);
    ASSERT_LT(std::fabs(diferencia) * 3600, 1.0) << c.Planeta << " " << c.Objetivo << " " << c.Instante;
    if (k > 0) EXPECT_LE(base::DiaLineal(r.cruces[k - 1].Instante), base::DiaLineal(c.Instante));
  }
  // A second method: full charts every two minutes, and each change of
  // sign of proportion − target between two of them must be a hit there.
  constexpr double kPaso = 2.0 / 1440;
  std::vector<chart::TCartaData> denso;
  for (double t = p.desde; t <= p.hasta; t += kPaso) denso.push_back(Transito(t));
  int cambios = 0;
  for (std::size_t s = 1; s < denso.size(); ++s) {
    const double t0 = p.desde + static_cast<double>(s - 1) * kPaso;
    for (int j = 1; j <= 12; ++j) {
      for (int i = 1; i <= 12; ++i) {
        const double objetivo = static_cast<double>(p.objetivos[static_cast<std::size_t>(i - 1)]);
        const double a = Proporcion(denso[s - 1], j) - objetivo, b = Proporcion(denso[s], j) - objetivo;
        if (a * b >= 0) continue;
        ++cambios;
        const bool hallado = std::any_of(r.cruces.begin(), r.cruces.end(), [&](const TPrediccionCruce& c) {
          return c.Planeta == j && c.Objetivo == i && c.Instante >= t0 - 1e-9 && c.Instante <= t0 + kPaso + 1e-9;
        });
        EXPECT_TRUE(hallado) << "cuerpo " << j << " objetivo " << i << " cerca de " << t0;
      }
    }
  }
  EXPECT_GT(cambios, 1000);
}

// A target of 90 (a body on the horizon) is met each time a transit body
// rises or sets, where the proportion only touches 90 and turns back; one
// of 0 each time it crosses the meridian. The Sun in three days: three
// risings and three settings, three culminations and three lower transits.
TEST(PrediccionTA, ElHorizonteYElMeridiano) {
  ParametrosPrediccionTA p;
  p.objetivos.fill(45);
  p.objetivos[0] = 90;
  p.objetivos[1] = 0;
  p.filtroPlaneta = 1;
  p.latitud = kLatitud;
  p.longitudEste = kLongitudEste;
  p.desde = Fecha(2027, 6, 10);
  p.hasta = Fecha(2027, 6, 13);
  base::GrupoHilos grupo(2);
  const ResultadoPrediccionTA r = BuscarCrucesTA(p, grupo);
  std::vector<double> horizonte, meridiano;
  for (const TPrediccionCruce& c : r.cruces) {
    EXPECT_EQ(c.Planeta, 1);
    if (c.Objetivo == 1) horizonte.push_back(c.Instante);
    if (c.Objetivo == 2) meridiano.push_back(c.Instante);
  }
  ASSERT_EQ(horizonte.size(), 6u);
  ASSERT_EQ(meridiano.size(), 6u);
  // Madrid in June: sunrise near 04:44 UT, sunset near 19:47 UT, noon
  // near 12:15 UT (the chart's horizon is the geometric one).
  for (std::size_t k = 0; k < 6; ++k) {
    const double hora = static_cast<double>(base::FraccionDelDia(horizonte[k])) * 24;
    EXPECT_NEAR(hora, k % 2 == 0 ? 4.80 : 19.70, 0.25) << k;
    const double horaMeridiano = static_cast<double>(base::FraccionDelDia(meridiano[k])) * 24;
    EXPECT_NEAR(horaMeridiano, k % 2 == 0 ? 0.25 : 12.25, 0.1) << k;
  }
}

TEST(PrediccionTA, VentanaDeFechas) {
  struct Caso {
    base::FechaHora desde, hasta;
    bool natal;
    const char* mensaje;  // nullptr: accepted
  };
  const Caso kCasos[] = {
      {{2027, 5, 1}, {2027, 5, 1}, true, nullptr},
      {{2027, 5, 1}, {2027, 5, 30}, true, nullptr},
      {{2027, 5, 1}, {2027, 5, 31}, true, "La ventana no puede superar los 30 dias en modo Carta Natal."},
      {{2027, 5, 1}, {2027, 5, 31}, false, nullptr},
      {{2027, 4, 31}, {2027, 5, 3}, true, "Fecha invalida."},
      {{2027, 5, 2}, {2027, 5, 1}, false, "La fecha \"Hasta\" debe ser posterior a \"Desde\"."},
  };
  for (const Caso& c : kCasos) {
    const VentanaPrediccion v = VentanaDeFechas(c.desde, c.hasta, c.natal);
    SCOPED_TRACE(c.desde.dia);
    EXPECT_EQ(v.ok, c.mensaje == nullptr);
    if (c.mensaje != nullptr) EXPECT_EQ(v.mensaje, c.mensaje);
  }
  // One day: 23:59:59, sampled at every hour from 0 h and at 23:59:59.
  const VentanaPrediccion v = VentanaDeFechas({2027, 5, 1}, {2027, 5, 1}, true);
  EXPECT_NEAR(static_cast<double>(base::DiaLineal(v.hasta) - base::DiaLineal(v.desde)) * 86400, 86399, 1e-3);
  ParametrosPrediccionTA p;
  p.filtroPlaneta = p.filtroObjetivo = 2;
  p.latitud = kLatitud;
  p.desde = v.desde;
  p.hasta = v.hasta;
  base::GrupoHilos grupo(1);
  EXPECT_EQ(BuscarCrucesTA(p, grupo).muestras, 25u);
  p.hasta = p.desde;
  EXPECT_EQ(BuscarCrucesTA(p, grupo).muestras, 0u);
}

TEST(PrediccionTA, ObjetivosDeLaRevolucionSolar) {
  const chart::TCartaData& natal = pruebas::CasoEinstein().verdadera;
  const ObjetivosRS o = ObjetivosRevolucionSolar(natal, nullptr, 2027, kLatitud, -kLongitudEste);
  ASSERT_TRUE(o.ok) << o.mensaje;
  // The return: the Sun back on its natal longitude, about its birthday.
  EXPECT_EQ(o.desde.anio, 2027);
  EXPECT_EQ(o.desde.mes, 3);
  EXPECT_NEAR(o.desde.dia, 14, 1);
  EXPECT_EQ(o.hasta.anio, 2028);
  EXPECT_EQ(o.hasta.mes, 3);
  const chart::TCartaData enElRetorno = Transito(o.instante);
  EXPECT_NEAR(std::remainder(static_cast<double>(enElRetorno.Planetas[1].Longitud - natal.Planetas[1].Longitud), 360.0),
              0, 1.0 / 3600);
  // Its targets are the return chart's proportions, the chart cast for the
  // place at that instant with the return's own ARMC.
  const returns::ResultadoRevolucionSolar rs = returns::RevolucionSolarDeCarta(natal, 2027, {kLatitud, -kLongitudEste});
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_NEAR(static_cast<double>(o.objetivos[i]), static_cast<double>(rs.carta.Planetas[i + 1].ProporcionMeridiana),
                1e-6)
        << i;
  }
  database::TPersona sinNacimiento;
  EXPECT_EQ(ObjetivosRevolucionSolar(natal, &sinNacimiento, 2027, kLatitud, -kLongitudEste).mensaje,
            "No se pudo cargar la fecha de nacimiento de la persona.");
}

}  // namespace
}  // namespace caelumetra::rectification
