// Civil time to universal time across the days the Julian and Gregorian
// numberings disagree on, checked against libswe's calendar conversions.
#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <swephexp.h>

#include "chart/carta_de_instante.h"
#include "base/fecha_hora.h"
#include "base/instante_iso.h"
#include "chart/rango_permitido.h"

namespace caelumetra::chart {
namespace {

constexpr double kGregorianoDesde = 2299160.5;  // 15 October 1582, 0h

// Julian day of a civil date in the calendar in force, by libswe.
double JulianoSwe(int anio, int mes, int dia, double horas) {
  const bool gregoriano = anio > 1582 || (anio == 1582 && (mes > 10 || (mes == 10 && dia >= 15)));
  return swe_julday(anio, mes, dia, horas, gregoriano ? SE_GREG_CAL : SE_JUL_CAL);
}

// The stored value of a civil instant: the proxy year 2000 before year 1.
double ValorCivil(const base::InstanteCivil& c) {
  const std::int32_t anio = c.anio < 1 ? base::kAnioFechaSustituta : c.anio;
  return *base::CodificarFechaHora({anio, c.mes, c.dia, c.hora, c.minuto, 0, 0});
}

struct Caso {
  base::InstanteCivil civil;
  double zona;
};

// Readable test names instead of the case's raw bytes (padding included).
void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.civil.anio << "-" << c.civil.mes << "-" << c.civil.dia << " " << c.civil.hora << ":" << c.civil.minuto
      << " zona " << c.zona;
}

class UniversalDeCivilTabla : public ::testing::TestWithParam<Caso> {};

TEST_P(UniversalDeCivilTabla, DiaJulianoYFechaComoLibswe) {
  const Caso& c = GetParam();
  const std::int32_t anioAstronomico = c.civil.anio < 1 ? c.civil.anio : 0;
  const double esperado = JulianoSwe(c.civil.anio, c.civil.mes, c.civil.dia, c.civil.hora + c.civil.minuto / 60.0) -
                          c.zona / 24.0;
  const base::InstanteUniversalCivil r = base::UniversalDeCivil(ValorCivil(c.civil), c.zona, anioAstronomico);
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeFechaHora(r.universal, r.anioAstronomico)), esperado, 1e-8);
  // The civil instant keeps its Julian day, on the proxy year or not.
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeFechaHora(r.civil, r.anioAstronomico)), esperado + c.zona / 24.0, 1e-8);

  // The date written for the universal time is the one the calendar in
  // force gives that Julian day: never a day that does not exist.
  int anio = 0, mes = 0, dia = 0;
  double horas = 0;
  swe_revjul(esperado, esperado >= kGregorianoDesde ? SE_GREG_CAL : SE_JUL_CAL, &anio, &mes, &dia, &horas);
  const base::FechaHora f = base::DecodificarFechaHora(r.universal);
  EXPECT_EQ(r.anioAstronomico != 0 ? r.anioAstronomico + (f.anio - base::kAnioFechaSustituta) : f.anio, anio);
  EXPECT_EQ(f.mes, mes);
  EXPECT_EQ(f.dia, dia);
  EXPECT_NEAR(f.hora + f.minuto / 60.0, horas, 1e-6);

  // The command line's instant form gives the same chart.
  const ResultadoCartaDeInstante carta = CartaDeInstante(c.civil, c.zona, 10, 20);
  ASSERT_TRUE(carta.ok) << carta.mensaje;
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeFechaHora(carta.carta.TiempoUniversal, carta.carta.AnioAstronomico)),
              esperado, 1e-8);
  const base::InstanteCivil ut = InstanteUniversalDeCarta(carta.carta);
  EXPECT_EQ(ut.anio, anio);
  EXPECT_EQ(ut.mes, mes);
  EXPECT_EQ(ut.dia, dia);
}

INSTANTIATE_TEST_SUITE_P(
    Calendarios, UniversalDeCivilTabla,
    ::testing::Values(Caso{{1582, 10, 15, 0, 30, 0}, 1},    // back over the calendar change: 4 October
                      Caso{{1582, 10, 4, 23, 30, 0}, -1},   // forward over it: 15 October
                      Caso{{1501, 3, 1, 1, 0, 0}, 3},       // both calendars without 29 February
                      Caso{{1504, 3, 1, 1, 0, 0}, 3},       // both with it
                      Caso{{1500, 3, 1, 1, 0, 0}, -3},      // Julian leap year, away from its 29 February
                      Caso{{1500, 3, 1, 1, 0, 0}, 3},       // onto it: a day the Gregorian numbering lacks
                      Caso{{1500, 2, 28, 23, 0, 0}, -2},    // onto it from the day before
                      Caso{{1100, 3, 1, 0, 30, 0}, 1},
                      Caso{{-43, 3, 1, 1, 0, 0}, 3},        // 44 BC: no 29 February in the Julian calendar
                      Caso{{-44, 3, 1, 1, 0, 0}, 3},        // 45 BC: a Julian leap year
                      Caso{{-43, 1, 1, 0, 30, 0}, 1},       // into the previous year
                      Caso{{-1, 12, 31, 23, 0, 0}, -2},     // into the year 0
                      Caso{{1899, 12, 30, 0, 30, 0}, 1},    // across the sign change of the day counts
                      Caso{{2024, 3, 1, 1, 0, 0}, 3},       // Gregorian leap day
                      Caso{{2023, 12, 31, 23, 0, 0}, -14}));

