/*
 * Tests the chart, country and place records of the data file through the database functions. Each
 * test writes a fixture file into a temporary folder, calls CreateChart, ReadChart, UpdateChart,
 * ListCharts or a place or country function, and then checks what is read back or the raw line on
 * disk. Chart lines are 'I' lines with their id in field 1 and their birth place id in field 4.
 * Place ('L') lines name a country ('P') line by its id. Text is written in the file's single-byte
 * encoding and read back as UTF-8, as "Espa\xF1a" becoming "España" shows. Dates are day counts
 * with a comma decimal.
 */
#include "database/cartas.h"

#include <gtest/gtest.h>

#include "database/campo_sucesos.h"
#include "database/estado_panel_suceso.h"
#include "database/linea_datos.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "database/paises.h"
#include "tests/comun/carpeta_temporal.h"
#include "tests/database/ayuda_datos.h"

namespace caelumetra::database {
namespace {

using caelumetra::pruebas::CarpetaTemporal;
using pruebas::Archivo;
using pruebas::Linea;

// One country, one place and no charts yet.
const std::string kBase = Archivo({Linea({"A", "1", "Caelumetra", "1.0"}, true), Linea({"P", "1", "Espa\xF1" "a"}, true),
                                   Linea({"L", "1", "M\xE1laga", "1", "0", "1", "36,72", "4,42", ""})});

// Each test gets its own temporary folder, so files written by one test never reach another.
class Cartas : public ::testing::Test {
 protected:
  std::filesystem::path Base() { return carpeta.Escribir("datos.clm", kBase); }

  // Loads the place list that ReadChart needs to resolve a chart's place and country names; a
  // failed load is reported as a test failure and the list is still returned.
  TAgeLocationList Lugares(const std::filesystem::path& ruta) {
    TAgeLocationList l;
    EXPECT_TRUE(LoadPlaces(ruta, l).ok);
    return l;
  }

  // Scans the file as stored for the 'I' line whose id field matches; an empty vector means no
  // such line, which makes later index checks fail instead of reading past the end.
  std::vector<std::string> LineaDeCarta(std::int32_t id) {
    for (const auto& l : DividirLineas(carpeta.Leer("datos.clm"))) {
      const auto campos = CamposDeLinea(l);
      if (EsLineaDeTipo(l, 'I') && campos[1] == std::to_string(id)) return campos;
    }
    return {};
  }

