// The ARMC rectification from events: the witnesses and the suggestion,
// the events' local times turned into universal time with their place's
// offset, and the transit proportions against charts cast here by hand and
// against the meridian proportion recomputed from right ascension,
// declination, ARMC and latitude.

#include <gtest/gtest.h>

#include <cmath>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "rectification/rectificacion_topo.h"
#include "rectification/sucesos_topo.h"

namespace caelumetra::rectification {
namespace {

double Fecha(const char* iso) {
  const auto i = base::LeerInstanteIso(iso);
  EXPECT_TRUE(i.instante.has_value()) << iso;
  const base::FechaHora f{i.instante->anio, i.instante->mes, i.instante->dia, i.instante->hora,
                          i.instante->minuto, static_cast<int>(i.instante->segundo), 0};
  return *base::CodificarFechaHora(f);
}

TEST(RectificacionTopo, TestigosYSugerencia) {
  ProporcionesMeridianas natal{};
  natal[0] = 40;  // Sun
  natal[1] = 10;  // Moon
  std::vector<ProporcionesMeridianas> eventos(2, ProporcionesMeridianas{});
  eventos[0][0] = 41.20;
  eventos[1][0] = 41.60;
  eventos[0][1] = 10.10;
  eventos[1][1] = 10.15;
  // The other bodies: 0 natal, 0 and 3 at the events (spread 3).
  for (int i = 2; i < 12; ++i) eventos[1][static_cast<std::size_t>(i)] = 3;
  const TRectifResultado r = CalcularRectificacionTopo(natal, eventos, 100);
  EXPECT_TRUE(r.Filas[0].Consistente);
  EXPECT_TRUE(r.Filas[1].Consistente);
  EXPECT_FALSE(r.Filas[2].Consistente);
  ASSERT_TRUE(r.TieneSugerencia);
  // The Sun, first in body order, gives the suggestion.
  EXPECT_NEAR(static_cast<double>(r.DiferenciaSugerida), 1.40, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.ARMCCorregida), 101.40, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.Filas[1].DiferenciaMedia), 0.125, 1e-12);
  EXPECT_EQ(r.Filas[4].Cuerpo, 5);
  ASSERT_EQ(r.Filas[0].Diferencias.size(), 2u);
  EXPECT_NEAR(static_cast<double>(r.Filas[0].Diferencias[1]), 1.60, 1e-12);

  // A spread of exactly 0.5 counts; the ARMC wraps past 360.
  ProporcionesMeridianas base{};
  std::vector<ProporcionesMeridianas> dos(2, ProporcionesMeridianas{});
  for (auto& e : dos) e.fill(50);
  dos[0][0] = 0.75;
  dos[1][0] = 1.25;
  const TRectifResultado envuelta = CalcularRectificacionTopo(base, dos, 359.5);
  EXPECT_TRUE(envuelta.Filas[0].Consistente);
  EXPECT_NEAR(static_cast<double>(envuelta.ARMCCorregida), 0.5, 1e-12);
}

TEST(RectificacionTopo, TextoDelResultado) {
  TRectifResultado r;
  EXPECT_EQ(TextoResultadoTopo(r),
            "No se encontro una correccion consistente -- revise la precision horaria de los sucesos elegidos.");
  r.TieneSugerencia = true;
  r.DiferenciaSugerida = -0.0125L;
  r.ARMCCorregida = 123.45678L;
  EXPECT_EQ(TextoResultadoTopo(r), "ARMC corregida sugerida: 123.4568 grados  (diferencia -0°00'45\")");
  r.DiferenciaSugerida = 2.5L;
  EXPECT_EQ(TextoResultadoTopo(r),
            "ARMC corregida sugerida: 123.4568 grados  (diferencia +2°30'00\")  *** Diferencia inusualmente grande "
            "(>2 grados) -- verifique los datos de entrada ***");
}

// The stored time is the local time of the event's place, turned into
// universal time by the data file's offset rule: the zone's history where
// the place has a zone (summer time included), its fixed offset otherwise,
// local mean time before 1900; a local time that happened twice is left out
// with its reason.
TEST(SucesosTopo, LaHoraGuardadaEsLocalDelLugar) {
  database::TAgeLocationList lugares;
  lugares.Add({5, "New York", "USA", 40.71, 74.0, -5, "America/New_York"});
  lugares.Add({6, "Madrid", "España", 40.42, 3.7, 1, ""});
  struct Caso {
    const char* local;
    std::int32_t lugar;
    const char* ut;  // nullptr: left out
  };
  const Caso kCasos[] = {
      {"2001-06-01T19:30:00", 5, "2001-06-01T23:30:00"},  // summer time, −4
      {"2001-01-15T19:30:00", 5, "2001-01-16T00:30:00"},  // winter, −5
      {"2001-06-01T19:30:00", 6, "2001-06-01T18:30:00"},  // fixed +1
      {"2001-10-28T01:30:00", 5, nullptr},                // happened twice in New York
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.local);
    database::TPersonaEvent e;
    e.Suceso = "Viaje";
    e.Tipo = 1;
    e.Marca = 1;
    e.LocID = c.lugar;
    e.FechaHora = Fecha(c.local);
    const ProporcionesDeSucesos p = ProporcionesEnSucesos({e}, lugares, 1.0);
    if (c.ut == nullptr) {
      EXPECT_TRUE(p.valores.empty());
      ASSERT_EQ(p.avisos.size(), 1u);
      continue;
    }
    ASSERT_EQ(p.valores.size(), 1u);
    database::TAgeLocation l;
    ASSERT_TRUE(lugares.FindPlaceById(c.lugar, l));
    chart::TCartaData t;
    ASSERT_TRUE(chart::CalcularCarta(chart::CartaDeTiempoUniversal(Fecha(c.ut), l.Lat, l.Lon), t).ok);
    // The Moon moves about 0.5° of proportion an hour: an hour's error shows.
    for (int i = 1; i <= 12; ++i) {
      EXPECT_NEAR(static_cast<double>(p.valores[0][static_cast<std::size_t>(i - 1)]),
                  static_cast<double>(t.Planetas[static_cast<std::size_t>(i)].ProporcionMeridiana), 1e-9);
    }
  }
}

