#include "database/linea_datos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "database/nacimiento_persona.h"
#include "database/numeros_archivo.h"
#include "tests/database/ayuda_datos.h"

namespace caelumetra::database {
namespace {

using pruebas::Linea;

TEST(LineaDatos, CadaSeparadorTerminaUnCampoYElRestoSoloCuentaSiNoEstaVacio) {
  struct Caso {
    std::string linea;
    std::vector<std::string> campos;
  };
  const Caso casos[] = {
      {Linea({"P", "7", "Chile"}, true), {"P", "7", "Chile"}},
      {Linea({"P", "7", "Chile"}), {"P", "7", "Chile"}},
      {Linea({"L", "1", "", ""}, true), {"L", "1", "", ""}},
      {"  \x01" + Linea({"I", "3"}) + "\t\r", {"I", "3"}},  // the line is trimmed first
      {"", {}},
  };
  for (const auto& c : casos) EXPECT_EQ(CamposDeLinea(c.linea), c.campos) << c.linea;
  // The event fields count a trailing empty piece.
  EXPECT_EQ(DividirCampos("\xEA" "a\xEA", '\xEA', true), (std::vector<std::string>{"", "a", ""}));
  EXPECT_EQ(DividirCampos("\xEA" "a\xEA", '\xEA', false), (std::vector<std::string>{"", "a"}));
}

TEST(LineaDatos, RecortaBytesHasta32YNadaMas) {
  EXPECT_EQ(RecortarBytes("\x1F \x01Ulm\x7F\x1E "), "Ulm\x7F");
  EXPECT_EQ(RecortarBytes("\xA0Ulm\xA0"), "\xA0Ulm\xA0");  // no-break space is a character here
  EXPECT_EQ(RecortarBytes(" \t\r\n"), "");
}

TEST(LineaDatos, ElTipoSeReconoceSoloConLetraYSeparadorYAlgoMas) {
  EXPECT_TRUE(EsLineaDeTipo("  P\xE2x", 'P'));
  EXPECT_FALSE(EsLineaDeTipo("P\xE2", 'P'));  // two bytes are not enough
  EXPECT_FALSE(EsLineaDeTipo("p\xE2x", 'P'));  // kind letters are case-sensitive
  EXPECT_FALSE(EsLineaDeTipo("PX\xE2x", 'P'));
  EXPECT_FALSE(EsLineaDeTipo("I\xC3\xA2" "1", 'I'));  // the separator saved as UTF-8
}

TEST(LineaDatos, EnterosDecimalesConSigno) {
  EXPECT_EQ(LeerEntero(" 12 ", -1), 12);
  EXPECT_EQ(LeerEntero("-3", 0), -3);
  EXPECT_EQ(LeerEntero("+5", 0), 5);
  for (const char* malo : {"", "1.5", "12a", "9999999999", "-", "0x1F"}) {
    EXPECT_EQ(LeerEntero(malo, -7), -7) << malo;
    EXPECT_FALSE(EsEntero(malo)) << malo;
  }
}

TEST(NumerosArchivo, ComaDecimalYFormaGeneral) {
  struct Caso {
    double valor;
    const char* texto;
  };
  const Caso casos[] = {
      {2.5, "2,5"},          {3.0, "3"},           {-3.5, "-3,5"},     {1.5e-7, "1,5E-7"},
      {1e20, "1E20"},        {-2.25e-12, "-2,25E-12"}, {0.0001, "0,0001"}, {0.00001, "0,00001"},
      {123456.789, "123456,789"}, {0.0, "0"},      {-1.25, "-1,25"},   {40.4166666666667, "40,4166666666667"},
      {36656.5, "36656,5"},  {1e17, "100000000000000000"}, {1.5e18, "1,5E18"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormatNumber(c.valor), c.texto);
    EXPECT_EQ(ParseNumber(c.texto), c.valor) << c.texto;
  }
}

TEST(NumerosArchivo, LecturaTolerante) {
  EXPECT_EQ(ParseNumber("2.5"), 2.5);  // the point form reads too
  EXPECT_EQ(ParseNumber(" 2,5 "), 2.5);
  EXPECT_EQ(ParseNumber("1,5e-7"), 1.5e-7);
  for (const char* malo : {"", "abc", "1,2,3", "nan", "inf", "--1", "2,5x"}) EXPECT_EQ(ParseNumber(malo), 0.0) << malo;
}

TEST(NumerosArchivo, TodoRealVuelveConLosMismosBits) {
  std::mt19937_64 azar(20240305);
  std::uniform_real_distribution<double> dias(-700000.0, 3000000.0);
  std::uniform_int_distribution<int> exponente(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    const double d = dias(azar);
    const double e = std::ldexp(dias(azar), exponente(azar));
    EXPECT_EQ(ParseNumber(FormatNumber(d)), d);
    EXPECT_EQ(ParseNumber(FormatNumber(e)), e);
  }
}

TEST(DiaDelArchivo, AntesDe1899ElEnteroEsNegativoYLaHoraSeResta) {
  struct Caso {
    base::FechaHora civil;
    double esperado;  // days from 30 Dec 1899 counted independently (Python datetime)
  };
  const Caso casos[] = {
      {{1899, 12, 29, 6, 0, 0, 0}, -1.25},
      {{1899, 12, 30, 18, 0, 0, 0}, 0.75},
      {{1800, 1, 1, 12, 0, 0, 0}, -36522.5},
      {{1879, 3, 14, 0, 0, 0, 0}, -7596.0},
      {{1, 1, 1, 0, 0, 0, 0}, -693593.0},
      {{2000, 5, 10, 12, 0, 0, 0}, 36656.5},
  };
  for (const auto& c : casos) {
    TPersona p;
    ASSERT_TRUE(FijarNacimiento(p, c.civil).ok);
    EXPECT_EQ(p.ChartDateTime(), c.esperado);
    double fecha = 0;
    double hora = 0;
    DividirFechaHora(c.esperado, fecha, hora);
    EXPECT_EQ(fecha, p.Fecha);
    EXPECT_EQ(hora, p.Hora);
    EXPECT_GE(hora, 0.0);
  }
}

TEST(DiaDelArchivo, FechasQueElArchivoNoPuedeGuardar) {
  TPersona p;
  const auto anioCero = FijarNacimiento(p, {0, 3, 15, 12, 0, 0, 0});
  EXPECT_FALSE(anioCero.ok);
  EXPECT_NE(anioCero.mensaje.find("año 0"), std::string::npos);
  const auto soloJuliano = FijarNacimiento(p, {1500, 2, 29, 12, 0, 0, 0});
  EXPECT_FALSE(soloJuliano.ok);
  EXPECT_NE(soloJuliano.mensaje.find("juliano"), std::string::npos);
  EXPECT_FALSE(FijarNacimiento(p, {1990, 4, 31, 12, 0, 0, 0}).ok);
  EXPECT_FALSE(FijarNacimiento(p, {1990, 4, 30, 24, 0, 0, 0}).ok);
  // 384 BC keeps its year apart and the day in 2000, where 29 February exists.
  ASSERT_TRUE(FijarNacimiento(p, {-383, 2, 29, 12, 0, 0, 0}).ok);
  EXPECT_EQ(p.AnioAC, -383);
  EXPECT_EQ(NacimientoDePersona(p).anio, -383);
  EXPECT_EQ(NacimientoDePersona(p).dia, 29);
}

TEST(DiaDelArchivo, ElDiaCeroQueMarcaSinFechaSeRechazaConSuMotivo) {
  // 30 December 1899 at 00:00:00.000 is the day count 0, which the file
  // reads back as a chart without birth data.
  TPersona p;
  const auto cero = FijarNacimiento(p, {1899, 12, 30, 0, 0, 0, 0});
  EXPECT_FALSE(cero.ok);
  EXPECT_NE(cero.mensaje.find("sin fecha"), std::string::npos) << cero.mensaje;
  EXPECT_FALSE(p.HasBirthData());
  // One millisecond later, or the same time in 2000 BC's proxy, is a date.
  ASSERT_TRUE(FijarNacimiento(p, {1899, 12, 30, 0, 0, 0, 1}).ok);
  EXPECT_TRUE(p.HasBirthData());
  EXPECT_EQ(NacimientoDePersona(p).milisegundo, 1);
  ASSERT_TRUE(FijarNacimiento(p, {1899, 12, 29, 23, 59, 59, 999}).ok);
  EXPECT_TRUE(p.HasBirthData());
}

TEST(DiaDelArchivo, UnValorDisparatadoSeLeeComoSinFecha) {
  double fecha = 1;
  double hora = 1;
  DividirFechaHora(1e300, fecha, hora);
  EXPECT_EQ(fecha, 0.0);
  EXPECT_EQ(hora, 0.0);
}

}  // namespace
}  // namespace caelumetra::database