  CarpetaTemporal carpeta;
};

// A chart with one event. The event's FechaHora is a day count on the same scale as the birth
// date.
TPersona Picasso() {
  TPersona p;
  p.Nombre = "Pablo";
  p.Apellidos = "Ruiz Picasso";
  p.Sexo = 1;
  p.LocID = 1;
  EXPECT_TRUE(FijarNacimiento(p, {1881, 10, 25, 23, 15, 0, 0}).ok);
  TPersonaEvent boda;
  boda.Suceso = "Boda con Olga Khokhlova";
  boda.LocID = 1;
  boda.Tipo = 1;
  boda.Marca = 1;
  boda.FechaHora = 6766.5;
  p.Sucesos.push_back(boda);
  return p;
}

TEST_F(Cartas, CrearYLeerDevuelvenLosMismosCampos) {
  const auto ruta = Base();
  const TPersona p = Picasso();
  const auto r = CreateChart(ruta, p);
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(r.id, 1);
  TPersona leida;
  ASSERT_TRUE(ReadChart(ruta, 1, Lugares(ruta), leida).ok);
  EXPECT_EQ(leida.Nombre, p.Nombre);
  EXPECT_EQ(leida.Apellidos, p.Apellidos);
  EXPECT_EQ(leida.Fecha, p.Fecha);
  EXPECT_EQ(leida.Hora, p.Hora);
  EXPECT_EQ(leida.ModoHora, kModoHoraLocal);
  EXPECT_EQ(leida.Lugar, "Málaga");
  EXPECT_EQ(leida.Pais, "España");
  EXPECT_EQ(leida.TZGra, 1);
  ASSERT_EQ(leida.Sucesos.size(), 1u);
  EXPECT_EQ(leida.Sucesos[0].Suceso, "Boda con Olga Khokhlova");
  EXPECT_EQ(leida.Sucesos[0].FechaHora, 6766.5);

  // The written line: 15 fields, the legacy placeholder and its copy, "ß" in 12.
  const auto campos = LineaDeCarta(1);
  // Fields 5 and 6 hold "1" here, the values the modification test later shows are kept when
  // UpdateChart rewrites a line.
  ASSERT_EQ(campos.size(), 14u);  // the empty field 14 at the end is not counted on reading
  EXPECT_EQ(campos[5], "1");
  EXPECT_EQ(campos[6], "1");
  EXPECT_EQ(campos[10], "\xDF-1\xDF\xDF\xDF\xDF\xDF\xDF" "0\xDF\xDF");
  EXPECT_EQ(campos[11], campos[10]);
  EXPECT_EQ(campos[12], "\xDF");
}

TEST_F(Cartas, FechasAntesDe1899YAntesDelAnio1) {
  const auto ruta = Base();
  TPersona p;
  p.LocID = 1;
  ASSERT_TRUE(FijarNacimiento(p, {1899, 12, 29, 6, 0, 0, 0}).ok);
  ASSERT_TRUE(CreateChart(ruta, p).ok);
  // A negative day count keeps a forward fraction: 29 Dec 1899 06:00 is day -1 plus 0.25 of a day,
  // stored as "-1,25", not as -0.75.
  EXPECT_EQ(LineaDeCarta(1)[7], "-1,25");
  TPersona leida;
  ASSERT_TRUE(ReadChart(ruta, 1, Lugares(ruta), leida).ok);
  EXPECT_EQ(leida.Fecha, -1.0);
  EXPECT_EQ(leida.Hora, 0.25);

  // 384 BC, 10 May at noon: year apart, the day count of 10 May 2000 12:00
  // (36656 days after 30 Dec 1899, counted with Python's datetime).
  ASSERT_TRUE(FijarNacimiento(p, {-383, 5, 10, 12, 0, 0, 0}).ok);
  ASSERT_TRUE(CreateChart(ruta, p).ok);
  const auto campos = LineaDeCarta(2);
  ASSERT_EQ(campos.size(), 15u);
  EXPECT_EQ(campos[7], "36656,5");
  EXPECT_EQ(campos[14], "-383");
  ASSERT_TRUE(ReadChart(ruta, 2, Lugares(ruta), leida).ok);
  EXPECT_EQ(leida.AnioAC, -383);
  EXPECT_EQ(NacimientoDePersona(leida).anio, -383);
  EXPECT_EQ(NacimientoDePersona(leida).mes, 5);
}

TEST_F(Cartas, ModificarConservaLosCamposAjenosYMigraLosSucesosAntiguos) {
  const std::string otraCarta = Linea({"I", "4", "Otra", "Persona", "1", "1", "1", "100", "0", "0"});
  // Legacy events are records separated by \x01 within one record and \x02 between records: date,
  // place id, text; the second record has only date and text.
  const std::string legado = std::string("6766,5\x01" "1\x01" "BODA CON OLGA KHOKHLOVA\x02" "7000\x01" "Exposicion");
  const std::string boda = "\xEA" "Boda con Olga Khokhlova\xEA-1\xEA" "1\xEA" "1\xEA" "6766,5\xEA" "0\xEA\xDF";
  // Fields 11, 15 and 16 are unknown to the event code and must come back unchanged after the
  // update.
  const std::string carta = Linea({"I", "9", "Pablo", "Picasso", "1", "7", "8", "-6640,03125", "0", "1", legado,
                                   "once", "", boda, "", "quince", "dieciseis"});
  const auto ruta = carpeta.Escribir("datos.clm", kBase + Archivo({otraCarta, carta}));

  TPersona p;
  ASSERT_TRUE(ReadChart(ruta, 9, Lugares(ruta), p).ok);
  // The legacy wedding is the same event (other case, same moment) and gives it its place.
  ASSERT_EQ(p.Sucesos.size(), 2u);
  // The modern wedding event has place -1; merging with the legacy record, which has the same date
  // and differs only in case, gives it place 1.
  EXPECT_EQ(p.Sucesos[0].LocID, 1);
  EXPECT_EQ(p.Sucesos[1].Suceso, "Exposicion");
  // The legacy record without a place part gets type 0.
  EXPECT_EQ(p.Sucesos[1].Tipo, 0);
  p.Nombre = "Pablo Diego";
  ASSERT_TRUE(UpdateChart(ruta, 9, p).ok);

  const auto campos = LineaDeCarta(9);
  ASSERT_EQ(campos.size(), 17u);
  EXPECT_EQ(campos[2], "Pablo Diego");
  EXPECT_EQ(campos[5], "7");
  EXPECT_EQ(campos[6], "8");
  EXPECT_EQ(campos[7], "-6640,03125");
  EXPECT_EQ(campos[10], "");  // legacy events migrated
  EXPECT_EQ(campos[11], "once");
  EXPECT_EQ(campos[15], "quince");
  EXPECT_EQ(campos[16], "dieciseis");
  // Both events now live in field 13, the legacy one no longer duplicated.
  EXPECT_EQ(ParseEvents(campos[13]).size(), 2u);
  EXPECT_NE(carpeta.Leer("datos.clm").find(otraCarta + "\r\n"), std::string::npos);
}

TEST_F(Cartas, LosSucesosDelCampo12SeLeenCuandoEl13EstaVacio) {
  TSucesoPanelState estado;
  estado.Fecha = "01.06.1918";
  estado.Pais = "Rusia";
  // Event values are separated by "ê" and the event ends with "ß": text, place id, type, a further
  // flag, date, and the saved panel state.
  const std::string boda = "\xEA" "Boda\xEA" "12\xEA" "2\xEA" "1\xEA" "6727,5\xEA" + TextoDeEstado(estado) + "\xEA\xDF";
  const auto ruta = carpeta.Escribir(
      "datos.clm", kBase + Archivo({Linea({"I", "5", "Olga", "K", "1", "1", "1", "0", "0", "0", "", "", boda, "  "})}));
  TPersona p;
  ASSERT_TRUE(ReadChart(ruta, 5, Lugares(ruta), p).ok);
  ASSERT_EQ(p.Sucesos.size(), 1u);
  EXPECT_EQ(p.Sucesos[0].Suceso, "Boda");
  EXPECT_EQ(p.Sucesos[0].LocID, 12);
  EXPECT_EQ(p.Sucesos[0].Tipo, 2);
  TSucesoPanelState leido;
  EXPECT_TRUE(LeerEstado(p.Sucesos[0].Estado, leido));
  EXPECT_EQ(leido.Pais, "Rusia");
  EXPECT_FALSE(p.HasBirthData());
}

TEST_F(Cartas, LasCargasAntiguasYActualesSobrevivenAUnaModificacion) {
  TSucesoPanelState estado;
  estado.Fecha = "09.11.1922";
  estado.Pais = "Suecia";
  estado.Lugar = "Estocolmo";
  // A legacy payload: a marker, then lines joined by \x1F, each with control bytes inside that
  // must survive untouched.
  std::string antigua = "E1\x1F" + TextoDeEstado(estado);
  // Its stored-chart lines may hold control bytes; only the ends of a field are trimmed.
  for (int i = 0; i < 48; ++i) antigua += "\x1F" "linea \x01\x02 " + std::to_string(i);
  const std::string sucesos = "\xEA" "Nobel\xEA-1\xEA" "2\xEA" "1\xEA" "8349,5\xEA" + antigua + "\xEA\xDF" + "\xEA" "Viaje\xEA-1\xEA" "2\xEA" "1\xEA" "8400\xEA" + TextoDeEstado(estado) + "\xEA\xDF";
  const auto ruta = carpeta.Escribir(
      "datos.clm", kBase + Archivo({Linea({"I", "1", "Albert", "Einstein", "1", "1", "1", "-7595,5208333333333", "0",
                                           "1", "", "", "\xDF", sucesos})}));
  TPersona p;
  ASSERT_TRUE(ReadChart(ruta, 1, Lugares(ruta), p).ok);
  ASSERT_EQ(p.Sucesos.size(), 2u);
  TSucesoPanelState leido;
  ASSERT_TRUE(LeerEstado(p.Sucesos[0].Estado, leido));
  EXPECT_EQ(leido.Lugar, "Estocolmo");
  ASSERT_TRUE(UpdateChart(ruta, 1, p).ok);
  const auto campos = LineaDeCarta(1);
  // The update rewrites the events from the read records, so this comparison proves no byte of
  // either payload was lost or re-escaped.
  EXPECT_EQ(campos[13], sucesos);  // both payloads byte for byte
  // 0,5208333 of a day is 12.5 hours, that is 12:30; writing to millisecond precision drops the
  // last digit.
  EXPECT_EQ(campos[7], "-7595,520833333333");  // 15 Mar 1879 12:30, re-encoded to the millisecond
}

TEST_F(Cartas, NombresQueElArchivoNoPuedeGuardarSeRechazan) {
  const auto ruta = Base();
  TPersona p = Picasso();
  ASSERT_TRUE(CreateChart(ruta, p).ok);
  const std::string antes = carpeta.Leer("datos.clm");
  struct Caso {
    std::string nombre;
    std::string apellidos;
    const char* motivo;
    const char* frase;  // the field named, the verb agreeing with it
  };
  // Each name is refused for one reason: it holds the field separator, characters outside
  // Windows-1252, a line break, or a NUL.
  const Caso casos[] = {
      {"Jean-Loïc", "Câmara", "separador", "Los apellidos \"Câmara\" no se pueden guardar"},  // "â" separates fields
      {"Иван", "Петров", "Windows-1252", "El nombre \"Иван\" no se puede guardar"},
      {"Νίκος", "K", "Windows-1252", "El nombre \"Νίκος\" no se puede guardar"},
      {"Ana", "Петров", "Windows-1252", "Los apellidos \"Петров\" no se pueden guardar"},
      {"Ana\nMaría", "Ruiz", "salto de línea", "El nombre"},
      {std::string("An\0a", 4), "Ruiz", "nulo", "El nombre"},
  };
  for (const auto& c : casos) {
    TPersona mala = p;
    mala.Nombre = c.nombre;
    mala.Apellidos = c.apellidos;
    const auto creada = CreateChart(ruta, mala);
    EXPECT_FALSE(creada.ok) << c.nombre;
    EXPECT_NE(creada.mensaje.find(c.motivo), std::string::npos) << creada.mensaje;
    // rfind with position 0 checks that the message starts with the phrase, so the field's name
    // and its verb come first.
    EXPECT_EQ(creada.mensaje.rfind(c.frase, 0), 0u) << creada.mensaje;
    EXPECT_FALSE(UpdateChart(ruta, 1, mala).ok) << c.nombre;
  }
  // Neither a refused create nor a refused update may change the file.
  EXPECT_EQ(carpeta.Leer("datos.clm"), antes);
  // "ß" and "ê" are separators of the event field only: names keep them.
  p.Apellidos = "Weiß Crêpe";
  ASSERT_TRUE(UpdateChart(ruta, 1, p).ok);
  TPersona leida;
  ASSERT_TRUE(ReadChart(ruta, 1, Lugares(ruta), leida).ok);
  EXPECT_EQ(leida.Apellidos, "Weiß Crêpe");
}

TEST_F(Cartas, ListaOrdenadaYBusqueda) {
  // Lines with ids 3 and 12 have an empty or blank name, so the list names them by id.
  const auto ruta = carpeta.Escribir(
      "datos.clm", kBase + Archivo({Linea({"I", "3", "", "", "1", "1", "1", "0", "0", "0"}),
                                    Linea({"I", "12", " ", "", "1", "1", "1", "0", "0", "0"}),
                                    Linea({"I", "4", "Mariana", "L\xF3pez", "1"}),
                                    Linea({"I", "5", "ANA", "", "1"}),
                                    Linea({"I", "6", "A\xF1" "adir", "Nombre"}),
                                    Linea({"I", "7", "\xC1lvaro", "Zu\xF1iga"}),
                                    Linea({"I", "8", "Alvaro", "Zubiri"}),
                                    Linea({"I", "9", "Tres"}),  // too few fields to be listed
                                    Linea({"I", "x", "Sin", "Id"})}));
  std::vector<EntradaListaCartas> lista;
  ASSERT_TRUE(ListCharts(ruta, "", lista).ok);
  std::vector<std::string> nombres;
  for (const auto& e : lista) nombres.push_back(e.Nombre);
  // Accents sort with their letter, Ñ after N, case ignored; ids as text.
  EXPECT_EQ(nombres, (std::vector<std::string>{"Alvaro Zubiri", "Álvaro Zuñiga", "ANA", "Añadir Nombre",
                                                "Mariana López", "Persona #12", "Persona #3"}));
  // The query is trimmed; "ana" matches "ANA" and "Mariana López" but not "Añadir", since "ñ" is
  // not "n".
  ASSERT_TRUE(ListCharts(ruta, " ana ", lista).ok);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].Id, 5);
  EXPECT_EQ(lista[1].Id, 4);
  ASSERT_TRUE(ListCharts(ruta, "zuñ", lista).ok);  // case ignored, accents not
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].Id, 7);
}

