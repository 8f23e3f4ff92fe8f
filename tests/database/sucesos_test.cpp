#include "database/campo_sucesos.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "database/estado_panel_suceso.h"

namespace caelumetra::database {
namespace {

const std::string kEF = "\xEA";
const std::string kES = "\xDF";

TPersonaEvent Suceso(std::string texto, std::int32_t loc, std::int32_t tipo, std::int32_t marca, double fecha,
                     std::string estado = {}) {
  TPersonaEvent s;
  s.Suceso = std::move(texto);
  s.LocID = loc;
  s.Tipo = tipo;
  s.Marca = marca;
  s.FechaHora = fecha;
  s.Estado = std::move(estado);
  return s;
}

void ExpectIguales(const TPersonaEventList& a, const TPersonaEventList& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Suceso, b[i].Suceso);
    EXPECT_EQ(a[i].LocID, b[i].LocID);
    EXPECT_EQ(a[i].Tipo, b[i].Tipo);
    EXPECT_EQ(a[i].Marca, b[i].Marca);
    EXPECT_EQ(a[i].FechaHora, b[i].FechaHora);
    EXPECT_EQ(a[i].Estado, b[i].Estado);
  }
}

TSucesoPanelState EstadoDeEjemplo() {
  TSucesoPanelState e;
  e.Fecha = "21.06.1990";
  e.Hora = 9;
  e.Min = 5;
  e.Seg = 7;
  e.MSeg = 250;
  e.PM = true;
  e.Modo24 = false;
  e.LatDeg = 40;
  e.LatMin = 25;
  e.LatSeg = 1;
  e.LonDeg = 3;
  e.LonMin = 42;
  e.LonSeg = 9;
  e.LonE = false;
  e.TZGra = 2;
  e.TZMin = 0;
  e.Pais = "España";
  e.Lugar = "Alcalá de Henares";
  return e;
}

TEST(CampoSucesos, FormaEscrita) {
  const auto campo = FormatEvents({Suceso("Boda", 12, 1, 1, 32680.5)});
  ASSERT_TRUE(campo.ok);
  EXPECT_EQ(campo.bytes, kEF + "Boda" + kEF + "12" + kEF + "1" + kEF + "1" + kEF + "32680,5" + kEF + "0" + kEF + kES);
  EXPECT_EQ(FormatEvents({}).bytes, "");
}

TEST(CampoSucesos, IdaYVueltaConCargaYTextosLimpios) {
  const std::string estado = TextoDeEstado(EstadoDeEjemplo());
  const TPersonaEventList sucesos = {
      Suceso("Boda en Málaga", 12, 1, 1, 32680.5),
      Suceso("Viaje", -1, 2, 1, 33000.123456789, estado),
      Suceso("Título antiguo", -1, 0, 0, -7596.25),
  };
  const auto campo = FormatEvents(sucesos);
  ASSERT_TRUE(campo.ok);
  ExpectIguales(ParseEvents(campo.bytes), sucesos);
}

TEST(CampoSucesos, LosSeparadoresDelTextoPasanAEspaciosYElTextoVacioTomaTitulo) {
  // "â", "ê" and "ß" are the separators of the line, the event fields and the events.
  const auto campo = FormatEvents({Suceso("Bâle ê Weiß", 3, 1, 1, 100), Suceso("  ", 3, 0, 0, 200)});
  ASSERT_TRUE(campo.ok);
  const auto leidos = ParseEvents(campo.bytes);
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(leidos[0].Suceso, "B le   Wei");
  EXPECT_EQ(leidos[0].LocID, 3);
  EXPECT_EQ(leidos[1].Suceso, kSucesoSinTitulo);
  EXPECT_EQ(leidos[1].FechaHora, 200.0);
}

TEST(CampoSucesos, TextoQueNoCabeSeRechaza) {
  const auto cirilico = FormatEvents({Suceso("Свадьба", 3, 1, 1, 100)});
  EXPECT_FALSE(cirilico.ok);
  EXPECT_NE(cirilico.mensaje.find("Windows-1252"), std::string::npos);
  EXPECT_FALSE(FormatEvents({Suceso("Boda\r\nDivorcio", 3, 1, 1, 100)}).ok);
  TSucesoPanelState e = EstadoDeEjemplo();
  e.Lugar = "Câmara de Lobos";  // the field separator cannot live inside the chart line
  const auto carga = FormatEvents({Suceso("Viaje", -1, 2, 1, 100, TextoDeEstado(e))});
  EXPECT_FALSE(carga.ok);
  EXPECT_NE(carga.mensaje.find("separador"), std::string::npos);
}

TEST(CampoSucesos, FormaAntiguaConEseComoPieza) {
  // Six pieces and a piece holding "ß" alone, per event.
  const std::string campo = kEF + "Boda" + kEF + "5" + kEF + "1" + kEF + "1" + kEF + "100" + kEF + "0" + kEF + kES +
                            kEF + "Viaje" + kEF + "6" + kEF + "1" + kEF + "1" + kEF + "200,5" + kEF + "0" + kEF + kES;
  const auto leidos = ParseEvents(campo);
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(leidos[1].Suceso, "Viaje");
  EXPECT_EQ(leidos[1].FechaHora, 200.5);
}

