// The offset a chart or an event takes from its place and its own local
// date and time. The expected offsets are the tz database's own record, as
// Python's zoneinfo reads the same Debian tzdata (2025b):
//   datetime(1941,6,1,12, tzinfo=ZoneInfo("Europe/London")).utcoffset()  -> 2:00 (BDST)
//   datetime(1950,12,13,12, ...Europe/London)                              -> 0:00 (GMT)
//   datetime(1974,3,1,22, ...America/Argentina/Buenos_Aires)               -> -2:00
//   datetime(2021,11,7,1,30, ...America/New_York), fold 0 / fold 1        -> -4:00 / -5:00
// and the local mean time of each zone before its standard time:
//   Pacific/Tongatapu 1900 +12:19:12, Pacific/Chatham 1860 +12:13:48,
//   Pacific/Apia 1880 +12:33:04, America/Sitka 1860 +14:58:47.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/fecha_hora.h"
#include "database/cargar_carta.h"
#include "database/cartas.h"
#include "database/linea_datos.h"
#include "database/lugares.h"
#include "database/nacimiento_persona.h"
#include "database/paises.h"
#include "database/zona_historica.h"
#include "database/zona_horaria.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::database {
namespace {

constexpr double kSegundo = 1.0 / 3600.0;

struct Lugar {
  const char* zona;
  double lat;
  double lon;  // west positive
  double tz;   // the single offset the place stores
};
const Lugar kLondres{"Europe/London", 51.5074, 0.1278, 2};  // stored from a 1941 chart, as the issue found it
const Lugar kBuenosAires{"America/Argentina/Buenos_Aires", -34.6037, 58.3816, -3};
const Lugar kNuevaYork{"America/New_York", 40.7128, 74.006, -5};
const Lugar kSinZona{"", -34.6037, 58.3816, -3};

DatosDesfase Datos(const Lugar& l, base::FechaHora local, std::optional<double> manual = std::nullopt) {
  DatosDesfase d;
  d.local = local;
  d.manual = manual;
  d.latLugar = l.lat;
  d.lonLugar = l.lon;
  d.tzLugar = l.tz;
  d.zonaIana = l.zona;
  return d;
}

TEST(DesfaseDeCarta, LaHistoriaDeLaZonaEnSuPropiaFecha) {
  struct Caso {
    const char* que;
    DatosDesfase datos;
    bool ok;
    double horas;
    OrigenDesfase origen;
    const char* fuenteTermina;  // how the source names the period
  };
  const std::string tzdb = "tzdb " + VersionTzdb() + " ";
  const Caso casos[] = {
      {"Londres 1941-06-01: doble horario de verano", Datos(kLondres, {1941, 6, 1, 12, 0, 0, 0}), true, 2,
       OrigenDesfase::Zona, "Europe/London, horario de verano"},
      {"Londres 1950-12-13: la misma ciudad, otro desfase", Datos(kLondres, {1950, 12, 13, 12, 0, 0, 0}), true, 0,
       OrigenDesfase::Zona, "Europe/London, hora estándar"},
      {"Buenos Aires 1974-03-01 22:00: verano argentino", Datos(kBuenosAires, {1974, 3, 1, 22, 0, 0, 0}), true, -2,
       OrigenDesfase::Zona, "America/Argentina/Buenos_Aires, horario de verano"},
      {"Nueva York 2021-11-07 01:30 con el desfase escrito", Datos(kNuevaYork, {2021, 11, 7, 1, 30, 0, 0}, -5.0),
       true, -5, OrigenDesfase::Manual, "desfase escrito a mano"},
      {"desfase escrito en un lugar con zona: se conserva", Datos(kLondres, {1950, 12, 13, 12, 0, 0, 0}, 1.0), true,
       1, OrigenDesfase::Manual, "desfase escrito a mano"},
      {"lugar sin zona: su único huso, como siempre", Datos(kSinZona, {1974, 3, 1, 22, 0, 0, 0}), true, -3,
       OrigenDesfase::Lugar, "huso guardado en el lugar, que no tiene zona horaria"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const OffsetResuelto r = ResolveChartOffset(c.datos);
    EXPECT_EQ(r.ok, c.ok) << r.mensaje;
    EXPECT_NEAR(r.horas - c.horas, 0.0, 1e-12);
    EXPECT_EQ(r.origen, c.origen);
    EXPECT_FALSE(r.tiempoMedioLocal);
    const std::string fin = c.fuenteTermina;
    ASSERT_GE(r.fuente.size(), fin.size()) << r.fuente;
    EXPECT_EQ(r.fuente.substr(r.fuente.size() - fin.size()), fin);
    if (c.origen == OrigenDesfase::Zona) {
      EXPECT_EQ(r.fuente.rfind(tzdb, 0), 0u) << r.fuente;
    }
  }
}

// 7 November 2021: 01:30 happened twice in New York; 14 March 2021 02:30
// never happened. Neither is guessed: both readings come back.
TEST(DesfaseDeCarta, HoraAmbiguaOInexistenteNoSeAdivina) {
  const OffsetResuelto ambigua = ResolveChartOffset(Datos(kNuevaYork, {2021, 11, 7, 1, 30, 0, 0}));
  EXPECT_FALSE(ambigua.ok);
  EXPECT_EQ(ambigua.clase, ClaseHoraLocal::Ambigua);
  ASSERT_EQ(ambigua.posibles.size(), 2u);
  EXPECT_EQ(ambigua.posibles[0], -4);
  EXPECT_EQ(ambigua.posibles[1], -5);
  EXPECT_NE(ambigua.mensaje.find("ocurrió dos veces"), std::string::npos) << ambigua.mensaje;
  EXPECT_NE(ambigua.mensaje.find("-4:00 (EDT) o -5:00 (EST)"), std::string::npos) << ambigua.mensaje;

  const OffsetResuelto saltada = ResolveChartOffset(Datos(kNuevaYork, {2021, 3, 14, 2, 30, 0, 0}));
  EXPECT_FALSE(saltada.ok);
  EXPECT_EQ(saltada.clase, ClaseHoraLocal::Inexistente);
  EXPECT_NE(saltada.mensaje.find("no existió"), std::string::npos) << saltada.mensaje;
}

// Where the zone was still on local mean time the place's own meridian
// counts, on the side of the date line the zone's local mean time had:
// Tonga, the Chatham Islands, Samoa and Alaska before 1867 kept the date of
// the other side. The expected value is the place's longitude / 15 moved by
// a day; it must agree with the zone's own local mean time (its city lies
// a few minutes of longitude away).
TEST(DesfaseDeCarta, TiempoMedioLocalAlOtroLadoDeLaLineaDeCambioDeFecha) {
  struct Caso {
    const char* zona;
    double lat;
    double lonOeste;
    base::FechaHora local;
    double lmtDeLaZona;
  };
  const Caso casos[] = {
      {"Pacific/Tongatapu", -21.13, 175.2, {1900, 6, 1, 12, 0, 0, 0}, 12 + 19.0 / 60 + 12 * kSegundo},
      {"Pacific/Chatham", -43.95, 176.55, {1860, 6, 1, 12, 0, 0, 0}, 12 + 13.0 / 60 + 48 * kSegundo},
      {"Pacific/Apia", -13.83, 171.76, {1880, 6, 1, 12, 0, 0, 0}, 12 + 33.0 / 60 + 4 * kSegundo},
      {"America/Sitka", 57.05, 135.33, {1860, 6, 1, 12, 0, 0, 0}, 14 + 58.0 / 60 + 47 * kSegundo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    DatosDesfase d;
    d.local = c.local;
    d.latLugar = c.lat;
    d.lonLugar = c.lonOeste;
    d.zonaIana = c.zona;
    const OffsetResuelto r = ResolveChartOffset(d);
    ASSERT_TRUE(r.ok) << r.mensaje;
    EXPECT_TRUE(r.tiempoMedioLocal);
    EXPECT_NEAR(r.horas - (24 - c.lonOeste / 15), 0.0, 1e-9);
    EXPECT_NEAR(r.horas - c.lmtDeLaZona, 0.0, 0.01);
  }
}

// The rule from a stored chart: its mode, its typed offset, its place's zone.
TEST(DesfaseDeCarta, DesdeLaCartaLeida) {
  TAgeLocation londres;
  londres.Lat = kLondres.lat;
  londres.Lon = kLondres.lon;
  londres.TZ = kLondres.tz;
  londres.ZonaIana = kLondres.zona;
  TPersona p;
  ASSERT_TRUE(FijarNacimiento(p, {1950, 12, 13, 12, 0, 0, 0}).ok);
  EXPECT_EQ(ResolveChartOffset(p, londres).horas, 0);
  p.ModoHora = kModoHoraUniversal;
  EXPECT_EQ(ResolveChartOffset(p, londres).origen, OrigenDesfase::Universal);
  p.ModoHora = kModoHoraMediaLocal;
  EXPECT_NEAR(ResolveChartOffset(p, londres).horas - -kLondres.lon / 15, 0.0, 1e-12);
  p.ModoHora = kModoHoraLocal;
  p.DesfaseManual = 0.5;
  EXPECT_EQ(ResolveChartOffset(p, londres).horas, 0.5);
}

// End to end through the data file: the same London place (with the +2 it
// stored in 1941) gives each chart the offset of its own date.
TEST(DesfaseDeCarta, CartasDelArchivoEnUnLugarConZona) {
  pruebas::CarpetaTemporal carpeta;
  const std::filesystem::path archivo = carpeta / "zonas.clm";
  ASSERT_TRUE(CrearArchivoDatos(archivo).ok);
  ASSERT_TRUE(AddCountry(archivo, "Reino Unido").ok);
  TAgeLocation londres;
  londres.Lugar = "Londres";
  londres.Pais = "Reino Unido";
  londres.Lat = kLondres.lat;
  londres.Lon = kLondres.lon;
  londres.TZ = kLondres.tz;
  londres.ZonaIana = kLondres.zona;
  ASSERT_TRUE(AddPlace(archivo, londres).ok);
  struct Caso {
    base::FechaHora local;
    double zona;
    int horaUniversal;
  };
  for (const Caso& c : {Caso{{1941, 6, 1, 12, 0, 0, 0}, 2, 10}, Caso{{1950, 12, 13, 12, 0, 0, 0}, 0, 12}}) {
    SCOPED_TRACE(c.local.anio);
    TPersona p;
    p.Nombre = "Nacido";
    p.Apellidos = "En Londres";
    p.LocID = londres.LocID;
    ASSERT_TRUE(FijarNacimiento(p, c.local).ok);
    const ResultadoDatos creada = CreateChart(archivo, p);
    ASSERT_TRUE(creada.ok) << creada.mensaje;
    chart::TCartaData carta;
    std::string mensaje;
    DetalleCarga detalle;
    ASSERT_TRUE(CargarCartaDeArchivo(creada.id, archivo, carta, mensaje, &detalle)) << mensaje;
    EXPECT_EQ(carta.Zona, c.zona);
    EXPECT_EQ(carta.HoraMediaLocal, 0);
    EXPECT_EQ(base::DecodificarFechaHora(carta.TiempoUniversal).hora, c.horaUniversal);
    EXPECT_NE(detalle.desfase.fuente.find("Europe/London"), std::string::npos);
  }

  // An ambiguous birth is refused until an offset is chosen for it, which
  // the chart then keeps.
  TAgeLocation nuevaYork;
  nuevaYork.Lugar = "Nueva York";
  nuevaYork.Pais = "Reino Unido";
  nuevaYork.Lat = kNuevaYork.lat;
  nuevaYork.Lon = kNuevaYork.lon;
  nuevaYork.TZ = kNuevaYork.tz;
  nuevaYork.ZonaIana = kNuevaYork.zona;
  ASSERT_TRUE(AddPlace(archivo, nuevaYork).ok);
  TPersona p;
  p.Nombre = "Hora";
  p.Apellidos = "Doble";
  p.LocID = nuevaYork.LocID;
  ASSERT_TRUE(FijarNacimiento(p, {2021, 11, 7, 1, 30, 0, 0}).ok);
  const ResultadoDatos creada = CreateChart(archivo, p);
  ASSERT_TRUE(creada.ok);
  chart::TCartaData carta;
  std::string mensaje;
  EXPECT_FALSE(CargarCartaDeArchivo(creada.id, archivo, carta, mensaje));
  EXPECT_NE(mensaje.find("ocurrió dos veces"), std::string::npos) << mensaje;
  p.DesfaseManual = -5;
  ASSERT_TRUE(UpdateChart(archivo, creada.id, p).ok);
  ASSERT_TRUE(CargarCartaDeArchivo(creada.id, archivo, carta, mensaje)) << mensaje;
  EXPECT_EQ(carta.Zona, -5);
  EXPECT_EQ(base::DecodificarFechaHora(carta.TiempoUniversal).hora, 6);
}

// The typed offset goes into chart field 15, which other readers leave
// alone; what another program left there is neither read nor lost.
TEST(DesfaseDeCarta, DesfaseEscritoEnElCampoQuince) {
  pruebas::CarpetaTemporal carpeta;
  const std::filesystem::path archivo = carpeta / "campo.clm";
  ASSERT_TRUE(CrearArchivoDatos(archivo).ok);
  TPersona p;
  p.Nombre = "Con";
  p.Apellidos = "Desfase";
  ASSERT_TRUE(FijarNacimiento(p, {1990, 5, 5, 10, 0, 0, 0}).ok);
  p.DesfaseManual = -3.5;
  const ResultadoDatos creada = CreateChart(archivo, p);
  ASSERT_TRUE(creada.ok);
  const auto campo15 = [&archivo] {
    const LecturaDatos l = LeerArchivoDatos(archivo);
    for (const std::string& linea : l.lineas) {
      const auto campos = CamposDeLinea(linea);
      if (!campos.empty() && campos[0] == "I") return std::string(CampoO(campos, 15));
    }
    return std::string("?");
  };
  EXPECT_EQ(campo15(), "desfase=-3,5");
  TPersona leida;
  ASSERT_TRUE(ReadChart(archivo, creada.id, {}, leida).ok);
  EXPECT_EQ(leida.DesfaseManual, -3.5);

  leida.DesfaseManual.reset();
  ASSERT_TRUE(UpdateChart(archivo, creada.id, leida).ok);
  EXPECT_EQ(campo15(), "");
  ASSERT_TRUE(ReadChart(archivo, creada.id, {}, leida).ok);
  EXPECT_FALSE(leida.DesfaseManual);

  TPersona nan = leida;
  nan.DesfaseManual = std::nan("");
  EXPECT_FALSE(UpdateChart(archivo, creada.id, nan).ok);
  nan.DesfaseManual = 15;
  EXPECT_FALSE(UpdateChart(archivo, creada.id, nan).ok);

  // Another program's text in that field.
  LecturaDatos lectura = LeerArchivoDatos(archivo);
  for (std::string& linea : lectura.lineas) {
    auto campos = CamposDeLinea(linea);
    if (campos.empty() || campos[0] != "I") continue;
    campos.resize(16);
    campos[15] = "ajeno";
    linea = UnirCampos(campos, '\xE2');
  }
  ASSERT_TRUE(SaveDataFile(archivo, lectura.lineas).ok);
  ASSERT_TRUE(ReadChart(archivo, creada.id, {}, leida).ok);
  EXPECT_FALSE(leida.DesfaseManual);
  ASSERT_TRUE(UpdateChart(archivo, creada.id, leida).ok);
  EXPECT_EQ(campo15(), "ajeno");
}

}  // namespace
}  // namespace caelumetra::database
