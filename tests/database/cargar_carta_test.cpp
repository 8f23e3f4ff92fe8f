#include "database/cargar_carta.h"

#include <cmath>
#include <fstream>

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

TEST_F(CargarCarta, HusoQueCruzaUnDiaDeCalendarioDistinto) {
  // Local mean time at 45 degrees east is 3 hours ahead of UT. 44 BC
  // (astronomical -43) has no 29 February in the Julian calendar: 01:00 on
  // 1 March is 22:00 UT on 28 February. 1504 has one in both calendars.
  TAgeLocation este{0, "Alejandria", "Argentina", 31.2, -45, 2};
  ASSERT_TRUE(AddPlace(archivo, este));
  struct Caso {
    base::FechaHora local;  // the year 2000 stands for `anioAC` when it is set
    std::int32_t anioAC;
    int anio, mes, dia, hora;  // universal time, calendar in force
  };
  const Caso casos[] = {
      {{2000, 3, 1, 1, 0, 0, 0}, -43, -43, 2, 28, 22},
      {{2000, 3, 1, 1, 0, 0, 0}, -44, -44, 2, 29, 22},
      {{2000, 1, 1, 1, 0, 0, 0}, -43, -44, 12, 31, 22},
      {{1504, 3, 1, 1, 0, 0, 0}, 0, 1504, 2, 29, 22},
      {{1582, 10, 15, 1, 0, 0, 0}, 0, 1582, 10, 4, 22},
      // 29 February 1500 exists only in the Julian calendar: the chart
      // moves to the proxy year with 1500 as its astronomical year.
      {{1500, 3, 1, 1, 0, 0, 0}, 0, 1500, 2, 29, 22},
  };
  for (const Caso& c : casos) {
    const std::int32_t id = Crear(c.local, kModoHoraMediaLocal, este.LocID, c.anioAC);
    chart::TCartaData carta;
    std::string mensaje;
    ASSERT_TRUE(CargarCartaDeArchivo(id, archivo, carta, mensaje)) << mensaje;
    const base::FechaHora ut = base::DecodificarFechaHora(carta.TiempoUniversal);
    const std::int32_t ac = carta.AnioAstronomico;
    const std::int32_t anio = ac != 0 ? ac + (ut.anio - base::kAnioFechaSustituta) : ut.anio;
    EXPECT_EQ(anio, c.anio) << c.anioAC;
    EXPECT_EQ(ut.mes, c.mes) << c.anioAC << " " << c.local.anio;
    EXPECT_EQ(ut.dia, c.dia) << c.anioAC << " " << c.local.anio;
    EXPECT_EQ(ut.hora, c.hora);
    // Three hours exactly before the civil instant, on the Julian-day scale.
    EXPECT_NEAR(static_cast<double>(base::DiaJulianoDeFechaHora(carta.TiempoUniversal, ac)),
                static_cast<double>(base::DiaJulianoDeFechaHora(*base::CodificarFechaHora(c.local), c.anioAC)) -
                    0.125,
                1e-9);
  }
}

TEST_F(CargarCarta, LugarDisparatadoOFechaFueraDeRangoSeRechazan) {
  // Place lines edited by hand, as the program would never write them.
  struct Caso {
    const char* lat;
    const char* lon;
  };
  const Caso casos[] = {{"95", "0"}, {"1e300", "0"}, {"-90.5", "0"}, {"nan", "0"}, {"10", "1e300"}, {"10", "-181"}, {"10", "inf"}};
  int locId = 100;
  for (const Caso& c : casos) {
    {
      std::ofstream f(archivo, std::ios::binary | std::ios::app);
      f << pruebas::Linea({"L", std::to_string(locId), "Lugar roto", "0", "0", "1", c.lat, c.lon}, true) << "\r\n";
    }
    const std::int32_t id = Crear({1990, 6, 1, 12, 0, 0, 0}, kModoHoraLocal, locId++);
    chart::TCartaData carta;
    std::string mensaje;
    EXPECT_FALSE(CargarCartaDeArchivo(id, archivo, carta, mensaje)) << c.lat << " " << c.lon;
    // The place line is refused on reading, with its line and id.
    EXPECT_NE(mensaje.find("(lugar " + std::to_string(locId - 1) + ")"), std::string::npos) << mensaje;
  }
  chart::TCartaData carta;
  std::string mensaje;
  const std::int32_t antigua = Crear({2000, 6, 1, 12, 0, 0, 0}, kModoHoraUniversal, lugarId, -20000);
  EXPECT_FALSE(CargarCartaDeArchivo(antigua, archivo, carta, mensaje));
  EXPECT_NE(mensaje.find("fuera del rango permitido"), std::string::npos) << mensaje;
  const std::int32_t limite = Crear({2000, 6, 1, 12, 0, 0, 0}, kModoHoraUniversal, lugarId, -9998);
  EXPECT_TRUE(CargarCartaDeArchivo(limite, archivo, carta, mensaje)) << mensaje;
}

TEST_F(CargarCarta, MensajesDeError) {
  chart::TCartaData carta;
  std::string mensaje;
  // Each cause named with the file readers' own words: a missing file, a
  // file that is no data file, an id the file lacks.
  {
    std::ofstream binario(carpeta / "binario.clm", std::ios::binary);
    binario << std::string("\x7f" "ELF\0\0\x01", 7);
  }
  struct Causa {
    std::filesystem::path archivo;
    std::int32_t id;
    std::string mensaje;
  };
  const Causa causas[] = {
      {carpeta / "no_existe.clm", 1, "El archivo de datos no existe: " + (carpeta / "no_existe.clm").string() + "."},
      {carpeta / "binario.clm", 1,
       "El archivo " + (carpeta / "binario.clm").string() + " no es un archivo de datos: contiene bytes binarios."},
      {archivo, 99, "No existe la carta con id 99 en el archivo de datos."},
  };
  for (const Causa& c : causas) {
    EXPECT_FALSE(CargarCartaDeArchivo(c.id, c.archivo, carta, mensaje));
    EXPECT_EQ(mensaje, c.mensaje);
  }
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
}

TEST_F(CargarCarta, LugarEnElPoloSeRechaza) {
  // A place at a pole has no eastern horizon: no Ascendant, no houses. It
  // is refused when entered, and a file written elsewhere that has one
  // cannot cast a chart there.
  TAgeLocation polo{0, "Polo Norte", "Argentina", 90, 0, 0, ""};
  EXPECT_FALSE(AddPlace(archivo, polo));
  LecturaDatos lectura = LeerArchivoDatos(archivo);
  ASSERT_TRUE(lectura.ok);
  lectura.lineas.insert(lectura.lineas.begin() + 2,
                        pruebas::Linea({"L", "9", "Polo Norte", "1", "0", "0", "90", "0", ""}, true));
  ASSERT_TRUE(SaveDataFile(archivo, lectura.lineas));
  polo.LocID = 9;
  const std::int32_t id = Crear({1990, 1, 1, 0, 0, 0, 0}, kModoHoraUniversal, polo.LocID);
  chart::TCartaData carta;
  std::string mensaje;
  EXPECT_FALSE(CargarCartaDeArchivo(id, archivo, carta, mensaje));
  EXPECT_NE(mensaje.find("polos"), std::string::npos) << mensaje;
  EXPECT_EQ(carta.Latitud, 0);
}

}  // namespace
}  // namespace caelumetra::database
