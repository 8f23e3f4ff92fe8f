// The speculum table: the chart's own speculum fields, written with the
// degree texts' rounding (59.5" is the next minute), and the chart data
// blocks above it.

#include "reports/tabla_speculum.h"

#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "tests/reports/carta_prueba.h"

namespace caelumetra::reports {
namespace {

// A degree text read back: "+ 12° 34' 56\"" -> 12.5822..; nullopt-like NaN
// for a text of another form.
double LeerGrados(const std::string& texto) {
  int g = 0, m = 0, s = 0;
  char signo = '+';
  const char* t = texto.c_str();
  if (*t == '+' || *t == '-') {
    signo = *t;
    t += 2;
  }
  if (std::sscanf(t, "%d\xC2\xB0 %d' %d\"", &g, &m, &s) != 3) return NAN;
  const double v = g + m / 60.0 + s / 3600.0;
  return signo == '-' ? -v : v;
}

TEST(TablaSpeculum, CadaCampoDelSpeculumRedondeadoAlSegundo) {
  for (const chart::TCartaData& c : {pruebas::CartaCalculada(1879, 3, 14, 10, 50, 48.4, -9.99),
                                     pruebas::CartaCalculada(2024, 6, 21, 3, 0, -33.9, 151.2 * -1),
                                     pruebas::CartaCalculada(1500, 1, 1, 12, 0, 60.2, -24.9)}) {
    ASSERT_TRUE(chart::CartaCalculada(c));
    const TablaSpeculum t = ContenidoSpeculum(c);
    ASSERT_TRUE(t.completa);
    for (int n = 1; n <= 12; ++n) {
      const chart::RecPlaneta& p = c.Planetas[n];
      const FilaSpeculum& f = t.filas[n - 1];
      const double campos[] = {double(base::NormalizaGrados(p.Longitud)), double(p.Latitud), double(p.Declinacion),
                               double(p.AscensionRecta), double(p.DistanciaMeridiana),
                               double(p.DiferenciaAscensional), double(p.Semiarco), double(p.ProporcionMeridiana),
                               double(p.Polo), double(p.AscensionOblicua)};
      for (int k = 0; k < 10; ++k) {
        // Half a second is the most a rounded text may be off; only
        // latitude, declination and AD show their sign.
        const bool conSigno = k == 1 || k == 2 || k == 5;
        EXPECT_NEAR(LeerGrados(f[k]), conSigno ? campos[k] : std::fabs(campos[k]), 0.5 / 3600 + 1e-9) << "cuerpo " << n << " columna " << k + 1;
      }
      EXPECT_EQ(f[7].substr(f[7].size() - 4), " (" + std::to_string(p.Cuadrante) + ")");
      EXPECT_EQ(f[9].substr(f[9].size() - 3), " " + p.LadoOblicuo);
    }
  }
}

TEST(TablaSpeculum, MedioSegundoPasaAlMinutoSiguiente) {
  const double l[12] = {}, o[12] = {};
  chart::TCartaData c = pruebas::CartaAMano(l, o);
  c.Planetas[1].Longitud = 37259.5L / 3600;  // 10° 20' 59.5"
  c.Planetas[1].Latitud = -10799.5L / 3600;  // - 02° 59' 59.5"
  c.Planetas[1].Declinacion = 18479.49L / 3600;  // 05° 07' 59.49"
  c.Planetas[1].Semiarco = 107999.5L / 3600;  // 29° 59' 59.5"
  const TablaSpeculum t = ContenidoSpeculum(c);
  EXPECT_EQ(t.filas[0][0], "10° 21' 00\"");
  EXPECT_EQ(t.filas[0][1], "- 03° 00' 00\"");
  EXPECT_EQ(t.filas[0][2], "+ 05° 07' 59\"");
  EXPECT_EQ(t.filas[0][6], "30° 00' 00\"");
}

TEST(TablaSpeculum, BloquesDeFechaYTiempo) {
  const chart::TCartaData moderna = pruebas::CartaCalculada(1948, 11, 14, 21, 14, 51.5, 0.13);
  const TablaSpeculum m = ContenidoSpeculum(moderna);
  EXPECT_EQ(m.bloques[0].substr(0, m.bloques[0].find("\r\n")), "Fecha TU: 14 nov 1948");
  EXPECT_NE(m.bloques[0].find("Hora TU: 21:14:00.000"), std::string::npos) << m.bloques[0];
  EXPECT_EQ(m.bloques[1].rfind("Dia Juliano: 2432870.38", 0), 0u) << m.bloques[1];
  EXPECT_EQ(m.bloques[3].rfind("Ecuacion de tiempo: + ", 0), 0u) << m.bloques[3];

  // Before year 1 the date counts the years before Christ.
  const chart::TCartaData antigua = pruebas::CartaCalculada(-43, 3, 15, 12, 0, 41.9, -12.5);
  ASSERT_TRUE(chart::CartaCalculada(antigua));
  const TablaSpeculum a = ContenidoSpeculum(antigua);
  EXPECT_EQ(a.bloques[0].substr(0, a.bloques[0].find("\r\n")), "Fecha TU: 15 mar 44 AC") << a.bloques[0];

  // Before 1800 the universal time shown is the ephemeris time less Delta T.
  // A chart the offset rule put in local mean time says so.
  chart::TCartaData kepler = pruebas::CartaCalculada(1571, 12, 27, 14, 0, 48.75, -8.87);
  kepler.HoraMediaLocal = 1;
  const TablaSpeculum k = ContenidoSpeculum(kepler);
  EXPECT_NE(k.bloques[0].find("Hora LMT: 14:00:00.000"), std::string::npos) << k.bloques[0];
  const base::FechaHora et = base::DecodificarFechaHora(kepler.TiempoEfemerides);
  char esperado[40];
  std::snprintf(esperado, sizeof esperado, "Tiempo efemerides: %.2d:%.2d:%.2d", et.hora, et.minuto, et.segundo);
  EXPECT_NE(k.bloques[0].find(esperado), std::string::npos) << k.bloques[0];

  chart::TCartaData incompleta;
  EXPECT_FALSE(ContenidoSpeculum(incompleta).completa);
  EXPECT_TRUE(ContenidoSpeculum(incompleta).bloques[0].empty());
  EXPECT_EQ(TituloSpeculum("  "), "Speculum");
  EXPECT_EQ(TituloSpeculum(" Albert Einstein "), "Speculum | Albert Einstein");
}

}  // namespace
}  // namespace caelumetra::reports