TEST(UniversalDeCivil, VeintinueveDeFebreroSoloJulianoEnElAnioSustituto) {
  // 1500 is a leap year in the Julian calendar only: the universal time,
  // 29 February 1500, has no Gregorian day count of its own, so both values
  // go to the proxy year with 1500 as the astronomical year.
  const base::InstanteUniversalCivil r = base::UniversalDeCivil(ValorCivil({1500, 3, 1, 1, 0, 0}), 3);
  EXPECT_EQ(r.anioAstronomico, 1500);
  const base::FechaHora civil = base::DecodificarFechaHora(r.civil);
  const base::FechaHora ut = base::DecodificarFechaHora(r.universal);
  EXPECT_EQ(civil.anio, base::kAnioFechaSustituta);
  EXPECT_EQ(civil.mes, 3);
  EXPECT_EQ(civil.dia, 1);
  EXPECT_EQ(ut.mes, 2);
  EXPECT_EQ(ut.dia, 29);
  EXPECT_EQ(ut.hora, 22);
  const ResultadoCartaDeInstante carta = CartaDeInstante({1500, 3, 1, 1, 0, 0}, 3, 0, 0);
  ASSERT_TRUE(carta.ok) << carta.mensaje;
  EXPECT_EQ(base::TextoIso(InstanteUniversalDeCarta(carta.carta)), "1500-02-29T22:00:00");
  // The day itself as the civil date: kept on the proxy year as well.
  const ResultadoCartaDeInstante elDia = CartaDeInstante({1500, 2, 29, 12, 0, 0}, 0, 0, 0);
  ASSERT_TRUE(elDia.ok) << elDia.mensaje;
  EXPECT_EQ(base::TextoIso(InstanteUniversalDeCarta(elDia.carta)), "1500-02-29T12:00:00");
  EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeFechaHora(elDia.carta.TiempoUniversal, elDia.carta.AnioAstronomico)),
              swe_julday(1500, 2, 29, 12, SE_JUL_CAL), 1e-9);
  // A value a Julian day cannot be written for is refused, with its reason.
  const base::ResultadoFechaHora sinDia = base::FechaHoraDeDiaJuliano(swe_julday(1500, 2, 29, 12, SE_JUL_CAL));
  EXPECT_FALSE(sinDia.valor);
  EXPECT_NE(sinDia.mensaje.find("29 de febrero de 1500"), std::string::npos) << sinDia.mensaje;
}

TEST(RangoPermitido, AniosExtremosYFueraDeRango) {
  EXPECT_NEAR(static_cast<double>(DiaJulianoMinimoPermitido()), swe_julday(-9998, 1, 1, 0, SE_JUL_CAL), 1e-9);
  EXPECT_NEAR(static_cast<double>(DiaJulianoFinPermitido()), swe_julday(10000, 1, 1, 0, SE_GREG_CAL), 1e-9);
  EXPECT_TRUE(DiaJulianoPermitido(DiaJulianoMinimoPermitido()));
  EXPECT_FALSE(DiaJulianoPermitido(DiaJulianoMinimoPermitido() - 1e-6L));
  EXPECT_FALSE(DiaJulianoPermitido(DiaJulianoFinPermitido()));
  EXPECT_FALSE(DiaJulianoPermitido(NAN));
  EXPECT_FALSE(DiaJulianoPermitido(INFINITY));
  EXPECT_FALSE(DiaJulianoPermitido(1e20L));
  // A zone shift that leaves the range refuses the chart.
  EXPECT_TRUE(CartaDeInstante({9999, 12, 31, 23, 0, 0}, 0, 0, 0).ok);
  const ResultadoCartaDeInstante fuera = CartaDeInstante({9999, 12, 31, 23, 0, 0}, -2, 0, 0);
  EXPECT_FALSE(fuera.ok);
  EXPECT_NE(fuera.mensaje.find("fuera del rango permitido"), std::string::npos);
  EXPECT_FALSE(CartaDeInstante({-20000, 6, 1, 12, 0, 0}, 0, 0, 0).ok);
}

}  // namespace
}  // namespace caelumetra::chart