// A new id is one more than the highest id present, so deleting the last chart frees its id.
TEST_F(Cartas, BorrarLaUltimaDevuelveSuIdALaSiguiente) {
  const auto ruta = Base();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(CreateChart(ruta, Picasso()).ok);
  ASSERT_TRUE(DeleteChart(ruta, 3).ok);
  EXPECT_FALSE(DeleteChart(ruta, 3).ok);
  const auto r = CreateChart(ruta, Picasso());
  EXPECT_EQ(r.id, 3);
  ASSERT_TRUE(DeleteChart(ruta, 2).ok);
  // After deleting 2 the highest remaining id is 3, so the new chart gets 4 and the gap stays.
  EXPECT_EQ(CreateChart(ruta, Picasso()).id, 4);  // ids are never renumbered
}

TEST_F(Cartas, LaNuevaCartaSigueALaUltimaYTomaLosCamposDeLaMasLarga) {
  const auto ruta = carpeta.Escribir(
      "datos.age", kBase + Archivo({Linea({"I", "1", "A", "B", "1", "1", "1", "0", "0", "0", "", "", "", "", "", "",
                                           "", "", "x"}),
                                    "; nota final"}));
  // The new chart line goes right after the last chart line, before the trailing comment line.
  ASSERT_TRUE(CreateChart(ruta, Picasso()).ok);
  const auto lineas = DividirLineas(carpeta.Leer("datos.age"));
  ASSERT_EQ(lineas.size(), 6u);
  EXPECT_EQ(lineas[5], "; nota final");
  // 19 fields like the template; the empty last ones are written, not read back.
  EXPECT_EQ(std::count(lineas[4].begin(), lineas[4].end(), '\xE2'), 18);
}

