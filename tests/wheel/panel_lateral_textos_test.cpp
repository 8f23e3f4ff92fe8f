#include "wheel/panel_lateral_textos.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/fecha_hora.h"

namespace caelumetra::wheel {
namespace {

double Fecha(int anio, int mes, int dia) { return *base::CodificarFecha(anio, mes, dia); }
double Hora(int h, int m, int s) { return (h * 3600 + m * 60 + s) / 86400.0; }
double FechaHora(int anio, int mes, int dia, int h, int m) { return *base::CodificarFechaHora({anio, mes, dia, h, m, 0, 0}); }

// Weekday of a Julian-calendar date by Meeus' formula (B = 0), written
// here independently of the calendar code: 0 Sunday.
int DiaSemanaJuliano(int anio, int mes, int dia) {
  if (mes <= 2) {
    anio -= 1;
    mes += 12;
  }
  const double jd = std::floor(365.25 * (anio + 4716)) + std::floor(30.6001 * (mes + 1)) + dia - 1524.5;
  return static_cast<int>(std::fmod(jd + 1.5, 7.0));
}

TEST(TextosPanel, Fechas) {
  EXPECT_EQ(TextoFecha(0, 0), "Fecha: (sin fecha)");
  // 3 March of astronomical year -100 (101 BC), kept on the proxy year.
  ASSERT_EQ(DiaSemanaJuliano(-100, 3, 3), 4);
  EXPECT_EQ(TextoFecha(-100, Fecha(2000, 3, 3)), "Fecha: jueves, 03-mar-0101 AC");
  // 14 March 1879 was a Friday; 4 October 1582 (Julian) a Thursday.
  EXPECT_EQ(TextoFecha(0, Fecha(1879, 3, 14)), "Fecha: viernes, 14-mar-1879");
  EXPECT_EQ(DiaSemanaJuliano(1582, 10, 4), 4);
  EXPECT_EQ(TextoFecha(0, Fecha(1582, 10, 4)), "Fecha: jueves, 04-oct-1582");
  // A Julian-only 29 February keeps its own year.
  EXPECT_EQ(DiaSemanaJuliano(1500, 2, 29), 6);
  EXPECT_EQ(TextoFecha(1500, Fecha(2000, 2, 29)), "Fecha: sabado, 29-feb-1500");
}

TEST(TextosPanel, HorasEnDoceHoras) {
  const struct {
    bool lmt;
    double zona;
    double hora;
    const char* texto;
  } kCasos[] = {
      {false, 1, Hora(0, 30, 0), "HL: 12:30:00 am, TU: 11:30:00 pm"},
      {true, 1, Hora(0, 30, 0), "LMT: 12:30:00 am, TU: 11:30:00 pm"},
      {false, 0, Hora(12, 0, 0), "HL: 12:00:00 pm, TU: 12:00:00 pm"},
      {false, -5.5, Hora(22, 15, 7), "HL: 10:15:07 pm, TU: 03:45:07 am"},
      {false, -0.2467, Hora(0, 0, 0), "HL: 12:00:00 am, TU: 12:14:48 am"},
  };
  for (const auto& c : kCasos) EXPECT_EQ(TextoHora(c.lmt, c.zona, c.hora), c.texto);
  // A whole date-time value: only its time of day counts.
  EXPECT_EQ(TextoHora(false, 2, FechaHora(1879, 3, 14, 6, 15)), "HL: 06:15:00 am, TU: 04:15:00 am");
}

TEST(TextosPanel, CoordenadasYHemisferios) {
  EXPECT_EQ(TextoCoordenadas(true, false, 40.5, 3.7, 1),
            "Lat: 40° 30' 00.000\" N, Lon: 03° 42' 00.000\" W (TZ: 1:00)");
  // The same value read east positive (flag off) is east.
  EXPECT_EQ(TextoCoordenadas(false, false, 40.5, 3.7, 1),
            "Lat: 40° 30' 00.000\" N, Lon: 03° 42' 00.000\" E (TZ: 1:00)");
  EXPECT_EQ(TextoCoordenadas(true, true, -33.45, -70.6667, -0.2467),
            "Lat: 33° 27' 00.000\" S, Lon: 70° 40' 00.120\" E (TZ: LMT -0:15)");
  // Milliseconds carry into seconds, minutes and degrees.
  EXPECT_EQ(TextoCoordenadas(false, false, 10.99999999, -120.5, -5.75),
            "Lat: 11° 00' 00.000\" N, Lon: 120° 30' 00.000\" W (TZ: -5:45)");
}

TEST(TextosPanel, Lugares) {
  const std::string nbsp = "\u00A0";
  EXPECT_EQ(TextoLugar(" Ulm ", "", "Alemania"), "Ulm," + nbsp + "Alemania");
  EXPECT_EQ(TextoLugar("", "Lugar: Madrid ", ""), "Madrid");
  EXPECT_EQ(TextoLugar("", "Lugar:   ", "España"), "(sin lugar)," + nbsp + "España");
  EXPECT_EQ(TextoLugar("", "Otra cosa", ""), "(sin lugar)");
}

TEST(TextosPanel, EdadSoloConFechasValidas) {
  chart::TCartaData natal;
  natal.TiempoUniversal = FechaHora(1879, 3, 14, 10, 50);
  natal.FechaCivil = Fecha(1879, 3, 14);
  EXPECT_EQ(TextoEdad(natal, FechaHora(1955, 4, 18, 11, 0)), "76 años, 1 meses, 4 días");
  EXPECT_EQ(TextoEdad(natal, 0), "");
  EXPECT_EQ(TextoEdad(natal, Fecha(1870, 1, 1)), "");  // before the birth
  EXPECT_EQ(TextoEdad(chart::TCartaData{}, Fecha(1955, 4, 18)), "");
  // Before year 1: mean years and months of the elapsed days.
  chart::TCartaData antigua;
  antigua.AnioAstronomico = -100;
  antigua.FechaCivil = Fecha(2000, 3, 3);
  antigua.TiempoUniversal = antigua.FechaCivil + 0.5;
  const std::string edad = TextoEdad(antigua, Fecha(2026, 3, 3) + 0.5);
  EXPECT_EQ(edad.substr(0, edad.find(' ')), "2126");  // astronomical years -100 to 2026
}

// The flag alone says it: a place with a zone was on the zone's time long
// before 1900 (London on GMT from 1847), and a typed offset is no local
// mean time whatever the year.
TEST(TextosPanel, HoraMediaLocalPorBandera) {
  chart::TCartaData c;
  c.FechaCivil = Fecha(1880, 6, 1);
  EXPECT_FALSE(HoraMediaLocalDeCarta(c));
  c.HoraMediaLocal = 1;
  EXPECT_TRUE(HoraMediaLocalDeCarta(c));
}

}  // namespace
}  // namespace caelumetra::wheel
