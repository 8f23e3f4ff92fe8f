#include "database/cargar_carta.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/fecha_hora.h"
#include "database/cartas.h"
#include "database/lugares.h"
#include "database/paises.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/database/ayuda_datos.h"

namespace caelumetra::database {
namespace {

using caelumetra::pruebas::CarpetaTemporal;

class CargarCarta : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CrearArchivoDatos(archivo));
    ASSERT_TRUE(AddCountry(archivo, "Argentina"));
    TAgeLocation lugar{0, "Buenos Aires", "Argentina", -34.6, 58.45, -3};
    ASSERT_TRUE(AddPlace(archivo, lugar));
    lugarId = lugar.LocID;
  }

  std::int32_t Crear(const base::FechaHora& local, std::int32_t modo, std::int32_t locId, std::int32_t anioAC = 0) {
    TPersona p;
    p.Nombre = "Prueba";
    p.LocID = locId;
    p.ModoHora = modo;
    p.AnioAC = anioAC;
    const double valor = *base::CodificarFechaHora(local);
    p.Fecha = std::trunc(valor);
    p.Hora = static_cast<double>(base::FraccionDelDia(valor));
    const ResultadoDatos r = CreateChart(archivo, p);
    EXPECT_TRUE(r) << r.mensaje;
    return r.id;
  }

  CarpetaTemporal carpeta;
  std::filesystem::path archivo = carpeta / "datos.clm";
  std::int32_t lugarId = 0;
};

TEST_F(CargarCarta, HoraCivilAUniversal) {
  // Zone -3 and civil 22:00 on 1 March give 01:00 UT on 2 March.
  const std::int32_t id = Crear({1974, 3, 1, 22, 0, 0, 0}, kModoHoraLocal, lugarId);
  chart::TCartaData carta;
  std::string mensaje;
  ASSERT_TRUE(CargarCartaDeArchivo(id, archivo, carta, mensaje)) << mensaje;
  const base::FechaHora ut = base::DecodificarFechaHora(carta.TiempoUniversal);
  EXPECT_EQ(ut.dia, 2);
  EXPECT_EQ(ut.hora, 1);
  EXPECT_EQ(carta.Zona, -3);
  EXPECT_EQ(carta.HoraMediaLocal, 0);
  EXPECT_EQ(carta.Latitud, -34.6);
  EXPECT_EQ(carta.Longitud, 58.45);
  EXPECT_EQ(carta.InterruptorDeltaT, 1.0);
  EXPECT_TRUE(mensaje.empty());
}

TEST_F(CargarCarta, HoraMediaLocalAntesDe1900YAniosAntiguos) {
  const std::int32_t id = Crear({1880, 3, 1, 12, 0, 0, 0}, kModoHoraLocal, lugarId);
  chart::TCartaData carta;
  std::string mensaje;
  ASSERT_TRUE(CargarCartaDeArchivo(id, archivo, carta, mensaje));
  EXPECT_EQ(carta.HoraMediaLocal, 1);
  EXPECT_NEAR(carta.Zona, -58.45 / 15, 1e-12);
  const std::int32_t antigua = Crear({2000, 3, 15, 12, 0, 0, 0}, kModoHoraUniversal, lugarId, -43);
  ASSERT_TRUE(CargarCartaDeArchivo(antigua, archivo, carta, mensaje));
  EXPECT_EQ(carta.AnioAstronomico, -43);
  EXPECT_EQ(carta.Zona, 0);
}

TEST_F(CargarCarta, MensajesDeError) {
  chart::TCartaData carta;
  std::string mensaje;
  EXPECT_FALSE(CargarCartaDeArchivo(99, archivo, carta, mensaje));
  EXPECT_EQ(mensaje, "No se pudo leer la persona en el archivo de datos.");
  const std::int32_t sinLugar = Crear({1990, 1, 1, 0, 0, 0, 0}, kModoHoraLocal, 7);
  EXPECT_FALSE(CargarCartaDeArchivo(sinLugar, archivo, carta, mensaje));
  EXPECT_EQ(mensaje, "Lugar geografico no encontrado (LocID=7).");
  EXPECT_TRUE(carta.Planetas.empty());
  TPersona sinFecha;
  sinFecha.Nombre = "Sin";
  sinFecha.LocID = lugarId;
  const ResultadoDatos r = CreateChart(archivo, sinFecha);
  ASSERT_TRUE(r);
  EXPECT_FALSE(CargarCartaDeArchivo(r.id, archivo, carta, mensaje));
  EXPECT_EQ(mensaje, "La carta no tiene fecha/hora de nacimiento.");
  EXPECT_FALSE(CargarCartaDeArchivo(1, carpeta / "no_existe.clm", carta, mensaje));
}

TEST_F(CargarCarta, LugarEnElPoloSeRechaza) {
  // A place at a pole has no eastern horizon: no Ascendant, no houses.
  TAgeLocation polo{0, "Polo Norte", "Argentina", 90, 0, 0};
  ASSERT_TRUE(AddPlace(archivo, polo));
  const std::int32_t id = Crear({1990, 1, 1, 0, 0, 0, 0}, kModoHoraUniversal, polo.LocID);
  chart::TCartaData carta;
  std::string mensaje;
  EXPECT_FALSE(CargarCartaDeArchivo(id, archivo, carta, mensaje));
  EXPECT_NE(mensaje.find("polos"), std::string::npos) << mensaje;
  EXPECT_EQ(carta.Latitud, 0);
}

}  // namespace
}  // namespace caelumetra::database