TEST_F(Cartas, PaisesYLugaresDeLaFormaEscrita) {
  const auto ruta = carpeta.Escribir("datos.clm", kBase + Archivo({Linea({"I", "1", "A", "B", "1"})}));
  // The country name is trimmed before it is stored.
  ASSERT_TRUE(AddCountry(ruta, "  Argentina ").ok);
  TAgeLocation lugar;
  lugar.Lugar = "Córdoba";
  lugar.Pais = "ARGENTINA";
  lugar.Lat = -31.4167;
  lugar.Lon = 64.1833;
  lugar.TZ = -3;
  // The country is matched without regard to case, so "ARGENTINA" finds country 2.
  const auto r = AddPlace(ruta, lugar);
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(lugar.LocID, 2);
  const auto lineas = DividirLineas(carpeta.Leer("datos.clm"));
  // The new country line is placed after the existing country line, and the new place line after
  // the existing place line.
  EXPECT_EQ(lineas[2], Linea({"P", "2", "Argentina"}, true));
  EXPECT_EQ(CamposDeLinea(lineas[2]).size(), 3u);
  EXPECT_EQ(lineas[4], Linea({"L", "2", "C\xF3rdoba", "2", "0", "-3", "-31,4167", "64,1833", ""}, true));
  EXPECT_EQ(CamposDeLinea(lineas[4]).size(), 9u);
  EXPECT_EQ(FindCountryId(ruta, "argentina"), 2);
  // Country look-up also ignores case for accented letters: "ESPAÑA" finds "España".
  EXPECT_EQ(FindCountryId(ruta, "ESPAÑA"), 1);
  EXPECT_EQ(FindCountryId(ruta, "Chile"), -1);

  lugar.Pais = "Chile";
  EXPECT_FALSE(AddPlace(ruta, lugar).ok);  // the country must exist
  lugar.Pais = "Argentina";
  lugar.Lat = 91;
  EXPECT_FALSE(AddPlace(ruta, lugar).ok);
  lugar.Lat = -31.4167;
  lugar.Lugar = "Villa Cârlos Paz";
  // "â" is the field separator, so a name holding it is refused.
  EXPECT_FALSE(AddPlace(ruta, lugar).ok);
  EXPECT_FALSE(AddCountry(ruta, "   ").ok);
  EXPECT_FALSE(AddCountry(ruta, "Rumânia").ok);

  lugar.Lugar = "Córdoba Capital";
  ASSERT_TRUE(UpdatePlace(ruta, lugar).ok);
  EXPECT_EQ(CamposDeLinea(DividirLineas(carpeta.Leer("datos.clm"))[4])[2], "C\xF3rdoba Capital");
  ASSERT_TRUE(RenameCountry(ruta, 2, "República Argentina").ok);
  TAgeLocationList lugares;
  ASSERT_TRUE(LoadPlaces(ruta, lugares).ok);
  // Get takes a position in the list, not a place id: position 1 is Córdoba, whose country name
  // now comes from the renamed line.
  EXPECT_EQ(lugares.Get(1).Pais, "República Argentina");
  EXPECT_EQ(lugares.Get(7).LocID, 0);  // out of range: an empty record
}

