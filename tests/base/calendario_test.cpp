#include "base/calendario.h"

#include <gtest/gtest.h>

#include "base/fecha_hora.h"

namespace caelumetra::base {
namespace {

struct FechaJuliana {
  std::int32_t anio;
  int mes;
  double dia;
  double jd;
};

// Meeus, Astronomical Algorithms, ex. 7.a, 7.b and the table after them:
// dates in the calendar in force (Julian before 15 October 1582).
constexpr FechaJuliana kMeeus[] = {
    {2000, 1, 1.5, 2451545.0},   {1999, 1, 1.0, 2451179.5},   {1987, 1, 27.0, 2446822.5},
    {1987, 6, 19.5, 2446966.0},  {1988, 1, 27.0, 2447187.5},  {1988, 6, 19.5, 2447332.0},
    {1900, 1, 1.0, 2415020.5},   {1600, 1, 1.0, 2305447.5},   {1600, 12, 31.0, 2305812.5},
    {837, 4, 10.3, 2026871.8},   {-123, 12, 31.0, 1676496.5}, {-122, 1, 1.0, 1676497.5},
    {-1000, 7, 12.5, 1356001.0}, {-1000, 2, 29.0, 1355866.5}, {-1001, 8, 17.9, 1355671.4},
    {-4712, 1, 1.5, 0.0},        {1957, 10, 4.81, 2436116.31}, {333, 1, 27.5, 1842713.0},
    {-584, 5, 28.63, 1507900.13}};

TEST(Calendario, EjemplosDeMeeusEnAmbosSentidos) {
  for (const auto& c : kMeeus) {
    EXPECT_NEAR(double(DiaJulianoCalendarioVigente(c.anio, c.mes, c.dia)), c.jd, 1e-9) << c.anio;
    const auto f = FechaDeDiaJuliano(c.jd);
    EXPECT_EQ(f.anio, c.anio);
    EXPECT_EQ(f.mes, c.mes);
    EXPECT_NEAR(f.dia + double(f.fraccion), c.dia, 1e-6) << c.anio;
  }
}

TEST(Calendario, CambioDeCalendarioDe1582) {
  EXPECT_EQ(DiaJuliano(2000, 1, 1.5L), 2451545.0L);
  EXPECT_EQ(DiaJuliano(1582, 10, 4.0L), 2299149.5L);  // proleptic Gregorian
  EXPECT_EQ(DiaJulianoCalendarioVigente(1582, 10, 4.0L), 2299159.5L);
  EXPECT_EQ(DiaJulianoCalendarioVigente(1582, 10, 15.0L), 2299160.5L);
  const auto f = FechaDeDiaJuliano(2299159.5L);
  EXPECT_EQ(f.anio, 1582);
  EXPECT_EQ(f.mes, 10);
  EXPECT_EQ(f.dia, 4);
  const auto g = FechaDeDiaJuliano(2299160.5L);
  EXPECT_EQ(g.dia, 15);
}

TEST(Calendario, GregorianoProlepticoParaCualquierAnio) {
  // Against the exact integer day count of the date-time values, which
  // starts at JD 2415018.5 (30 December 1899).
  for (std::int32_t anio = -6000; anio <= 3000; anio += 7) {
    for (int mes : {1, 2, 3, 12}) {
      const double dias = *CodificarFecha(anio, mes, mes == 2 ? 28 : 1);
      EXPECT_EQ(DiaJulianoConAnio(anio, mes, mes == 2 ? 28 : 1), 2415018.5L + dias) << anio << "-" << mes;
    }
  }
}

TEST(Calendario, BisiestosYDiasDelMes) {
  EXPECT_TRUE(EsBisiesto(2000));
  EXPECT_FALSE(EsBisiesto(1900));
  EXPECT_TRUE(EsBisiesto(-4));
  EXPECT_TRUE(EsBisiesto(0));
  EXPECT_FALSE(EsBisiesto(-100));
  EXPECT_TRUE(EsBisiesto(-400));
  EXPECT_EQ(DiasDelMes(2024, 2), 29);
  EXPECT_EQ(DiasDelMes(2023, 2), 28);
  EXPECT_EQ(DiasDelMes(2023, 4), 30);
  EXPECT_EQ(DiasDelMes(2023, 13), 0);
}

TEST(Calendario, DiaDeLaSemana) {
  EXPECT_EQ(DiaDeLaSemana(2434923.5L), 3);  // Meeus ex. 7.e: 30 June 1954, Wednesday
  EXPECT_EQ(DiaDeLaSemana(2451544.5L), 6);  // 1 January 2000, Saturday
  // Negative days and years before -4716: always 0..6, one step a day.
  int anterior = DiaDeLaSemana(-2000000.5L);
  for (Extended jd = -1999999.5L; jd < -1999990; jd += 1) {
    const int d = DiaDeLaSemana(jd);
    ASSERT_GE(d, 0);
    ASSERT_LE(d, 6);
    EXPECT_EQ(d, (anterior + 1) % 7);
    anterior = d;
  }
  EXPECT_EQ(DiaDeLaSemana(DiaJulianoConAnio(-5000, 1, 1) + 7 * 1000), DiaDeLaSemana(DiaJulianoConAnio(-5000, 1, 1)));
}

}  // namespace
}  // namespace caelumetra::base
