#include "engine/delta_t.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/calendario.h"
#include "chart/dia_juliano_carta.h"
#include "base/fecha_hora.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::engine {
namespace {

using pruebas::CarpetaTemporal;

// Julian day at which the yearly table's own year variable equals `anio`.
Extended JdDeAnioDeTabla(Extended anio) { return 2451544.5L + (anio - 2000) * 365.25L; }

TEST(DeltaT, FilasPublicadasDeLaTablaAnual) {
  const TablaDeltaT tabla;
  EXPECT_EQ(tabla.UltimoAnio(), 2028);
  struct Fila {
    int anio;
    double segundos;
  };
  // At the start of each year the interpolation returns the row itself.
  for (const Fila& f : {Fila{1956, 31.35}, Fila{2000, 63.8285}, Fila{2010, 66.0699}, Fila{2020, 69.3612},
                        Fila{2024, 69.1}, Fila{2028, 68.8}}) {
    EXPECT_EQ(tabla.Valor(f.anio), f.segundos);
    EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(f.anio))), f.segundos, 1e-9) << f.anio;
  }
  for (const Fila& f : {Fila{1955, 31.07}, Fila{1620, 124.0}, Fila{1621, 119.0}, Fila{1700, 9.0}, Fila{1800, 13.7}, Fila{1900, -2.72},
                        Fila{2025, 69.0}, Fila{2026, 68.9}, Fila{2027, 68.8}}) {
    EXPECT_EQ(tabla.Valor(f.anio), f.segundos) << f.anio;
  }
  EXPECT_EQ(tabla.Valor(2029), 0);
}

TEST(DeltaT, InterpolacionDentroDelAnio) {
  const TablaDeltaT tabla;
  // Halfway through 2000 the value lies between the two rows.
  const Extended medio = tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(2000.5L));
  EXPECT_GT(medio, 63.8285L);
  EXPECT_LT(medio, 64.0908L);
  EXPECT_NEAR(double(DeltaTDeDiaJuliano(2451545.0L)), 63.83, 0.005);  // J2000
}

TEST(DeltaT, EmpalmeDe1955YSpline) {
  const TablaDeltaT tabla;
  const Extended tablaEn1955 = tabla.DeltaTDeDiaJuliano(2435108.5L);
  const Extended splineAntes = tabla.DeltaTDeDiaJuliano(2435108.4L);
  EXPECT_NEAR(double(tablaEn1955), 31.07, 0.001);  // 1955.0007 by the table's year
  EXPECT_NEAR(double(splineAntes), double(tablaEn1955), 0.01);  // the ramp closes the gap
  // 1001 days before 1955 the ramp has not started: a 0.66 s step disappears.
  const Extended sinRampa = tabla.DeltaTDeDiaJuliano(2434108.4L);
  const Extended conRampa = tabla.DeltaTDeDiaJuliano(2434108.5L);
  EXPECT_NEAR(double(conRampa - sinRampa), 0.0, 0.001);
  // First piece of the 2016 spline at -720: a0 plus the tidal term.
  const Extended y = 2000 + (1458085.5L - 2451545) / 365.2425L;
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(1458085.5L)), 20550.593 - 0.000091 * 0.05 * double((y - 1955) * (y - 1955)), 1e-6);
  // Before -720 the parabola, continuous with the spline to a few seconds.
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(1458085.4L)), double(tabla.DeltaTDeDiaJuliano(1458085.5L)), 25.0);
  const Extended y3000 = 2000 + (base::DiaJulianoCalendarioVigente(-3000, 1, 1) - 2451545) / 365.2425L;
  const Extended u = (y3000 - 1825) / 100;
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(base::DiaJulianoCalendarioVigente(-3000, 1, 1))),
              double(-320 + 32.5L * u * u - 179.7337208L - 0.000091L * 0.05L * (y3000 - 1955) * (y3000 - 1955)), 1e-6);
}

TEST(DeltaT, DespuesDeLaTabla) {
  const TablaDeltaT tabla;
  // Continuous at the table's last year, the pure cubic 100 years later, the
  // parabola from 2500.
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(2028.0001L))), 68.8, 0.01);
  const Extended g = 2128 - 2000;
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(2128))),
              double(64 + 521 * g / 3000 + g * g / 1250 + 121 * g * g * g / 30000000), 1e-9);
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(2500))), 42.5 + 32.5 * 25, 1e-9);
  EXPECT_NEAR(double(tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(3000))), 42.5 + 32.5 * 100, 1e-9);
}

