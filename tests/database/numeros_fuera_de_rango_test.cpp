// Numbers read from a data file that no chart can use: each refuses its
// chart with a message naming the line, and the other charts still read.

#include <gtest/gtest.h>

#include "database/archivo_datos.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/estado_panel_suceso.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/database/ayuda_datos.h"

namespace caelumetra::database {
namespace {

using caelumetra::pruebas::CarpetaTemporal;
using pruebas::Archivo;
using pruebas::Linea;

// A chart line of 15 fields: place, birth day count, events, astronomical year.
std::string LineaCarta(const char* id, const char* nombre, const char* lugar, const std::string& sucesos,
                       const char* anio) {
  return Linea({"I", id, nombre, "Prueba", lugar, "1", "1", "30000,5", "0", "1", "", "", "", sucesos, anio});
}

std::string SucesoConEstado(const TSucesoPanelState& e) {
  const std::string ef = "\xEA";
  return ef + "Viaje" + ef + "-1" + ef + "2" + ef + "1" + ef + "30000" + ef + TextoDeEstado(e) + ef + "\xDF";
}

TSucesoPanelState EstadoDoceHoras(int hora) {
  TSucesoPanelState e;
  e.Fecha = "01.02.1982";
  e.Modo24 = false;
  e.PM = true;
  e.Hora = hora;
  e.Pais = "Chile";
  return e;
}

TEST(NumerosFueraDeRango, CadaCartaDanadaSeRechazaNombrandoSuLinea) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta.Escribir(
      "danado.age",
      Archivo({Linea({"P", "1", "Chile"}, true),
               Linea({"L", "1", "Santiago", "1", "0", "-4", "-33,45", "70,67", ""}),
               Linea({"L", "2", "Lejos", "1", "0", "1E308", "0", "0", ""}),
               Linea({"L", "3", "Mas lejos", "1", "0", "2200000000", "0", "0", ""}),
               Linea({"L", "4", "Polo", "1", "0", "1", "95", "0", ""}),
               LineaCarta("1", "Sana", "1", SucesoConEstado(EstadoDoceHoras(11)), ""),
               LineaCarta("2", "AnioMinimo", "1", "", "-2147483648"),
               LineaCarta("3", "ZonaEnorme", "2", "", ""),
               LineaCarta("4", "ZonaGrande", "3", "", ""),
               LineaCarta("5", "HoraEnorme", "1", SucesoConEstado(EstadoDoceHoras(2147483647)), ""),
               LineaCarta("6", "LatitudMala", "4", "", "")}));
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(ruta, lugares).ok);
  EXPECT_EQ(lugares.Count(), 1);  // only the place whose numbers are usable

  struct Caso {
    std::int32_t id;
    const char* linea;
    const char* motivo;
  };
  const Caso casos[] = {
      {2, "línea 7", "-2147483648"},
      {3, "Línea 3 del archivo de datos (lugar 2)", "zona horaria"},
      {4, "Línea 4 del archivo de datos (lugar 3)", "zona horaria"},
      {6, "Línea 5 del archivo de datos (lugar 4)", "latitud"},
  };
  for (const Caso& c : casos) {
    TPersona p;
    const ResultadoDatos r = ReadChart(ruta, c.id, lugares, p);
    EXPECT_FALSE(r.ok) << c.id;
    EXPECT_NE(r.mensaje.find(c.linea), std::string::npos) << r.mensaje;
    EXPECT_NE(r.mensaje.find(c.motivo), std::string::npos) << r.mensaje;
    chart::TCartaData carta;
    std::string mensaje;
    EXPECT_FALSE(CargarCartaDeArchivo(c.id, ruta, carta, mensaje));
    EXPECT_EQ(mensaje, r.mensaje);
  }
  // A damaged event does not make its chart unreadable: it is reported,
  // naming the line, and kept for the user to delete.
  TPersona conSucesoDanado;
  const LecturaPersona leida = LeerPersona(LeerArchivoDatos(ruta).lineas, 5, lugares, conSucesoDanado);
  ASSERT_TRUE(leida.ok) << leida.mensaje;
  ASSERT_EQ(leida.avisos.size(), 1u);
  EXPECT_NE(leida.avisos[0].find("línea 10"), std::string::npos) << leida.avisos[0];
  EXPECT_NE(leida.avisos[0].find("la hora 2147483647 está fuera de 0 a 12"), std::string::npos) << leida.avisos[0];
  EXPECT_EQ(conSucesoDanado.Sucesos.size(), 1u);
  // The sound chart reads, and every chart is still listed.
  TPersona sana;
  ASSERT_TRUE(ReadChart(ruta, 1, lugares, sana).ok);
  EXPECT_EQ(sana.TZGra, -4);
  std::vector<EntradaListaCartas> lista;
  ASSERT_TRUE(ListCharts(ruta, "", lista).ok);
  EXPECT_EQ(lista.size(), 6u);
}

TEST(NumerosFueraDeRango, UnAnioAntiguoSeGuardaSoloDentroDelIntervalo) {
  TPersona p;
  EXPECT_TRUE(FijarNacimiento(p, {-999999, 5, 10, 12, 0, 0, 0}).ok);
  const auto r = FijarNacimiento(p, {-1000000, 5, 10, 12, 0, 0, 0});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("-999999"), std::string::npos);
}

// A state without country or place, stored through the chart operations,
// reads back with its coordinates.
TEST(NumerosFueraDeRango, SucesoSinPaisNiLugarIdaYVueltaPorElArchivo) {
  CarpetaTemporal carpeta;
  const auto ruta = carpeta / "sucesos.clm";
  ASSERT_TRUE(CrearArchivoDatos(ruta).ok);
  TPersona p;
  p.Nombre = "Ana";
  const auto creada = CreateChart(ruta, p);
  ASSERT_TRUE(creada.ok);
  TSucesoPanelState e = EstadoDoceHoras(3);
  e.Pais = "";
  e.LatDeg = 33;
  e.LatS = true;
  e.LonDeg = 70;
  e.TZGra = -4;
  TPersonaEvent s;
  s.Suceso = "Viaje";
  s.Tipo = 2;
  s.Marca = 1;
  s.FechaHora = 30000;
  s.Estado = TextoDeEstado(e);
  p.Sucesos.push_back(s);
  ASSERT_TRUE(UpdateChart(ruta, creada.id, p).ok);
  TAgeLocationList lugares;
  TPersona leida;
  ASSERT_TRUE(ReadChart(ruta, creada.id, lugares, leida).ok);
  ASSERT_EQ(leida.Sucesos.size(), 1u);
  TSucesoPanelState estado;
  ASSERT_TRUE(LeerEstado(leida.Sucesos[0].Estado, estado));
  EXPECT_EQ(estado.LatDeg, 33);
  EXPECT_TRUE(estado.LatS);
  EXPECT_EQ(estado.LonDeg, 70);
  EXPECT_EQ(estado.TZGra, -4);
  EXPECT_EQ(HoraDelDia(estado), 15);
}

}  // namespace
}  // namespace caelumetra::database