TEST_F(Cartas, UnLugarPrimeroAntesDeLasCartas) {
  const auto ruta = carpeta.Escribir(
      "datos.age", Archivo({Linea({"P", "1", "Chile"}, true), "; x", Linea({"I", "1", "A", "B", "-1"}),
                            Linea({"I", "2", "C", "D", "-1"})}));
  TAgeLocation lugar;
  lugar.Lugar = "Valparaíso";
  lugar.Pais = "Chile";
  ASSERT_TRUE(AddPlace(ruta, lugar).ok);
  // The first place line lands after the country and comment lines and before the first chart
  // line.
  EXPECT_TRUE(EsLineaDeTipo(DividirLineas(carpeta.Leer("datos.age"))[2], 'L'));
}

TEST_F(Cartas, NoSeBorraLoQueSeUsa) {
  // An event at place 3 in the current event format.
  const std::string sucesoEn3 = "\xEA" "Viaje\xEA" "3\xEA" "1\xEA" "1\xEA" "100\xEA" "0\xEA\xDF";
  const auto ruta = carpeta.Escribir(
      "datos.clm",
      Archivo({Linea({"P", "1", "Chile"}, true), Linea({"P", "2", "Peru"}, true),
               Linea({"L", "1", "Santiago", "1", "0", "-4", "-33,45", "70,67", ""}),
               Linea({"L", "2", "Lima", "2", "0", "-5", "-12,05", "77,04", ""}),
               Linea({"L", "3", "Cusco", "2", "0", "-5", "-13,52", "71,97", ""}),
               Linea({"L", "4", "Arica", "1", "0", "-4", "-18,48", "70,31", ""}),
               Linea({"L", "5", "Puno", "2", "0", "-5", "-15,84", "70,02", ""}),
               Linea({"I", "1", "Pablo", "Neruda", "1", "1", "1", "0", "0", "1"}),
               Linea({"I", "2", "", "", "-1", "1", "1", "0", "0", "1", "", "", "", sucesoEn3}),
               Linea({"i", "3", "Vieja", "Carta", "-1", "1", "1", "0", "0", "1", std::string("100\x01" "4\x01x")}),
               Linea({"I", "4", "Previa", "", "-1", "1", "1", "0", "0", "1", "", "", sucesoEn3 + "\xEA"})}));
  const std::string antes = carpeta.Leer("datos.clm");
  std::vector<std::string> usan;
  ASSERT_TRUE(ChartsUsingPlace(ruta, 1, usan).ok);
  EXPECT_EQ(usan, (std::vector<std::string>{"Pablo Neruda"}));
  ASSERT_TRUE(ChartsUsingPlace(ruta, 3, usan).ok);
  // A chart without a name is reported as "Carta #" plus its id.
  EXPECT_EQ(usan, (std::vector<std::string>{"Carta #2", "Previa"}));
  ASSERT_TRUE(ChartsUsingPlace(ruta, 4, usan).ok);
  EXPECT_EQ(usan, (std::vector<std::string>{"Vieja Carta"}));  // a lower-case legacy chart line
  for (int id : {1, 3, 4}) {
    const auto r = DeletePlace(ruta, id);
    EXPECT_FALSE(r.ok) << id;
    EXPECT_NE(r.mensaje.find("No se puede borrar el lugar"), std::string::npos);
  }
  // Country 2 still has places 2, 3 and 5.
  const auto pais = DeleteCountry(ruta, 2);
  EXPECT_FALSE(pais.ok);
  EXPECT_EQ(pais.mensaje, "No se puede borrar el país porque hay lugares geográficos de ese país.");
  // Every refused deletion leaves the file byte for byte as it was.
  EXPECT_EQ(carpeta.Leer("datos.clm"), antes);

  ASSERT_TRUE(DeletePlace(ruta, 5).ok);
  ASSERT_TRUE(DeletePlace(ruta, 2).ok);
  // Deleting places 5 and 2 is allowed because no chart uses them, but place 3 keeps country 2 in
  // use.
  EXPECT_FALSE(DeleteCountry(ruta, 2).ok);  // Cusco is still there
  EXPECT_FALSE(DeletePlace(ruta, 99).ok);
}