TEST(CampoSucesos, FormaAntiguaConEventosSeparadosPorE) {
  // Events separated by "ê", their fields by "ß".
  const std::string campo = kES + "Boda" + kES + "5" + kES + "1" + kES + "1" + kES + "100" + kEF + "Mudanza" + kES +
                            "7" + kES + "0" + kES + "0" + kES + "150" + kEF + kES + kES + "x" + kES + "1";
  const auto leidos = ParseEvents(campo);
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(leidos[0].Suceso, "Boda");
  EXPECT_EQ(leidos[1].LocID, 7);
  EXPECT_EQ(leidos[1].FechaHora, 150.0);
}

TEST(CampoSucesos, PiezasIncompletasNoDanSucesos) {
  EXPECT_TRUE(ParseEvents(kEF + "Boda" + kEF + "5" + kEF + "1" + kEF + kES).empty());
  EXPECT_TRUE(ParseEvents("\xDF-1\xDF\xDF\xDF\xDF\xDF\xDF" "0\xDF\xDF").empty());  // a new chart's placeholder
  EXPECT_TRUE(ParseEvents("").empty());
}

TEST(SucesosAntiguos, ItemsConYSinLugar) {
  const std::string campo = std::string("100,5\x01" "7\x01" "Boda\x02" "200\x01Viaje\x02sin separador\x02");
  const auto leidos = LeerSucesosAntiguos(campo);
  ASSERT_EQ(leidos.size(), 2u);
  EXPECT_EQ(leidos[0].LocID, 7);
  EXPECT_EQ(leidos[0].Suceso, "Boda");
  EXPECT_EQ(leidos[0].FechaHora, 100.5);
  EXPECT_EQ(leidos[1].LocID, -1);
  EXPECT_EQ(leidos[1].Suceso, "Viaje");
  EXPECT_EQ(leidos[1].Tipo, 0);
}

TEST(SucesosAntiguos, LaFusionNoDuplicaYSoloCompletaElLugarQueFalta) {
  const double unMs = 1.0 / 86400000.0;
  TPersonaEventList sucesos = {Suceso("Boda", -1, 1, 1, 1000.0), Suceso("Viaje", 4, 1, 1, 2000.0)};
  FusionarSucesosAntiguos(sucesos, {Suceso("BODA", 9, 0, 0, 1000.0 + 0.4 * unMs),  // same event
                                    Suceso("viaje", 8, 0, 0, 2000.0),                // keeps its place 4
                                    Suceso("Boda", 9, 0, 0, 1000.0 + 2 * unMs),      // another moment
                                    Suceso("Boda", 9, 0, 0, 1000.0 + 2 * unMs)});    // merged just before
  ASSERT_EQ(sucesos.size(), 3u);
  EXPECT_EQ(sucesos[0].LocID, 9);
  EXPECT_EQ(sucesos[1].LocID, 4);
  EXPECT_EQ(sucesos[2].Tipo, 0);
}

TEST(EstadoPanel, IdaYVueltaYValidez) {
  TSucesoPanelState leido;
  const std::string texto = TextoDeEstado(EstadoDeEjemplo());
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\x1E'), 18);
  ASSERT_TRUE(LeerEstado(texto, leido));
  EXPECT_EQ(leido.Fecha, "21.06.1990");
  EXPECT_EQ(leido.Lugar, "Alcalá de Henares");
  EXPECT_EQ(leido.MSeg, 250);
  EXPECT_TRUE(leido.PM);
  EXPECT_FALSE(leido.Modo24);
  EXPECT_EQ(HoraDelDia(leido), 21);

  // 18 fields are enough (the place name is optional); 17 or an empty date are not.
  EXPECT_TRUE(LeerEstado(texto.substr(0, texto.rfind('\x1E')), leido));
  const std::string diecisiete = texto.substr(0, texto.rfind('\x1E', texto.rfind('\x1E') - 1));
  EXPECT_FALSE(LeerEstado(diecisiete, leido));
  EXPECT_FALSE(LeerEstado("\x1E" + texto.substr(texto.find('\x1E') + 1), leido));
}

TEST(EstadoPanel, LosSeparadoresDeNombresPasanAEspacios) {
  TSucesoPanelState e = EstadoDeEjemplo();
  e.Pais = "Weiß\x1Eland";
  e.Lugar = "Crêpe";
  TSucesoPanelState leido;
  ASSERT_TRUE(LeerEstado(TextoDeEstado(e), leido));
  EXPECT_EQ(leido.Pais, "Wei  land");
  EXPECT_EQ(leido.Lugar, "Cr pe");
}

