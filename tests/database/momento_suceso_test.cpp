// Events: their moment resolved as a birth's, a damaged event that leaves
// its chart readable and repairable, and the one rule for the day count 0.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "base/fecha_hora.h"
#include "database/campo_sucesos.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/estado_panel_suceso.h"
#include "database/lugares.h"
#include "database/momento_suceso.h"
#include "database/nacimiento_persona.h"
#include "database/paises.h"
#include "database/sucesos_carta.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

class Sucesos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CrearArchivoDatos(archivo).ok);
    ASSERT_TRUE(AddCountry(archivo, "Pruebas").ok);
    londres = Lugar("Londres", 51.5074, 0.1278, 0, "Europe/London");
    nuevaYork = Lugar("Nueva York", 40.7128, 74.006, -5, "America/New_York");
    madrid = Lugar("Madrid", 40.4168, 3.7038, 1, "");
  }

  TAgeLocation Lugar(const char* nombre, double lat, double lon, double tz, const char* zona) {
    TAgeLocation l;
    l.Lugar = nombre;
    l.Pais = "Pruebas";
    l.Lat = lat;
    l.Lon = lon;
    l.TZ = tz;
    l.ZonaIana = zona;
    EXPECT_TRUE(AddPlace(archivo, l).ok);
    return l;
  }

  TAgeLocationList Lugares() const {
    TAgeLocationList lista;
    LoadPlaces(archivo, lista);
    return lista;
  }

  static TPersonaEvent EnLugar(const TAgeLocation& l, base::FechaHora local, const char* texto = "Suceso") {
    TPersonaEvent s;
    s.Suceso = texto;
    s.LocID = l.LocID;
    s.Tipo = 1;
    s.Marca = 1;
    s.FechaHora = *base::CodificarFechaHora(local);
    return s;
  }

  pruebas::CarpetaTemporal carpeta;
  std::filesystem::path archivo = carpeta / "sucesos.clm";
  TAgeLocation londres, nuevaYork, madrid;
};

// The expected universal times follow from the tz database's offsets (see
// desfase_de_carta_test.cpp): London +2 on 1 June 1941, New York -4/-5.
TEST_F(Sucesos, MomentoComoElDeUnNacimiento) {
  const TAgeLocationList lugares = Lugares();
  MomentoSuceso m = MomentoDeSuceso(EnLugar(londres, {1941, 6, 1, 12, 0, 0, 0}), lugares);
  ASSERT_TRUE(m.ok) << m.mensaje;
  EXPECT_EQ(m.desfase.horas, 2);
  EXPECT_EQ(base::DecodificarFechaHora(m.universal).hora, 10);
  EXPECT_EQ(m.lugar, londres.LocID);
  EXPECT_NEAR(m.latitud, 51.5074, 1e-12);

  TPersonaEvent doble = EnLugar(nuevaYork, {2021, 11, 7, 1, 30, 0, 0});
  m = MomentoDeSuceso(doble, lugares);
  EXPECT_FALSE(m.ok);
  EXPECT_EQ(m.desfase.posibles.size(), 2u);
  doble.DesfaseManual = -4;
  m = MomentoDeSuceso(doble, lugares);
  ASSERT_TRUE(m.ok) << m.mensaje;
  EXPECT_EQ(base::DecodificarFechaHora(m.universal).hora, 5);

  // A panel state still carried by the event: its point and offset, and
  // before 1900 the point's local mean time (3.7038 W: -0:14:48.9).
  TSucesoPanelState e;
  e.Fecha = "10.05.1880";
  e.Hora = 0;
  e.LatDeg = 40;
  e.LonDeg = 3;
  e.LonMin = 42;
  e.LonSeg = 14;
  e.TZGra = 1;
  TPersonaEvent conEstado;
  conEstado.Suceso = "Punto";
  conEstado.Tipo = 2;
  conEstado.Estado = TextoDeEstado(e);
  m = MomentoDeSuceso(conEstado, lugares);
  ASSERT_TRUE(m.ok) << m.mensaje;
  EXPECT_TRUE(m.desfase.tiempoMedioLocal);
  const base::FechaHora u = base::DecodificarFechaHora(m.universal);
  EXPECT_EQ(u.hora, 0);
  EXPECT_EQ(u.minuto, 14);

  TPersonaEvent sinLugar;
  sinLugar.Suceso = "Sin lugar";
  sinLugar.FechaHora = 40000;
  EXPECT_FALSE(MomentoDeSuceso(sinLugar, lugares).ok);
}

// The birth entry of the events list is read as the chart is: a chart in
// universal time gives its birth no offset at all.
TEST_F(Sucesos, NacimientoComoLaCarta) {
  TPersona p;
  p.LocID = madrid.LocID;
  p.ModoHora = kModoHoraUniversal;
  ASSERT_TRUE(FijarNacimiento(p, {1960, 1, 1, 12, 0, 0, 0}).ok);
  const std::vector<EntradaSuceso> lista = ListaDeSucesos(p);
  ASSERT_EQ(lista.size(), 1u);
  const MomentoSuceso m = MomentoDeSuceso(lista[0].suceso, Lugares());
  ASSERT_TRUE(m.ok) << m.mensaje;
  EXPECT_EQ(m.desfase.horas, 0);
}