TEST(DeltaT, ArchivoDeCorrecciones) {
  CarpetaTemporal carpeta;
  carpeta.Escribir("deltat.txt",
                   "# comentario\n"
                   "#2025 99.0\n"
                   "  2024   70.5\n"
                   "2030 75.0\n"
                   "2200 80.0\n"
                   "19x5 1.0\n"
                   "1950\tabc\n"
                   "\n");
  const TablaDeltaT tabla = TablaDeltaT::DesdeCarpeta(carpeta.Ruta());
  EXPECT_EQ(tabla.Valor(2024), 70.5);
  EXPECT_EQ(tabla.Valor(2025), 69.0);  // the commented line was skipped
  EXPECT_EQ(tabla.Valor(1950), 0.0);   // a value that does not parse counts as 0
  EXPECT_EQ(tabla.Valor(2030), 75.0);
  EXPECT_EQ(tabla.UltimoAnio(), 2028);  // 2029 is empty: 2030 is not reached

  // deltat_data.txt wins over deltat.txt and can extend the table.
  carpeta.Escribir("deltat_data.txt", "2029 68.9\n2030 69.0\n2031 0\n2032 70\n");
  const TablaDeltaT extendida = TablaDeltaT::DesdeCarpeta(carpeta.Ruta());
  EXPECT_EQ(extendida.Valor(2024), 69.1);
  EXPECT_EQ(extendida.UltimoAnio(), 2030);
  EXPECT_NEAR(double(extendida.DeltaTDeDiaJuliano(JdDeAnioDeTabla(2030))), 69.0, 1e-9);

  const TablaDeltaT sinArchivo = TablaDeltaT::DesdeCarpeta(carpeta / "no_existe");
  EXPECT_EQ(sinArchivo.Valor(2024), 69.1);
}

TEST(DeltaT, ValoresFueraDelLimiteFisicoSeAvisanConSuLinea) {
  CarpetaTemporal carpeta;
  carpeta.Escribir("deltat.txt",
                   "# corrige 2024 y 2025\n"
                   "2024 1e308\n"
                   "2025 -1000001\n"
                   "2026 1000000\n"
                   "2027 -1e7\n"
                   "20x7 1e308\n"
                   "2028 70.1\n");
  std::vector<std::string> avisos;
  const TablaDeltaT tabla = TablaDeltaT::DesdeCarpeta(carpeta.Ruta(), &avisos);
  // The refused values leave the built-in ones; the bound itself passes;
  // an unreadable year stays a silent skip.
  EXPECT_EQ(tabla.Valor(2024), 69.1);
  EXPECT_EQ(tabla.Valor(2025), 69.0);
  EXPECT_EQ(tabla.Valor(2026), 1e6);
  EXPECT_EQ(tabla.Valor(2027), 68.8);
  EXPECT_EQ(tabla.Valor(2028), 70.1);
  ASSERT_EQ(avisos.size(), 3u);
  EXPECT_EQ(avisos[0].rfind("deltat.txt, línea 2: ", 0), 0u) << avisos[0];
  EXPECT_NE(avisos[0].find("2024"), std::string::npos);
  EXPECT_EQ(avisos[1].rfind("deltat.txt, línea 3: ", 0), 0u) << avisos[1];
  EXPECT_EQ(avisos[2].rfind("deltat.txt, línea 5: ", 0), 0u) << avisos[2];
  EXPECT_TRUE(std::isfinite(static_cast<double>(tabla.DeltaTDeDiaJuliano(JdDeAnioDeTabla(2024)))));
  // A sound file gives no warning.
  EXPECT_TRUE(TablaDeltaT().AplicarArchivo("2024 69.2\n").empty());
}

TEST(DeltaT, DeUnValorDeFechaYDeUnaCarta) {
  // A date-time value before 1582 is read in the Julian calendar.
  const double valor = *base::CodificarFechaHora({1500, 3, 1, 12, 0, 0, 0});
  EXPECT_EQ(DeltaT(valor), DeltaTDeDiaJuliano(base::DiaJulianoCalendarioVigente(1500, 3, 1.5L)));

  chart::TCartaData carta;
  carta.TiempoUniversal = *base::CodificarFechaHora({2000, 1, 1, 12, 0, 0, 0});
  EXPECT_NEAR(double(chart::DiaJulianoDeCarta(carta, TablaDeltaT())), 2451545.0 + 63.83 / 86400, 1e-7);
  carta.InterruptorDeltaT = 0.5;
  EXPECT_EQ(chart::DiaJulianoDeCarta(carta, TablaDeltaT()), 2451545.0L);
  carta.InterruptorDeltaT = 1.0;
  carta.TiempoUniversal = *base::CodificarFechaHora({2000, 3, 15, 12, 0, 0, 0});
  carta.AnioAstronomico = -43;
  const Extended jd = 1705426.0L;
  EXPECT_NEAR(double(chart::DiaJulianoDeCarta(carta, TablaDeltaT())), double(jd + DeltaTDeDiaJuliano(jd) / 86400), 1e-9);
}

}  // namespace
}  // namespace caelumetra::engine