// An event whose place has no country and no name: the payload's trailing
// separators must survive the event field's trimming, whoever built it.
TEST(EstadoPanel, SinPaisNiLugarConservaLasCoordenadasEnElCampo) {
  TSucesoPanelState e = EstadoDeEjemplo();
  e.Pais = "";
  e.Lugar = "  ";
  const std::string propio = TextoDeEstado(e);
  // The same state joined by hand, ending in its two separators.
  const std::string ejemplo = TextoDeEstado(EstadoDeEjemplo());
  std::size_t fin = 0;
  for (int i = 0; i < 17; ++i) fin = ejemplo.find('\x1E', fin) + 1;
  const std::string aMano = ejemplo.substr(0, fin) + "\x1E";
  for (const std::string& estado : {propio, aMano}) {
    const auto campo = FormatEvents({Suceso("Viaje", -1, 2, 1, 100, estado)});
    ASSERT_TRUE(campo.ok);
    const auto leidos = ParseEvents(campo.bytes);
    ASSERT_EQ(leidos.size(), 1u);
    TSucesoPanelState leido;
    ASSERT_TRUE(LeerEstado(leidos[0].Estado, leido)) << leidos[0].Estado;
    EXPECT_EQ(leido.LatDeg, 40);
    EXPECT_EQ(leido.LatSeg, 1);
    EXPECT_EQ(leido.LonMin, 42);
    EXPECT_EQ(leido.TZGra, 2);
    EXPECT_EQ(leido.Pais, "");
    EXPECT_EQ(leido.Lugar, "");
  }
  // A state with names is written as before: 19 fields, nothing added.
  EXPECT_EQ(std::count(ejemplo.begin(), ejemplo.end(), '\x1E'), 18);
}

TEST(EstadoPanel, NumerosFueraDeRangoNoSonUnEstado) {
  struct Caso {
    void (*cambiar)(TSucesoPanelState&);
    const char* defecto;
  };
  const Caso casos[] = {
      {[](TSucesoPanelState& e) { e.Hora = 2147483647; }, "la hora 2147483647"},
      {[](TSucesoPanelState& e) { e.Hora = 13; }, "la hora 13 está fuera de 0 a 12"},
      {[](TSucesoPanelState& e) { e.Modo24 = true, e.Hora = 24; }, "la hora 24 está fuera de 0 a 23"},
      {[](TSucesoPanelState& e) { e.Min = -1; }, "el minuto -1"},
      {[](TSucesoPanelState& e) { e.MSeg = 1000; }, "el milisegundo 1000"},
      {[](TSucesoPanelState& e) { e.LatDeg = 91; }, "los grados de latitud 91"},
      {[](TSucesoPanelState& e) { e.LonDeg = -2147483647 - 1; }, "los grados de longitud -2147483648"},
      {[](TSucesoPanelState& e) { e.TZGra = 15; }, "las horas del huso 15"},
  };
  for (const Caso& c : casos) {
    TSucesoPanelState e = EstadoDeEjemplo();
    c.cambiar(e);
    const std::string texto = TextoDeEstado(e);
    TSucesoPanelState leido;
    EXPECT_FALSE(LeerEstado(texto, leido)) << c.defecto;
    EXPECT_NE(DefectoDeEstado(texto).find(c.defecto), std::string::npos) << DefectoDeEstado(texto);
  }
  EXPECT_EQ(DefectoDeEstado(TextoDeEstado(EstadoDeEjemplo())), "");
  EXPECT_EQ(DefectoDeEstado("no es un estado"), "");
  TSucesoPanelState e;
  e.Modo24 = false;
  e.PM = true;
  e.Hora = 2147483647;
  EXPECT_EQ(HoraDelDia(e), 2147483647);  // given back, never overflowed
}

TEST(EstadoPanel, FormaAntiguaConLineas) {
  std::string antigua = "E1\x1F" + TextoDeEstado(EstadoDeEjemplo());
  for (int i = 0; i < 47; ++i) antigua += "\x1F" "linea " + std::to_string(i);
  TSucesoPanelState leido;
  EXPECT_FALSE(LeerEstado(antigua, leido));  // 48 lines
  antigua += "\x1F" "ultima";
  ASSERT_TRUE(LeerEstado(antigua, leido));  // 49 lines
  EXPECT_EQ(leido.Lugar, "Alcalá de Henares");
}

TEST(EstadoPanel, HorasDeDoceHoras) {
  struct Caso {
    int hora;
    bool pm;
    int esperada;
  };
  for (const Caso c : {Caso{12, false, 0}, Caso{12, true, 12}, Caso{1, true, 13}, Caso{11, false, 11}}) {
    TSucesoPanelState e;
    e.Modo24 = false;
    e.Hora = c.hora;
    e.PM = c.pm;
    EXPECT_EQ(HoraDelDia(e), c.esperada) << c.hora << (c.pm ? " pm" : " am");
  }
}

}  // namespace
}  // namespace caelumetra::database