// MD / SA × 90 from the body's place on the sky: hour angle from the ARMC,
// above or below the horizon by its altitude, the diurnal or nocturnal
// semi-arc 90 ± AD with sin AD = tan φ tan δ.
double ProporcionIndependiente(double armc, double ra, double dec, double latitud) {
  const double rad = static_cast<double>(kPi) / 180;
  double h = std::fmod(armc - ra, 360.0);
  if (h > 180) h -= 360;
  if (h <= -180) h += 360;
  const double ad = std::asin(std::tan(latitud * rad) * std::tan(dec * rad)) / rad;
  const double altura =
      std::sin(latitud * rad) * std::sin(dec * rad) + std::cos(latitud * rad) * std::cos(dec * rad) * std::cos(h * rad);
  const double md = altura > 0 ? std::fabs(h) : 180 - std::fabs(h);
  const double sa = altura > 0 ? 90 + ad : 90 - ad;
  return md / sa * 90;
}

TEST(SucesosTopo, ProporcionesDeCadaSucesoContraCartasIndependientes) {
  database::TAgeLocationList lugares;
  lugares.Add({5, "Princeton", "USA", 40.35, 74.67, -5, ""});
  lugares.Add({8, "Berna", "Suiza", 46.95, -7.45, 1, ""});
  database::TPersonaEvent a;
  a.Suceso = "Boda";
  a.Tipo = 1;
  a.Marca = 1;
  a.LocID = 8;
  a.FechaHora = Fecha("1905-06-30T10:00:00");
  database::TPersonaEvent sinLugar = a;
  sinLugar.LocID = 77;
  database::TPersonaEvent b = a;
  b.LocID = 5;
  b.FechaHora = Fecha("1955-04-18T01:15:00");
  const ProporcionesDeSucesos p = ProporcionesEnSucesos({a, sinLugar, b}, lugares, 1.0);
  ASSERT_EQ(p.valores.size(), 2u);
  EXPECT_EQ(p.usados, (std::vector<std::size_t>{0, 2}));
  struct Esperado {
    const char* ut;
    double lat, lon;
  };
  const Esperado kEsperados[] = {{"1905-06-30T09:00:00", 46.95, -7.45}, {"1955-04-18T06:15:00", 40.35, 74.67}};
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(kEsperados[k].ut);
    chart::TCartaData t;
    ASSERT_TRUE(chart::CalcularCarta(chart::CartaDeTiempoUniversal(Fecha(kEsperados[k].ut), kEsperados[k].lat,
                                                                   kEsperados[k].lon),
                                     t)
                    .ok);
    for (int i = 1; i <= 12; ++i) {
      SCOPED_TRACE(i);
      const chart::RecPlaneta& c = t.Planetas[static_cast<std::size_t>(i)];
      EXPECT_NEAR(static_cast<double>(p.valores[k][static_cast<std::size_t>(i - 1)]),
                  static_cast<double>(c.ProporcionMeridiana), 1e-9);
      if (i <= 10) {
        // The chart measures from its ascensional cusp 10, a single: 2e-5°
        // of ARMC at most.
        EXPECT_NEAR(static_cast<double>(c.ProporcionMeridiana),
                    ProporcionIndependiente(t.ARMC, static_cast<double>(c.AscensionRecta),
                                            static_cast<double>(c.Declinacion), t.Latitud),
                    5e-5);
      }
    }
  }
  // The whole computation: differences transit − natal per event.
  chart::TCartaData natal;
  ASSERT_TRUE(chart::CalcularCarta(chart::CartaDeTiempoUniversal(Fecha("1879-03-14T10:50:00"), 48.4, -10.0), natal).ok);
  const TRectifResultado r =
      CalcularRectificacionTopo(ProporcionesDeCarta(natal), p.valores, ARMCProvisoriaTopo(natal));
  for (int i = 0; i < 12; ++i) {
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_NEAR(static_cast<double>(r.Filas[static_cast<std::size_t>(i)].Diferencias[k]),
                  static_cast<double>(p.valores[k][static_cast<std::size_t>(i)] -
                                      natal.Planetas[static_cast<std::size_t>(i + 1)].ProporcionMeridiana),
                  1e-12);
    }
  }
  EXPECT_NEAR(static_cast<double>(ARMCProvisoriaTopo(natal)), natal.CasasAscensionales[10].Longitud, 0);
}

TEST(SucesosTopo, SoloLosSucesosConLugarDelArchivo) {
  database::TPersona p;
  database::TPersonaEvent e;
  e.Tipo = 1;
  e.Marca = 1;
  e.LocID = 3;
  e.Suceso = "uno";
  p.Sucesos.push_back(e);
  e.Suceso = "sin marca";
  e.Marca = 0;
  p.Sucesos.push_back(e);
  e.Suceso = "panel";
  e.Marca = 1;
  e.Tipo = 2;
  p.Sucesos.push_back(e);
  e.Suceso = "sin lugar";
  e.Tipo = 1;
  e.LocID = 0;
  p.Sucesos.push_back(e);
  const auto s = SucesosParaTopo(p);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Suceso, "uno");
}

}  // namespace
}  // namespace caelumetra::rectification
