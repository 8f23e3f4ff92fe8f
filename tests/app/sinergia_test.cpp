// Synergy: the loaded chart (A) against a second natal chart (B) of the
// data file, as the wheel frames show them; what is refused and when B goes.

#include "app/sinergia.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/sesion.h"
#include "chart/calculo_carta.h"
#include "database/cargar_carta.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::app {
namespace {

using timing::MarcoDeIndice;

constexpr std::int32_t kEinstein = 1;
constexpr std::int32_t kOtra = 11;

class Sinergia : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(CAELUMETRA_MUESTRAS "/BaseDatosCaelumetra.clm", carpeta / "muestra.clm");
    ASSERT_TRUE(sesion.AbrirArchivoDatos(carpeta / "muestra.clm").ok);
    ASSERT_TRUE(sesion.FijarMomentoTransito({45000.5, 40.4, 3.7}).ok);
  }
  const chart::TCartaData* Marco(int indice) const { return sesion.CartaDeMarco(MarcoDeIndice(indice)); }

  pruebas::CarpetaTemporal carpeta{true};
  TSesion sesion{45000.5};
};

TEST_F(Sinergia, LasRuedasDeTransitoMuestranB) {
  // Nothing loaded: A is missing.
  ResultadoSesion r = sesion.IniciarSinergia();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensaje.rfind("Seleccione la carta principal (A) en el listado (doble-clic)", 0), 0u);
  EXPECT_FALSE(sesion.Sinergia().Activa());
  EXPECT_EQ(sesion.Sinergia().Pista(false, false), "Sinergia: comparar dos cartas natales (2° A”B)");

  ASSERT_TRUE(sesion.CargarCarta(kEinstein).ok);
  const chart::TCartaData* transito = Marco(2);
  ASSERT_TRUE(sesion.IniciarSinergia().ok);
  EXPECT_EQ(sesion.Sinergia().IdA(), kEinstein);
  // Until B is chosen the transit frames are empty and the natal ones are A.
  EXPECT_EQ(Marco(2), nullptr);
  EXPECT_EQ(Marco(0), &sesion.Activa().Natal());
  EXPECT_EQ(sesion.Sinergia().Pista(true, false), "Sinergia: elija B en el listado (doble-clic; Sinergia para salir)");

  // A itself is refused.
  r = sesion.ElegirSinergiaB(kEinstein);
  EXPECT_EQ(r.mensaje, "Seleccione otra carta distinta de la principal (A).\r\n"
                       "La carta A es la que cargo con doble-clic en el listado.");
  EXPECT_FALSE(sesion.Sinergia().ConB());

  // B computed as the chart itself is, independently.
  ASSERT_TRUE(sesion.ElegirSinergiaB(kOtra).ok);
  chart::TCartaData entrada, esperada;
  std::string mensaje;
  ASSERT_TRUE(database::CargarCartaDeArchivo(kOtra, carpeta / "muestra.clm", entrada, mensaje)) << mensaje;
  ASSERT_TRUE(chart::CalcularCarta(entrada, esperada).ok);
  for (int indice : {2, 3}) {
    ASSERT_NE(Marco(indice), nullptr);
    for (int cuerpo = 1; cuerpo <= 12; ++cuerpo) {
      EXPECT_DOUBLE_EQ(static_cast<double>(Marco(indice)->Planetas[cuerpo].Longitud),
                       static_cast<double>(esperada.Planetas[cuerpo].Longitud));
    }
  }
  using Rol = ControladorSinergia::RolLista;
  const ControladorSinergia& s = sesion.Sinergia();
  EXPECT_EQ(s.Rol(kOtra, true), Rol::B);
  EXPECT_EQ(s.Rol(kEinstein, true), Rol::A);
  EXPECT_EQ(s.Rol(2, true), Rol::Seleccionada);
  EXPECT_EQ(s.Rol(2, false), Rol::Normal);
  const std::string nombreB = sesion.Sinergia().B()->nombre;
  EXPECT_FALSE(nombreB.empty());
  EXPECT_EQ(sesion.Sinergia().Pista(true, true), "Sinergia: B = " + nombreB + " (Sinergia para salir)");
  // Directed frames keep showing A's own set.
  EXPECT_EQ(Marco(4), timing::CartaDeMarco(sesion.Activa().Calculo(), MarcoDeIndice(4), true));

  // A chart that cannot be read keeps the B there was.
  r = sesion.ElegirSinergiaB(9999);
  EXPECT_EQ(r.mensaje, "No se pudo calcular la carta B (lugar o fecha invalidos).");
  EXPECT_EQ(sesion.Sinergia().B()->id, kOtra);

  // Loading B as the main chart makes it A, and B goes.
  ASSERT_TRUE(sesion.CargarCarta(kOtra).ok);
  EXPECT_EQ(sesion.Sinergia().IdA(), kOtra);
  EXPECT_FALSE(sesion.Sinergia().ConB());

  // Leaving gives the transit frames back their transit chart.
  sesion.TerminarSinergia();
  EXPECT_EQ(s.Rol(kOtra, false), Rol::Normal);
  ASSERT_NE(Marco(2), nullptr);
  EXPECT_DOUBLE_EQ(static_cast<double>(Marco(2)->Planetas[1].Longitud),
                   static_cast<double>(transito->Planetas[1].Longitud));
}

TEST_F(Sinergia, BSeVaConSuCartaYConElArchivo) {
  ASSERT_TRUE(sesion.CargarCarta(kEinstein).ok);
  ASSERT_TRUE(sesion.IniciarSinergia().ok);
  ASSERT_TRUE(sesion.ElegirSinergiaB(kOtra).ok);
  ASSERT_TRUE(sesion.EliminarCarta(kOtra).ok);
  EXPECT_TRUE(sesion.Sinergia().Activa());
  EXPECT_FALSE(sesion.Sinergia().ConB());

  // Another data file: B's id would name another person there.
  ASSERT_TRUE(sesion.ElegirSinergiaB(2).ok);
  std::filesystem::copy_file(carpeta / "muestra.clm", carpeta / "otra.clm");
  ASSERT_TRUE(sesion.AbrirArchivoDatos(carpeta / "otra.clm").ok);
  EXPECT_FALSE(sesion.Sinergia().Activa());
  EXPECT_FALSE(sesion.Sinergia().ConB());
}

TEST(SinergiaRuedas, ContraparteYMarco) {
  struct Caso {
    int indice, contraparte, ascensional, ecliptico;
  };
  // 0 natal ecl., 1 natal asc., 2 transit ecl., 3 transit asc., 4.. directed.
  const Caso kCasos[] = {{0, 2, 1, 0}, {1, 3, 1, 0}, {2, 0, 3, 2}, {3, 1, 3, 2}, {4, -1, 4, 4}, {8, -1, 8, 8}};
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.indice);
    EXPECT_EQ(ContraparteSinergia(c.indice), c.contraparte);
    EXPECT_EQ(IndiceEnMarco(c.indice, true), c.ascensional);
    EXPECT_EQ(IndiceEnMarco(c.indice, false), c.ecliptico);
  }
  EXPECT_EQ(TituloSinergia(1, "Ana", "Luis"), "Ana");
  EXPECT_EQ(TituloSinergia(3, "Ana", "Luis"), "Luis");
  EXPECT_EQ(TituloSinergia(5, "Ana", "Luis"), std::nullopt);
}

}  // namespace
}  // namespace caelumetra::app
