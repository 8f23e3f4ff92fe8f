#include <string>

#include <gtest/gtest.h>

#include "base/angulos.h"
#include "base/formato_angulos.h"
#include "base/instante_iso.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "tests/timing/cartas_prueba.h"
#include "timing/calcular_direcciones.h"
#include "timing/encabezado_progresiones.h"
#include "timing/tabla_progresiones.h"

namespace caelumetra::timing {
namespace {

using pruebas::CartaEinstein;
using pruebas::FechaHoraUT;

TCalculoCarta ConjuntoEinstein(bool calcular) {
  TCalculoCarta c;
  c.Natal = CartaEinstein();
  c.MomentoTransito = FechaHoraUT("1955-04-18T06:15:00");
  c.LatitudTransito = 40.35;
  c.LongitudTransito = 74.67;
  if (calcular) CalcularDirecciones(c, false);
  return c;
}

std::string Linea(const std::string& texto, int n) {
  std::size_t inicio = 0;
  for (int i = 0; i < n; ++i) inicio = texto.find("\r\n", inicio) + 2;
  return texto.substr(inicio, texto.find("\r\n", inicio) - inicio);
}

TEST(EncabezadoProgresiones, TituloYTextoDeEinstein) {
  EXPECT_EQ(TituloListadoProgresiones("Albert Einstein"), "Listado de Progresiones | Albert Einstein");
  EXPECT_EQ(TituloListadoProgresiones("  \t"), "Listado de Progresiones");
  const TCalculoCarta c = ConjuntoEinstein(true);
  const std::string t = InformacionProgresiones(c);
  // Birth 1879-03-14 10:50:02.976 UT (11:30 local mean time in Ulm), target
  // 1955-04-18 06:15 UT: 27792.8090 days; 27793 whole days give
  // 27793 / 365.242197 x 0.98564734 = 75.00255 degrees; the progressed
  // moment is birth + 27792.809 / 365.242197 days (values worked out by
  // hand with the standard library's dates).
  EXPECT_EQ(Linea(t, 0), "Edad: 76 años 1 meses 4 días [27792.8090 días]");
  EXPECT_EQ(Linea(t, 1), "Arco Dirección Primaria: 75° 00' 09\"");
  const Extended arcoSolar =
      base::NormalizaAngulo(c.DirSecundaria.Planetas[1].Longitud - c.Natal.Planetas[1].Longitud);
  EXPECT_EQ(Linea(t, 2), "Arco Solar: " + base::FormatoGrados(arcoSolar));
  EXPECT_EQ(Linea(t, 3), "Fecha Dirección Secundaria: May 29 1879");
  EXPECT_EQ(Linea(t, 4), "Hora Dirección Secundaria: 13:05:40 TU");
  EXPECT_EQ(t.find("\r\n", t.rfind("Hora")), std::string::npos);  // five lines
  // Nothing to say without a natal chart or a valid target.
  TCalculoCarta vacio = c;
  vacio.MomentoTransito = 0;
  EXPECT_EQ(InformacionProgresiones(vacio), "");
}

TEST(EncabezadoProgresiones, AniosAntesDeCristo) {
  // Charts before year 1: the progressed year 0 shows "1 AC" and -1 shows
  // "2 AC". Born in year -1 (2 BC), at 100 years the progressed moment is
  // about 100 days after birth: from 1 December -1 it reaches March of
  // year 0; from 1 January -1, April of -1. The age counts from the
  // ephemeris time (about 3 h after 12:00 UT then): 36890 Julian days less
  // 15 h fall short of 101 tropical years (36889.46 days).
  struct Caso {
    const char* nacimiento;
    const char* fecha;
    const char* edad;
  };
  const Caso casos[] = {{"-0001-12-01T12:00:00", "Mar 1 AC", "Edad: 100 años 1 meses"},
                        {"-0001-01-01T12:00:00", "Abr 2 AC", "Edad: 100 años 11 meses"}};
  for (const Caso& caso : casos) {
    TCalculoCarta c;
    c.Natal = pruebas::CartaUT(caso.nacimiento, 41.9, -12.5);
    ASSERT_NE(c.Natal.AnioAstronomico, 0);
    c.MomentoTransito = FechaHoraUT("0100-01-01T00:00:00");
    CalcularDirecciones(c, false);
    ASSERT_TRUE(DireccionesPresentes(c));
    const std::string t = InformacionProgresiones(c);
    const std::string fecha = Linea(t, 3);
    EXPECT_EQ(fecha.substr(fecha.size() - std::string(caso.fecha).size()), caso.fecha) << t;
    EXPECT_EQ(Linea(t, 0).rfind(caso.edad, 0), 0u) << t;
    EXPECT_EQ(Linea(t, 4).substr(Linea(t, 4).size() - 3), " TU");
  }
}

TEST(EncabezadoProgresiones, SinArcoPrimarioCuandoNoHayMarcosPrimarios) {
  // A birth in the year 50: the directed frames stay empty, and so do the
  // arcs of the header (no "00° 00' 00\"" for a frame that is not there).
  TCalculoCarta c;
  c.Natal = pruebas::CartaUT("0050-06-01T12:00:00", 41.9, -12.5);
  c.MomentoTransito = FechaHoraUT("0120-01-01T00:00:00");
  CalcularDirecciones(c, false);
  EXPECT_FALSE(chart::CartaCalculada(c.DirPrimariaDirecta));
  EXPECT_FALSE(chart::CartaCalculada(c.DirSecundaria));
  const std::string t = InformacionProgresiones(c);
  EXPECT_EQ(Linea(t, 1), "Arco Dirección Primaria: ") << t;
  EXPECT_EQ(Linea(t, 2), "Arco Solar: ") << t;
  EXPECT_EQ(Linea(t, 3), "Fecha Dirección Secundaria: ") << t;
}

// The directions take dates of the years 100 to 9999 (charts before year 1
// count from a date of their own): the set says why its directed frames are
// missing, so that every view can refuse them with the same words.
TEST(EncabezadoProgresiones, DireccionesQueLasFechasNoAdmitenDicenPorQue) {
  const std::string nacimiento = "Las direcciones primarias y secundarias y el arco solar no se calculan para un "
                                 "nacimiento de los años 1 a 99 (esta carta nace en el año ";
  struct Caso {
    const char* nacimiento;
    const char* objetivo;
    std::string motivo;  // "" when the directions are there
  };
  const Caso casos[] = {
      {"0050-06-01T12:00:00", "0120-01-01T00:00:00", nacimiento + "50)."},
      {"0099-12-31T12:00:00", "0500-01-01T00:00:00", nacimiento + "99)."},
      {"0001-01-01T12:00:00", "0500-01-01T00:00:00", nacimiento + "1)."},
      {"0100-01-01T12:00:00", "0500-01-01T00:00:00", ""},
      {"-0001-12-01T12:00:00", "0100-01-01T00:00:00", ""},
      {"1879-03-14T10:50:00", "1955-04-18T06:15:00", ""},
      {"1879-03-14T10:50:00", "0050-01-01T00:00:00",
       "Las direcciones solo se calculan para un momento objetivo de los años 100 a 9999."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.nacimiento) + " " + caso.objetivo);
    TCalculoCarta c;
    c.Natal = pruebas::CartaUT(caso.nacimiento, 41.9, -12.5);
    c.MomentoTransito = FechaHoraUT(caso.objetivo);
    c.LatitudTransito = 41.9;
    c.LongitudTransito = -12.5;
    CalcularDirecciones(c, false);
    EXPECT_EQ(MotivoSinDirecciones(c).value_or(""), caso.motivo);
    EXPECT_EQ(DireccionesPresentes(c), caso.motivo.empty());
    EXPECT_EQ(ContenidoListadoProgresiones(c, "X").SinDirecciones, caso.motivo);
    for (auto marco : {&TCalculoCarta::DirPrimariaDirecta, &TCalculoCarta::DirPrimariaConversa,
                       &TCalculoCarta::DirSecundaria, &TCalculoCarta::ArcoSolar}) {
      EXPECT_EQ(MotivoMarcoAusente(c, marco).value_or(""), caso.motivo);
    }
    // Frames that need no birth date are never refused for one.
    for (auto marco : {&TCalculoCarta::Natal, &TCalculoCarta::Transito, &TCalculoCarta::RadixTranscurrido}) {
      EXPECT_FALSE(MotivoMarcoAusente(c, marco).has_value());
    }
  }
  // Nothing to direct: no reason either.
  EXPECT_FALSE(MotivoSinDirecciones(TCalculoCarta{}).has_value());
}

TEST(AbreviaturaMes, MesesDelAnio) {
  EXPECT_EQ(AbreviaturaMes(1), "Ene");
  EXPECT_EQ(AbreviaturaMes(8), "Ago");
  EXPECT_EQ(AbreviaturaMes(12), "Dic");
  EXPECT_EQ(AbreviaturaMes(0), "");
  EXPECT_EQ(AbreviaturaMes(13), "");
}

TEST(TablaProgresiones, CeldasDeCadaMarco) {
  const TCalculoCarta c = ConjuntoEinstein(true);
  const TListadoProgresiones l = ContenidoListadoProgresiones(c, "Albert Einstein");
  EXPECT_EQ(l.Titulo, "Listado de Progresiones | Albert Einstein");
  EXPECT_EQ(l.Informacion, InformacionProgresiones(c));
  auto celda = [&](int fila, int columna) -> const TListProgPrintCell& { return l.Celdas[fila - 1][columna - 1]; };
  // Natal Sun at 353.51: 23° 30' of Pisces (sign 11).
  EXPECT_EQ(celda(1, 1).Texto, base::FormatoGrados(c.Natal.Planetas[1].Longitud - 330));
  EXPECT_EQ(celda(1, 1).Signo, 11);
  EXPECT_EQ(celda(1, 1).Lleno, 1);
  // Ascensional and DMO columns of a point.
  EXPECT_EQ(celda(2, 2).Texto, base::FormatoGrados(base::GradoEnSigno(c.Natal.Planetas[2].AscensionOblicua)));
  EXPECT_EQ(celda(2, 3).Texto, base::FormatoGrados(c.Natal.Planetas[2].ProporcionMeridiana) + " (3)");
  EXPECT_EQ(celda(2, 3).Signo, -1);
  // Directed frames: ecliptic longitudes.
  const struct {
    int columna;
    const chart::TCartaData& carta;
  } marcos[] = {{4, c.Transito},    {7, c.DirPrimariaDirecta}, {8, c.DirPrimariaConversa}, {9, c.DirSecundaria},
                {10, c.ArcoSolar}, {11, c.RadixTranscurrido}};
  for (const auto& m : marcos) {
    for (int i = 1; i <= 12; ++i) {
      const Extended l1 = m.carta.Planetas[i].Longitud;
      EXPECT_EQ(celda(i, m.columna).Texto, base::FormatoGrados(base::GradoEnSigno(l1))) << m.columna << " " << i;
      EXPECT_EQ(celda(i, m.columna).Signo, base::SignoDeLongitud(l1));
      const Extended cuspide = m.carta.CasasEclipticas[i].Longitud;
      EXPECT_EQ(celda(12 + i, m.columna).Texto, base::FormatoGrados(base::GradoEnSigno(cuspide)));
    }
  }
  // Cusp rows: ascensional cusps in columns 2 and 5, fixed DMO values with
  // their quadrants in columns 3 and 6.
  EXPECT_EQ(celda(22, 5).Texto, base::FormatoGrados(base::GradoEnSigno(c.Transito.CasasAscensionales[10].Longitud)));
  EXPECT_EQ(celda(13, 3).Texto, "90° 00' 00\" (2)");
  EXPECT_EQ(celda(14, 6).Texto, "60° 00' 00\" (2)");
  EXPECT_EQ(celda(16, 3).Texto, "00° 00' 00\" (3)");
  EXPECT_EQ(celda(20, 6).Texto, "60° 00' 00\" (4)");
  EXPECT_EQ(celda(23, 3).Texto, "30° 00' 00\" (1)");
  // Motion flags: the node (row 11) is always retrograde; its flag is kept
  // only in the columns that show motion.
  for (int col = 1; col <= 11; ++col) {
    EXPECT_EQ(celda(11, col).Movimiento, ColumnaConMovimiento(col) ? 1 : 0) << col;
    EXPECT_EQ(celda(23, col).Movimiento, 0) << col;
  }
  EXPECT_TRUE(ColumnaConMovimiento(9));
  EXPECT_FALSE(ColumnaConMovimiento(7));
}

TEST(TablaProgresiones, CuerpoSinPosicionDejaSuFilaVacia) {
  // 6000 AD is past Pluto's tables: its row stays empty in every column,
  // the Sun's is filled.
  TCalculoCarta c;
  const auto natal = chart::CartaDeInstante(*base::LeerInstanteIso("6000-06-01T12:00:00").instante, 0, 40.4, 3.7);
  ASSERT_TRUE(natal.ok) << natal.mensaje;
  ASSERT_TRUE(chart::CalcularCarta(natal.carta, c.Natal).ok);
  ASSERT_FALSE(chart::TienePosicion(c.Natal, chart::kPluton));
  c.MomentoTransito = FechaHoraUT("6030-06-01T12:00:00");
  CalcularDirecciones(c, false);
  const TListadoProgresiones l = ContenidoListadoProgresiones(c, "X");
  for (int col = 0; col < kColumnasProgresiones; ++col) {
    EXPECT_EQ(l.Celdas[chart::kPluton - 1][col].Lleno, 0) << col;
    EXPECT_EQ(l.Celdas[chart::kSol - 1][col].Lleno, 1) << col;
  }
}

TEST(TablaProgresiones, ColumnasAusentesYCalculoPropio) {
  // The set without directed frames: the list computes them on its own
  // copy and shows the same cells as after CalcularDirecciones.
  const TCalculoCarta calculado = ConjuntoEinstein(true);
  TCalculoCarta soloNatal = ConjuntoEinstein(false);
  soloNatal.Transito = calculado.Transito;
  const TListadoProgresiones a = ContenidoListadoProgresiones(calculado, "X");
  const TListadoProgresiones b = ContenidoListadoProgresiones(soloNatal, "X");
  EXPECT_FALSE(DireccionesPresentes(soloNatal));
  for (int f = 0; f < kFilasProgresiones; ++f) {
    for (int col = 0; col < kColumnasProgresiones; ++col) {
      EXPECT_EQ(a.Celdas[f][col].Texto, b.Celdas[f][col].Texto) << f << " " << col;
      EXPECT_EQ(a.Celdas[f][col].Lleno, 1);
    }
  }
  EXPECT_EQ(a.Informacion, b.Informacion);
  // The radix column follows its display setting; without a transit chart
  // the transit and radix columns stay empty.
  const TListadoProgresiones sinRadix = ContenidoListadoProgresiones(calculado, "X", false);
  TCalculoCarta sinTransito = calculado;
  sinTransito.Transito = {};
  sinTransito.RadixTranscurrido = {};
  const TListadoProgresiones vacias = ContenidoListadoProgresiones(sinTransito, "X");
  for (int f = 0; f < kFilasProgresiones; ++f) {
    EXPECT_EQ(sinRadix.Celdas[f][10].Lleno, 0);
    EXPECT_EQ(sinRadix.Celdas[f][9].Lleno, 1);
    for (const int col : {3, 4, 5, 10}) EXPECT_EQ(vacias.Celdas[f][col].Lleno, 0) << col;
    EXPECT_EQ(vacias.Celdas[f][6].Lleno, 1);
  }
  // No natal chart: title only.
  TCalculoCarta sinNatal = calculado;
  sinNatal.Natal = {};
  const TListadoProgresiones nada = ContenidoListadoProgresiones(sinNatal, "X");
  EXPECT_EQ(nada.Titulo, "Listado de Progresiones | X");
  EXPECT_EQ(nada.Informacion, "");
  EXPECT_EQ(nada.Celdas[0][0].Lleno, 0);
  EXPECT_EQ(nada.Celdas[23][6].Lleno, 0);
  EXPECT_EQ(TituloColumnaProgresiones(11), "Radix Transcurrido");
  EXPECT_EQ(EtiquetaFilaProgresiones(12), "Fortuna");
  EXPECT_EQ(EtiquetaFilaProgresiones(24), "Casa 12");
}

}  // namespace
}  // namespace caelumetra::timing