// A NaN zone was once stored as -2147483648 hours in an event's panel
// state; such a chart stays readable (the damaged event reported and used
// by nothing), and the event can be deleted.
TEST_F(Sucesos, EventoDanadoNoImpideLeerNiReparar) {
  TSucesoPanelState danado;
  danado.Fecha = "11.06.2005";
  danado.Hora = 18;
  danado.TZGra = INT_MIN;
  TPersonaEvent malo;
  malo.Suceso = "Zona NaN";
  malo.Tipo = 2;
  malo.Marca = 1;
  malo.Estado = TextoDeEstado(danado);
  TPersona p;
  p.Nombre = "Carta";
  p.Apellidos = "Con suceso dañado";
  p.LocID = madrid.LocID;
  ASSERT_TRUE(FijarNacimiento(p, {1970, 1, 1, 12, 0, 0, 0}).ok);
  p.Sucesos = {EnLugar(madrid, {2000, 1, 1, 12, 0, 0, 0}, "Bueno"), malo};
  const ResultadoDatos creada = CreateChart(archivo, p);
  ASSERT_TRUE(creada.ok) << creada.mensaje;

  TPersona leida;
  ASSERT_TRUE(ReadChart(archivo, creada.id, Lugares(), leida).ok);
  ASSERT_EQ(leida.Sucesos.size(), 2u);
  chart::TCartaData carta;
  std::string mensaje;
  DetalleCarga detalle;
  ASSERT_TRUE(CargarCartaDeArchivo(creada.id, archivo, carta, mensaje, &detalle)) << mensaje;
  ASSERT_EQ(detalle.avisos.size(), 1u);
  EXPECT_NE(detalle.avisos[0].find("Zona NaN"), std::string::npos) << detalle.avisos[0];
  EXPECT_NE(detalle.avisos[0].find("-2147483648"), std::string::npos) << detalle.avisos[0];
  EXPECT_FALSE(MomentoDeSuceso(leida.Sucesos[1], Lugares()).ok);

  // Adding another event keeps the chart as it was; a new damaged one is refused.
  EXPECT_TRUE(AgregarSuceso(archivo, creada.id, EnLugar(madrid, {2010, 7, 11, 21, 30, 0, 0}, "Otro")).ok);
  TPersonaEvent nan = EnLugar(madrid, {2010, 7, 11, 21, 30, 0, 0}, "NaN");
  nan.DesfaseManual = std::nan("");
  EXPECT_FALSE(AgregarSuceso(archivo, creada.id, nan).ok);
  EXPECT_FALSE(AgregarSuceso(archivo, creada.id, malo).ok);

  ASSERT_TRUE(BorrarSuceso(archivo, creada.id, leida.Sucesos[1]).ok);
  LecturaDatos lectura = LeerArchivoDatos(archivo);
  TPersona reparada;
  const LecturaPersona r = LeerPersona(lectura.lineas, creada.id, Lugares(), reparada);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(reparada.Sucesos.size(), 2u);
}

// The event's typed offset goes where other readers see an uninterpreted
// "0", and comes back.
TEST_F(Sucesos, DesfaseEscritoDelSucesoIdaYVuelta) {
  TPersonaEvent s = EnLugar(nuevaYork, {2021, 11, 7, 1, 30, 0, 0});
  s.DesfaseManual = -5;
  const CampoSucesos campo = FormatEvents({s});
  ASSERT_TRUE(campo.ok);
  EXPECT_NE(campo.bytes.find("desfase=-5"), std::string::npos);
  const TPersonaEventList leidos = ParseEvents(campo.bytes);
  ASSERT_EQ(leidos.size(), 1u);
  EXPECT_EQ(leidos[0].DesfaseManual, -5.0);
  EXPECT_TRUE(MismoSuceso(leidos[0], s));
  s.DesfaseManual.reset();
  EXPECT_EQ(ParseEvents(FormatEvents({s}).bytes)[0].DesfaseManual, std::nullopt);
}

// 30 December 1899 at 00:00 is the day count 0, which the file reads as
// "no date": an event is refused with the birth's own message.
TEST(DiaDeFechaLocal, UnaReglaParaNacimientosYSucesos) {
  const DiaLocal suceso = DiaDeFechaLocal({1899, 12, 30, 0, 0, 0, 0}, "del suceso");
  EXPECT_FALSE(suceso.ok);
  TPersona p;
  const ResultadoNacimiento nacimiento = FijarNacimiento(p, {1899, 12, 30, 0, 0, 0, 0});
  EXPECT_FALSE(nacimiento.ok);
  EXPECT_EQ(suceso.mensaje, nacimiento.mensaje);
  EXPECT_TRUE(DiaDeFechaLocal({1899, 12, 30, 0, 0, 0, 1}, "del suceso").ok);
  EXPECT_FALSE(DiaDeFechaLocal({2001, 2, 29, 0, 0, 0, 0}, "del suceso").ok);
  EXPECT_NE(DiaDeFechaLocal({1500, 2, 29, 0, 0, 0, 0}, "del suceso").mensaje.find("juliano"), std::string::npos);
}

}  // namespace
}  // namespace caelumetra::database
