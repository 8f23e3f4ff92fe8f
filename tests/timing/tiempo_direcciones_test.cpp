#include "timing/tiempo_direcciones.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/calendario.h"
#include "chart/carta_de_instante.h"
#include "base/fecha_hora.h"
#include "timing/constantes_direcciones.h"
#include "tests/timing/cartas_prueba.h"

namespace caelumetra::timing {
namespace {

using pruebas::FechaHoraUT;

TEST(FechaValida, AniosCienANueveMilNovecientos) {
  struct Caso {
    double valor;
    bool valida;
  };
  const Caso casos[] = {
      {0, false},
      {FechaHoraUT("0099-12-31T23:00:00"), false},
      {FechaHoraUT("0100-01-01T00:00:00"), true},
      {FechaHoraUT("1899-12-29T06:00:00"), true},  // negative value
      {FechaHoraUT("9999-12-31T23:59:59"), true},
      {1e300, false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(FechaValida(c.valor), c.valida) << c.valor;
}

TEST(AniosTranscurridos, DiasEnterosYExactos) {
  // Birth 1950-06-10 18:00, target 1980-06-10 06:00: 10958 whole days
  // (30 years with 8 leap days), 10957.5 exact days.
  const MomentoCarta nacimiento{FechaHoraUT("1950-06-10T18:00:00"), 0};
  const double objetivo = FechaHoraUT("1980-06-10T06:00:00");
  EXPECT_NEAR(static_cast<double>(AniosEnDiasEnteros(objetivo, nacimiento) - 10958 / kAnioTropico), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(AniosExactos(objetivo, nacimiento) - 10957.5L / kAnioTropico), 0, 1e-12);
  // Before birth both are 0, never negative.
  EXPECT_EQ(AniosEnDiasEnteros(FechaHoraUT("1940-01-01T00:00:00"), nacimiento), 0);
  EXPECT_EQ(AniosExactos(FechaHoraUT("1950-06-10T17:00:00"), nacimiento), 0);
  // Whole days: every moment of the birthday counts 0, of the next day 1.
  EXPECT_EQ(AniosEnDiasEnteros(FechaHoraUT("1950-06-10T23:59:00"), nacimiento), 0);
  EXPECT_EQ(AniosEnDiasEnteros(FechaHoraUT("1950-06-11T00:01:00"), nacimiento), 1 / kAnioTropico);
  EXPECT_NEAR(static_cast<double>(ArcoNaibod(1)), 0.98564734019492276793, 1e-18);
}

TEST(AniosTranscurridos, CalendarioJulianoYAnioAstronomico) {
  // Julian 1 March 1500 to Gregorian 1 March 1600 is 36515 days (Julian
  // 1 March 1500 is Gregorian 10 March 1500); the raw date-time values,
  // proleptic Gregorian day counts of the written dates, differ by 36524.
  const MomentoCarta juliano{FechaHoraUT("1500-03-01T12:00:00"), 0};
  const double objetivo = FechaHoraUT("1600-03-01T12:00:00");
  EXPECT_NEAR(static_cast<double>(AniosEnDiasEnteros(objetivo, juliano) * kAnioTropico), 36515, 1e-9);
  EXPECT_NEAR(static_cast<double>(AniosExactos(objetivo, juliano) * kAnioTropico), 36515, 1e-9);

  // 15 March 44 BC (astronomical -43, Julian calendar) on its proxy date
  // in 2000, to 1 January 2000 12:00: JD 2451545.0 - JD 1705426.0.
  const auto r = chart::CartaDeInstante({-43, 3, 15, 12, 0, 0}, 0, 41.9, -12.5);
  ASSERT_TRUE(r.ok);
  const MomentoCarta idus{r.carta.TiempoUniversal, r.carta.AnioAstronomico};
  const double jdIdus = static_cast<double>(base::DiaJulianoCalendarioVigente(-43, 3, 15.5L));
  EXPECT_NEAR(static_cast<double>(AniosExactos(FechaHoraUT("2000-01-01T12:00:00"), idus) * kAnioTropico),
              2451545.0 - jdIdus, 1e-6);
}

TEST(NacimientoDeLista, TiempoDeEfemeridesDesde1900) {
  chart::TCartaData natal;
  natal.TiempoUniversal = FechaHoraUT("1950-01-01T23:59:30");
  natal.TiempoEfemerides = base::SumarHoras(29.0L / 3600, natal.TiempoUniversal);  // 1950-01-02 00:00:00 TT
  EXPECT_EQ(NacimientoDeLista(natal).FechaHora, natal.TiempoEfemerides);
  natal.TiempoUniversal = FechaHoraUT("1879-03-14T10:50:00");
  natal.TiempoEfemerides = base::SumarHoras(-3.0L / 3600, natal.TiempoUniversal);
  EXPECT_EQ(NacimientoDeLista(natal).FechaHora, natal.TiempoUniversal);
}

TEST(FijarInstanteUniversal, IdaYVueltaDelDiaJuliano) {
  // Each Julian day comes back from the chart's fields to the millisecond,
  // including a Julian-only leap day and years 0 and -1.
  struct Caso {
    std::int32_t anio;
    int mes, dia, hora;
  };
  const Caso casos[] = {{2000, 1, 1, 12}, {1879, 3, 14, 10}, {1500, 2, 29, 6}, {1582, 10, 4, 23},
                        {1582, 10, 15, 0}, {-43, 3, 15, 12}, {0, 2, 29, 18}, {-1, 12, 31, 1}, {1, 1, 1, 0}};
  for (const Caso& c : casos) {
    const Extended jd = base::DiaJulianoCalendarioVigente(c.anio, c.mes, c.dia + c.hora / 24.0L);
    chart::TCartaData carta;
    FijarInstanteUniversal(carta, jd);
    EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeFechaHora(carta.TiempoUniversal, carta.AnioAstronomico) - jd), 0,
                2e-8)
        << c.anio;
    const base::InstanteCivil i = chart::InstanteUniversalDeCarta(carta);
    EXPECT_EQ(i.anio, c.anio);
    EXPECT_EQ(i.mes, c.mes);
    EXPECT_EQ(i.dia, c.dia);
    EXPECT_EQ(i.hora, c.hora);
    EXPECT_EQ(carta.Zona, 0);
  }
}

}  // namespace
}  // namespace caelumetra::timing