TEST_F(Cartas, LineasDeCartaCortasSeListanPeroNoSeLeen) {
  // With only 7 fields the line has no date fields to read.
  const auto ruta = carpeta.Escribir("datos.clm", kBase + Archivo({Linea({"I", "2", "Corta", "Carta", "1", "1", "1"})}));
  std::vector<EntradaListaCartas> lista;
  ASSERT_TRUE(ListCharts(ruta, "", lista).ok);
  ASSERT_EQ(lista.size(), 1u);
  TPersona p;
  const auto r = ReadChart(ruta, 2, Lugares(ruta), p);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensaje, "No existe la carta con id 2 en el archivo de datos.");
  EXPECT_FALSE(UpdateChart(ruta, 2, p).ok);
  // Deletion needs only the id, so a line that cannot be read can still be removed.
  EXPECT_TRUE(DeleteChart(ruta, 2).ok);
}

TEST_F(Cartas, ValoresPorDefectoYFueraDeRango) {
  // Field 4 is empty, so there is no place id; field 14 holds a positive year.
  const auto ruta = carpeta.Escribir(
      "datos.clm", kBase + Archivo({Linea({"I", "1", "A", "B", "", "1", "1", "", "7", "", "", "", "", "", "5"})}));
  TPersona p;
  ASSERT_TRUE(ReadChart(ruta, 1, Lugares(ruta), p).ok);
  EXPECT_EQ(p.LocID, -1);
  EXPECT_EQ(p.ModoHora, kModoHoraLocal);
  EXPECT_EQ(p.Sexo, 1);
  EXPECT_EQ(p.AnioAC, 0);  // only years <= -1 count
  EXPECT_FALSE(p.HasBirthData());
  EXPECT_EQ(p.Pais, "");
}

}  // namespace
}  // namespace caelumetra::database
