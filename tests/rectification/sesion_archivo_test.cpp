// The ".rdp" session file: the 80-bit values against the machine's own
// long double bytes, a round trip of every field, the refusals of the
// header, the versions beside the file, hostile version names, and damaged
// files (random damage, too) that must give a Spanish error and leave the
// open session as it was.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "base/instante_iso.h"
#include "rectification/archivo_sesion_dp.h"
#include "rectification/codificacion_binaria.h"
#include "rectification/sesion_dp.h"
#include "tests/comun/carpeta_temporal.h"

namespace caelumetra::rectification {
namespace {

namespace fs = std::filesystem;
using caelumetra::pruebas::CarpetaTemporal;

// Checks `Empaquetar80` against the bytes the compiler itself stores for a long double, and
// `Desempaquetar80` against the original value.
TEST(Extendido80, MismosBytesQueElLongDoubleDeX87) {
  // On x86-64 long double is the x87 format itself: its first ten bytes are
  // the reference the explicit packing must reproduce.
  if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double no es el formato x87 en esta plataforma";
  // Covers both signed zeros, values needing all 64 significand bits, a denormal, the smallest and
  // largest magnitudes, and negative infinity.
  const long double kValores[] = {0.0L,
                                  -0.0L,
                                  1.0L,
                                  -2.5L,
                                  359.99999999999999L,
                                  0.98564734019492276793L,
                                  1e-300L,
                                  std::numeric_limits<long double>::denorm_min(),
                                  std::numeric_limits<long double>::min() / 3,
                                  std::numeric_limits<long double>::max(),
                                  -std::numeric_limits<long double>::infinity(),
                                  12345678.87654321L};
  for (const long double v : kValores) {
    SCOPED_TRACE(static_cast<double>(v));
    // Zeroed and sized to the whole long double; only the first ten bytes are compared, since any
    // bytes beyond them are padding in the x87 layout.
    unsigned char nativo[sizeof(long double)] = {};
    std::memcpy(nativo, &v, sizeof v);
    const auto b = Empaquetar80(v);
    EXPECT_EQ(0, std::memcmp(b.data(), nativo, 10));
    const long double vuelta = Desempaquetar80(b.data());
    // The unpacked value must match bit for bit, not just compare equal, so −0.0 is told apart
    // from 0.0.
    EXPECT_EQ(0, std::memcmp(&vuelta, &v, 10));
  }
  // A NaN stays a NaN; an "unnormal" (integer bit clear) reads by value.
  EXPECT_TRUE(std::isnan(Desempaquetar80(Empaquetar80(std::numeric_limits<long double>::quiet_NaN()).data())));
  const std::uint8_t unnormal[10] = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};  // 0.5 × 2^0
  EXPECT_EQ(static_cast<double>(Desempaquetar80(unnormal)), 0.5);
}

// Runs on every platform, unlike the test above. Layout: eight significand bytes low first, then
// sign and exponent as a two-byte little-endian value.
TEST(Extendido80, BytesConocidos) {
  // 1.0: significand 0x8000000000000000, exponent 0x3FFF.
  const auto uno = Empaquetar80(1.0L);
  const std::uint8_t kUno[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(0, std::memcmp(uno.data(), kUno, 10));
  // −3.0: 1.5 × 2^1, sign set.
  const auto menosTres = Empaquetar80(-3.0L);
  // The significand 0xC000000000000000 and exponent 0x4000 with the sign bit give 0xC000, stored
  // low byte first.
  const std::uint8_t kMenosTres[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0xC0};
  EXPECT_EQ(0, std::memcmp(menosTres.data(), kMenosTres, 10));
}

// Fixed instant and place, so every call yields the same chart and sessions built from it compare
// equal.
chart::TCartaData CartaCalculada() {
  const auto i = base::LeerInstanteIso("1974-03-01T22:10:30");
  auto r = chart::CartaDeInstante(*i.instante, -3, -34.6, 58.45);
  chart::TCartaData c;
  EXPECT_TRUE(chart::CalcularCarta(r.carta, c).ok);
  return c;
}

// Every field is derived from `n`, so candidates differ from each other. `Desviacion` and `DARMC`
// use 1/3 and −7/9, whose binary expansions fill the whole significand, so a shortened write shows
// up in the bitwise comparison.
TDPPCCandidato Candidato(int n) {
  TDPPCCandidato k;
  k.SignificadorEsCuerpo = static_cast<std::uint8_t>(n % 2);
  k.SignificadorIndice = 1 + n % 12;
  k.PromisorEsCuerpo = static_cast<std::uint8_t>((n + 1) % 2);
  k.PromisorIndice = 12 - n % 12;
  k.Aspecto = static_cast<std::uint8_t>(n % 13);
  k.Conversa = static_cast<std::uint8_t>(n % 2);
  k.Desviacion = 1.0L / 3 + n;
  k.DARMC = -7.0L / 9 - n;
  k.Hora = 27089.9234567891 + n;
  k.EventoId = 100 + n;
  // `n % 3` is 0 for one flag and 1 for the other, so the two flags are never set on the same
  // candidate.
  k.Seleccionado = n % 3 == 0;
  k.Inhabilitado = n % 3 == 1;
  k.Grupo = n;
  return k;
}

// A session with every field away from its default.
TRectifDPSesion SesionCompleta() {
  // Accented names exercise the Windows-1252 text checked byte by byte in the round-trip test.
  TRectifDPSesion s = NuevaSesionDP("Inés", "Núñez", CartaCalculada(), {});
  s.Estado = kEstadoResultado;
  // Reserved bytes sized like the house tables, with one marked value so a dropped or reordered
  // byte is caught.
  s.ReservadoCasasEclipticas.assign(s.Natal.CasasEclipticas.size(), 0);
  s.ReservadoCasasEclipticas[5] = 0xA5;
  s.ReservadoCasasAscensionales.assign(s.Natal.CasasAscensionales.size(), 7);
  s.Natal.Planetas[3].Retrogrado = 1;
  s.Natal.HoraMediaLocal = 1;
  // A negative astronomical year and a negative house code below check that signed values
  // round-trip.
  s.Natal.AnioAstronomico = -44;
  s.Clave = 3;
  s.FactorPersonalizado = 1.0L / 7;
  s.SistemaCasas = -12;
  s.OrbeGlobal = 2.75L;
  s.Opciones = 0x2A;
  // The second name has a character Windows-1252 can encode, unlike the one used in the refusal
  // test.
  s.Eventos = {{1, "Boda (para un hombre).", 30000, 0, true}, {7, "Viaje a São Paulo", 31000, 1.5L, false}};
  s.RegistrarPuntoMedio(1, 2);
  s.RegistrarPuntoMedio(4, 10);
  for (int n = 0; n < 5; ++n) s.Consolidado.push_back(Candidato(n));
  // Groups come from the real grouping code. An extra group with Id 9 and no candidates covers an
  // empty candidate list.
  s.Grupos = FormarGruposFuerzaBruta(s.Consolidado);
  s.Grupos.push_back(TDPPCGrupo{9, {}, 0, 0, 0, 0, 0});
  return s;
}

// Bitwise comparison of the first ten bytes. `EXPECT_EQ` would call 0.0 and −0.0 equal and any NaN
// unequal to itself.
void ExpectMismoExtended(Extended a, Extended b) { EXPECT_EQ(0, std::memcmp(&a, &b, 10)); }

void ExpectMismoCandidato(const TDPPCCandidato& a, const TDPPCCandidato& b) {
  EXPECT_EQ(a.SignificadorEsCuerpo, b.SignificadorEsCuerpo);
  EXPECT_EQ(a.SignificadorIndice, b.SignificadorIndice);
  EXPECT_EQ(a.PromisorEsCuerpo, b.PromisorEsCuerpo);
  EXPECT_EQ(a.PromisorIndice, b.PromisorIndice);
  EXPECT_EQ(a.Aspecto, b.Aspecto);
  EXPECT_EQ(a.Conversa, b.Conversa);
  ExpectMismoExtended(a.Desviacion, b.Desviacion);
  ExpectMismoExtended(a.DARMC, b.DARMC);
  EXPECT_EQ(a.Hora, b.Hora);
  EXPECT_EQ(a.EventoId, b.EventoId);
  EXPECT_EQ(a.Seleccionado, b.Seleccionado);
  EXPECT_EQ(a.Inhabilitado, b.Inhabilitado);
  EXPECT_EQ(a.Grupo, b.Grupo);
}

// Compares every persisted field: plain fields with `EXPECT_EQ`, long double fields with the
// bitwise check.
void ExpectMismaSesion(const TRectifDPSesion& a, const TRectifDPSesion& b) {
  EXPECT_EQ(a.Persona, b.Persona);
  EXPECT_EQ(a.Estado, b.Estado);
  const chart::TCartaData& x = a.Natal;
  const chart::TCartaData& y = b.Natal;
  // An initializer list of member pointers must hold a single type, so a new chart field of
  // another type needs its own line rather than joining this list.
  for (auto campo : {&chart::TCartaData::TiempoUniversal, &chart::TCartaData::FechaCivil,
                     &chart::TCartaData::HoraCivil, &chart::TCartaData::TiempoEfemerides, &chart::TCartaData::Latitud,
                     &chart::TCartaData::Longitud, &chart::TCartaData::Zona, &chart::TCartaData::InterruptorDeltaT,
                     &chart::TCartaData::DeltaT, &chart::TCartaData::DiaJulianoEfemerides,
                     &chart::TCartaData::Oblicuidad, &chart::TCartaData::TiempoSideral, &chart::TCartaData::ARMC,
                     &chart::TCartaData::Ascendente, &chart::TCartaData::MedioCielo, &chart::TCartaData::LongitudSol,
                     &chart::TCartaData::LongitudMediaSol, &chart::TCartaData::EcuacionTiempo,
                     &chart::TCartaData::ArcoTransposicionEcliptico,
                     &chart::TCartaData::ArcoTransposicionAscensional}) {
    EXPECT_EQ(x.*campo, y.*campo);
  }
  EXPECT_EQ(x.HoraMediaLocal, y.HoraMediaLocal);
  EXPECT_EQ(x.AnioAstronomico, y.AnioAstronomico);
  ASSERT_EQ(x.Planetas.size(), y.Planetas.size());
  for (std::size_t i = 0; i < x.Planetas.size(); ++i) {
    const chart::RecPlaneta& p = x.Planetas[i];
    const chart::RecPlaneta& q = y.Planetas[i];
    for (auto campo : {&chart::RecPlaneta::Longitud, &chart::RecPlaneta::Latitud, &chart::RecPlaneta::Distancia,
                       &chart::RecPlaneta::AscensionRecta, &chart::RecPlaneta::Declinacion,
                       &chart::RecPlaneta::DistanciaMeridiana, &chart::RecPlaneta::DiferenciaAscensional,
                       &chart::RecPlaneta::ProporcionMeridiana, &chart::RecPlaneta::Semiarco, &chart::RecPlaneta::Polo,
                       &chart::RecPlaneta::DiferenciaAscensionalPolo, &chart::RecPlaneta::AscensionOblicua,
                       &chart::RecPlaneta::LongitudCopia}) {
      ExpectMismoExtended(p.*campo, q.*campo);
    }
    EXPECT_EQ(p.Retrogrado, q.Retrogrado);
    EXPECT_EQ(p.Cuadrante, q.Cuadrante);
    EXPECT_EQ(p.Signo, q.Signo);
    EXPECT_EQ(p.LadoOblicuo, q.LadoOblicuo);
  }
  // Both house tables are walked with the same code through a member pointer.
  for (auto casas : {&chart::TCartaData::CasasEclipticas, &chart::TCartaData::CasasAscensionales}) {
    ASSERT_EQ((x.*casas).size(), (y.*casas).size());
    for (std::size_t i = 0; i < (x.*casas).size(); ++i) {
      EXPECT_EQ((x.*casas)[i].Longitud, (y.*casas)[i].Longitud);
      EXPECT_EQ((x.*casas)[i].Signo, (y.*casas)[i].Signo);
      EXPECT_EQ((x.*casas)[i].Regente, (y.*casas)[i].Regente);
    }
  }
  // The reserved vectors are compared whole, so their length must round-trip too.
  EXPECT_EQ(a.ReservadoCasasEclipticas, b.ReservadoCasasEclipticas);
  EXPECT_EQ(a.ReservadoCasasAscensionales, b.ReservadoCasasAscensionales);
  EXPECT_EQ(a.Clave, b.Clave);
  ExpectMismoExtended(a.FactorPersonalizado, b.FactorPersonalizado);
  EXPECT_EQ(a.SistemaCasas, b.SistemaCasas);
  ExpectMismoExtended(a.OrbeGlobal, b.OrbeGlobal);
  EXPECT_EQ(a.Opciones, b.Opciones);
  ASSERT_EQ(a.Eventos.size(), b.Eventos.size());
  for (std::size_t i = 0; i < a.Eventos.size(); ++i) {
    EXPECT_EQ(a.Eventos[i].Id, b.Eventos[i].Id);
    EXPECT_EQ(a.Eventos[i].Nombre, b.Eventos[i].Nombre);
    EXPECT_EQ(a.Eventos[i].Fecha, b.Eventos[i].Fecha);
    ExpectMismoExtended(a.Eventos[i].Orbe, b.Eventos[i].Orbe);
    EXPECT_EQ(a.Eventos[i].Bloqueado, b.Eventos[i].Bloqueado);
  }
  ASSERT_EQ(a.PuntosMedios.size(), b.PuntosMedios.size());
  for (std::size_t i = 0; i < a.PuntosMedios.size(); ++i) {
    EXPECT_EQ(a.PuntosMedios[i].Cuerpo1, b.PuntosMedios[i].Cuerpo1);
    EXPECT_EQ(a.PuntosMedios[i].Cuerpo2, b.PuntosMedios[i].Cuerpo2);
    EXPECT_EQ(a.PuntosMedios[i].Id, b.PuntosMedios[i].Id);
  }
  ASSERT_EQ(a.Consolidado.size(), b.Consolidado.size());
  for (std::size_t i = 0; i < a.Consolidado.size(); ++i) ExpectMismoCandidato(a.Consolidado[i], b.Consolidado[i]);
  ASSERT_EQ(a.Grupos.size(), b.Grupos.size());
  for (std::size_t i = 0; i < a.Grupos.size(); ++i) {
    const TDPPCGrupo& g = a.Grupos[i];
    const TDPPCGrupo& h = b.Grupos[i];
    EXPECT_EQ(g.Id, h.Id);
    ASSERT_EQ(g.Candidatos.size(), h.Candidatos.size());
    for (std::size_t k = 0; k < g.Candidatos.size(); ++k) ExpectMismoCandidato(g.Candidatos[k], h.Candidatos[k]);
    EXPECT_EQ(g.HoraMedia, h.HoraMedia);
    ExpectMismoExtended(g.DARMCMedio, h.DARMCMedio);
    ExpectMismoExtended(g.Dispersion, h.Dispersion);
    EXPECT_EQ(g.EventosDistintos, h.EventosDistintos);
    EXPECT_EQ(g.Calidad, h.Calidad);
  }
}

// Saves, loads and compares every field, then re-encodes and checks the header bytes.
TEST(ArchivoSesionDP, IdaYVueltaDeCadaCampo) {
  CarpetaTemporal carpeta;
  TRectifDPSesion s = SesionCompleta();
  const fs::path ruta = carpeta / "ines.rdp";
  // A successful `Guardar` records the path in `Ruta`, and so does `Cargar` below.
  ASSERT_TRUE(s.Guardar(ruta).ok);
  EXPECT_EQ(s.Ruta, ruta);
  TRectifDPSesion leida;
  const ResultadoSesionDP r = leida.Cargar(ruta);
  ASSERT_TRUE(r.ok) << r.mensaje;
  EXPECT_EQ(leida.Ruta, ruta);
  ExpectMismaSesion(s, leida);
  // Written again, the same bytes.
  EXPECT_EQ(BytesDeSesion(leida).bytes, carpeta.Leer("ines.rdp"));
  // Magic, version 2, state, then the person in Windows-1252: "Inés Núñez"
  // takes 10 bytes.
  const std::string bytes = carpeta.Leer("ines.rdp");
  // Bytes 0..3 are the magic, 4..7 the version as a little-endian int32, and byte 8 the state.
  EXPECT_EQ(bytes.substr(0, 9), std::string("RDP1\x02\0\0\0\x04", 9));
  // Bytes 9..12 are the person string's length, 10. In UTF-8 the same name would take 13 bytes.
  EXPECT_EQ(bytes.substr(9, 4), std::string("\x0A\0\0\0", 4));
  // The literal is split because a hex escape continues through hex digits: a `\xF1` followed by a
  // letter e would be read as a single `\xF1e` escape.
  EXPECT_EQ(bytes.substr(13, 10), "In\xE9s N\xFA\xF1" "ez");
}

// That character has no Windows-1252 code, so the save is refused before any file appears and
// `Ruta` stays empty.
TEST(ArchivoSesionDP, TextoQueWindows1252NoAdmiteSeRechaza) {
  CarpetaTemporal carpeta;
  TRectifDPSesion s = SesionCompleta();
  s.Eventos[0].Nombre = "Viaje a Łódź";
  const ResultadoSesionDP r = s.Guardar(carpeta / "x.rdp");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("No se puede guardar la sesion"), std::string::npos) << r.mensaje;
  EXPECT_FALSE(fs::exists(carpeta / "x.rdp"));
  EXPECT_TRUE(s.Ruta.empty());
}

// Writes the magic and version with the same `EscritorBinario` the format uses, with nothing after
// them.
std::string Cabecera(std::string_view magic, std::int32_t version) {
  EscritorBinario e;
  e.Bytes(magic);
  e.Int32(version);
  return e.Contenido();
}

TEST(ArchivoSesionDP, CabecerasRechazadas) {
  struct Caso {
    const char* que;
    std::string bytes;
    std::string mensaje;
  };
  const Caso kCasos[] = {
      {"RDP2", Cabecera("RDP2", 2), "Archivo de sesion RectificacionDP invalido (magic)."},
      {"vacio", "", "Archivo de sesion RectificacionDP invalido (magic)."},
      {"version 1", Cabecera("RDP1", 1),
       "Sesion en formato viejo (v1, solo cuspide->planeta). No es compatible con esta version (v2, direcciones "
       "generalizadas cuspide/planeta/planeta-planeta). Vuelva a cargar los eventos en una sesion nueva."},
      {"version 3", Cabecera("RDP1", 3), "Version de sesion RectificacionDP no soportada: 3"},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.que);
    // A full session is loaded first, so the check below shows that a refused header changes
    // nothing.
    TRectifDPSesion s = SesionCompleta();
    const ResultadoSesionDP r = SesionDeBytes(c.bytes, s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(s.Persona, "Inés Núñez");
  }
}

// The option byte keeps only its low bits when read, and bytes left over after the last field are
// ignored.
TEST(ArchivoSesionDP, BitsDeOpcionesYBytesSobrantes) {
  TRectifDPSesion s = SesionCompleta();
  s.Opciones = 0x3F;
  std::string bytes = BytesDeSesion(s).bytes;
  // The option bits follow the chart block, the key (1), factor (10),
  // house code (4) and global orb (10): find them by writing with another
  // value and comparing.
  TRectifDPSesion t = s;
  t.Opciones = 0;
  const std::string otros = BytesDeSesion(t).bytes;
  std::size_t pos = 0;
  while (bytes[pos] == otros[pos]) ++pos;
  ASSERT_EQ(static_cast<unsigned char>(bytes[pos]), 0x3Fu);
  // Sets bit 7 as well; the read below must still give 0x3F, so that bit is dropped.
  bytes[pos] = static_cast<char>(0xBF);  // bit 7 set as well
  bytes += "bytes de mas";
  TRectifDPSesion leida;
  ASSERT_TRUE(SesionDeBytes(bytes, leida).ok);
  EXPECT_EQ(leida.Opciones, 0x3F);
}

TEST(ArchivoSesionDP, ArchivoDanadoDejaLaSesionComoEstaba) {
  const std::string buenos = BytesDeSesion(SesionCompleta()).bytes;
  struct Caso {
    const char* que;
    std::string bytes;
  };
  std::vector<Caso> casos;
  // Cuts at half and at one byte short, so one read stops mid-record and one stops on the very
  // last field.
  casos.push_back({"truncado a la mitad", buenos.substr(0, buenos.size() / 2)});
  casos.push_back({"sin el ultimo byte", buenos.substr(0, buenos.size() - 1)});
  // The person's string claims two gigabytes.
  std::string enorme = buenos;
  // Bytes 9..12 are the person length (see the round-trip test); 0x7FFFFFFF asks for about two
  // gigabytes the input does not have.
  enorme[9] = '\xFF';
  enorme[10] = '\xFF';
  enorme[11] = '\xFF';
  enorme[12] = '\x7F';
  casos.push_back({"cadena enorme", enorme});
  std::string negativa = buenos;
  // Setting the top byte's high bit makes the int32 length negative.
  negativa[12] = '\x80';
  casos.push_back({"cadena negativa", negativa});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    TRectifDPSesion s = SesionCompleta();
    // A path is set so the test can check that a failed read leaves `Ruta` alone.
    s.Ruta = "/tmp/abierta.rdp";
    const ResultadoSesionDP r = SesionDeBytes(c.bytes, s);
    EXPECT_FALSE(r.ok);
    // `rfind` with position 0 matches only at the start, which makes this a prefix test.
    EXPECT_EQ(r.mensaje.rfind("Archivo de sesion RectificacionDP danado: ", 0), 0u) << r.mensaje;
    // `SesionCompleta` is deterministic, so a fresh one is the untouched state.
    ExpectMismaSesion(s, SesionCompleta());
    EXPECT_EQ(s.Ruta, "/tmp/abierta.rdp");
  }
}

// Each file is well formed but carries one value the reader must refuse: a NaN hour, a date of
// 1e12 and a key of 9. Each message names the field.
TEST(ArchivoSesionDP, ValoresImposiblesSeRechazan) {
  TRectifDPSesion s = SesionCompleta();
  s.Consolidado[2].Hora = std::numeric_limits<double>::quiet_NaN();
  TRectifDPSesion leida;
  ResultadoSesionDP r = SesionDeBytes(BytesDeSesion(s).bytes, leida);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.mensaje.find("la hora de un candidato"), std::string::npos) << r.mensaje;
  s = SesionCompleta();
  s.Eventos[1].Fecha = 1e12;
  r = SesionDeBytes(BytesDeSesion(s).bytes, leida);
  EXPECT_NE(r.mensaje.find("la fecha de un evento"), std::string::npos) << r.mensaje;
  s = SesionCompleta();
  s.Clave = 9;
  r = SesionDeBytes(BytesDeSesion(s).bytes, leida);
  EXPECT_NE(r.mensaje.find("la clave"), std::string::npos) << r.mensaje;
}

TEST(ArchivoSesionDP, DanoAlAzarNuncaRompeNiReemplaza) {
  // Random damage of a real session: bytes changed, cut or repeated. Each
  // read either succeeds or gives the Spanish reason; a failed one leaves
  // the session untouched.
  const std::string buenos = BytesDeSesion(SesionCompleta()).bytes;
  // Fixed seed, so a failing run reproduces exactly.
  std::mt19937_64 azar(77);
  int rechazados = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string b = buenos;
    const int cambios = 1 + static_cast<int>(azar() % 8);
    for (int k = 0; k < cambios; ++k) {
      // `b` is never empty here, because the loop breaks as soon as it empties.
      const std::size_t pos = azar() % b.size();
      switch (azar() % 4) {
        case 0:
          b[pos] = static_cast<char>(azar());
          break;
        case 1:
          b[pos] = static_cast<char>(0xFF);
          break;
        case 2:
          // With `pos` 0 this empties the buffer.
          b.resize(pos);
          break;
        default:
          // Repeats up to 63 bytes starting at `pos`; `substr` stops at the end of the string.
          b.insert(pos, b.substr(pos, azar() % 64));
          break;
      }
      // Leaving the loop avoids `azar() % 0`, a division by zero, on the next pass.
      if (b.empty()) break;
    }
    // A marker session: any refused read must leave `Persona` as it is.
    TRectifDPSesion s;
    s.Persona = "sin tocar";
    const ResultadoSesionDP r = SesionDeBytes(b, s);
    if (!r.ok) {
      ++rechazados;
      EXPECT_FALSE(r.mensaje.empty());
      EXPECT_EQ(s.Persona, "sin tocar");
    }
  }
  // Reads that succeed are not checked. This bound shows the damage actually reaches the reader's
  // checks in most runs.
  EXPECT_GT(rechazados, 1000);
}

TEST(ArchivoSesionDP, CargarUnArchivoDanadoNoCambiaLaSesionAbierta) {
  CarpetaTemporal carpeta;
  TRectifDPSesion abierta = SesionCompleta();
  ASSERT_TRUE(abierta.Guardar(carpeta / "buena.rdp").ok);
  const std::string bytes = carpeta.Leer("buena.rdp");
  // The file lacks its last 20 bytes.
  const fs::path mala = carpeta.Escribir("mala.rdp", bytes.substr(0, bytes.size() - 20));
  const ResultadoSesionDP r = abierta.Cargar(mala);
  EXPECT_FALSE(r.ok);
  // Both the path and the contents of the open session survive the failed load.
  EXPECT_EQ(abierta.Ruta, carpeta / "buena.rdp");
  EXPECT_EQ(abierta.Consolidado.size(), 5u);
  // A missing file also fails.
  EXPECT_FALSE(abierta.Cargar(carpeta / "no_existe.rdp").ok);
}

TEST(VersionesSesionDP, GuardarListarYRecuperar) {
  CarpetaTemporal carpeta;
  TRectifDPSesion s = SesionCompleta();
  // Before any `Guardar` or `Cargar`, `Ruta` is empty, so versions are refused and the list is
  // empty.
  EXPECT_EQ(s.GuardarVersion("antes").mensaje,
            "GuardarVersion requiere un Guardar/Cargar previo (ruta base no definida).");
  EXPECT_EQ(s.RecuperarVersion("antes").mensaje,
            "RecuperarVersion requiere un Guardar/Cargar previo (ruta base no definida).");
  EXPECT_TRUE(s.ListarVersiones().empty());
  const fs::path ruta = carpeta / "a.rdp";
  ASSERT_TRUE(s.Guardar(ruta).ok);
  const std::string principal = carpeta.Leer("a.rdp");
  // The session is changed after saving, so the version differs from the main file.
  s.Estado = kEstadoAgrupada;
  s.Consolidado.pop_back();
  // Surrounding spaces are trimmed: the file ends in "-uno".
  ASSERT_TRUE(s.GuardarVersion("  uno ").ok);
  EXPECT_TRUE(fs::exists(carpeta / "a.rdp.rdpv-uno"));
  // A version leaves the session file as it was.
  EXPECT_EQ(carpeta.Leer("a.rdp"), principal);
  // Other letter case on disk, a bare suffix, a folder and another session.
  carpeta.Escribir("A.RDP.RDPV-dos", principal);
  carpeta.Escribir("a.rdp.rdpv-", principal);
  carpeta.Escribir("b.rdp.rdpv-tres", principal);
  fs::create_directory(carpeta / "a.rdp.rdpv-carpeta");
  EXPECT_EQ(s.ListarVersiones(), (std::vector<std::string>{"dos", "uno"}));
  // Saved again under another case, the same file is replaced.
  ASSERT_TRUE(s.GuardarVersion("UNO").ok);
  // Saving "UNO" must overwrite "uno" rather than add a second file. The check only fails if both
  // names exist as distinct files.
  EXPECT_FALSE(fs::exists(carpeta / "a.rdp.rdpv-UNO") && fs::exists(carpeta / "a.rdp.rdpv-uno") &&
               !fs::equivalent(carpeta / "a.rdp.rdpv-UNO", carpeta / "a.rdp.rdpv-uno"));
  TRectifDPSesion otra;
  otra.Ruta = ruta;
  // `otra` has only `Ruta` set; the name is matched regardless of letter case, and the path is
  // kept after recovery.
  ASSERT_TRUE(otra.RecuperarVersion("Uno").ok);
  EXPECT_EQ(otra.Ruta, ruta);
  EXPECT_EQ(otra.Estado, kEstadoAgrupada);
  EXPECT_EQ(otra.Consolidado.size(), 4u);
  // "dos" holds the main file's bytes, so the five candidates come back.
  ASSERT_TRUE(otra.RecuperarVersion("dos").ok);
  EXPECT_EQ(otra.Consolidado.size(), 5u);
  EXPECT_FALSE(otra.RecuperarVersion("nada").ok);
}

TEST(VersionesSesionDP, NombresHostilesSeRechazan) {
  CarpetaTemporal carpeta;
  TRectifDPSesion s = SesionCompleta();
  ASSERT_TRUE(s.Guardar(carpeta / "a.rdp").ok);
  // Path separators, parent references, empty and blank names, a colon, a newline, a dot, and an
  // overlong name. Each must be refused for both saving and recovery.
  for (const char* nombre : {"../fuera", "x/../../y", "a\\b", "..", "", "   ", "con:dos", "nombre\ncon linea",
                             "punto.final", "demasiado largo para ser un nombre de version razonable de verdad si"}) {
    SCOPED_TRACE(nombre);
    const ResultadoSesionDP r = s.GuardarVersion(nombre);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensaje.find("Nombre de version invalido"), std::string::npos);
    EXPECT_FALSE(s.RecuperarVersion(nombre).ok);
  }
  // Only the session file itself was written.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.Ruta()), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(carpeta.Ruta().parent_path() / "fuera"));
  // Spaces, accents, underscores and hyphens are accepted.
  for (const char* nombre : {"antes de la boda", "versión_2", "Ñandú-3"}) {
    SCOPED_TRACE(nombre);
    EXPECT_TRUE(s.GuardarVersion(nombre).ok);
  }
  EXPECT_EQ(s.ListarVersiones().size(), 3u);
}

// After a successful save, a stale "a.rdp.part" beside the target is gone.
TEST(VersionesSesionDP, ArchivoParteSobranteSeBorra) {
  CarpetaTemporal carpeta;
  carpeta.Escribir("a.rdp.part", "restos de un guardado interrumpido");
  TRectifDPSesion s = SesionCompleta();
  ASSERT_TRUE(s.Guardar(carpeta / "a.rdp").ok);
  EXPECT_FALSE(fs::exists(carpeta / "a.rdp.part"));
}

// Saved midpoint ids are not kept. Reading numbers the midpoints from 1000 in order, while the
// body numbers are preserved.
TEST(VersionesSesionDP, RegistroDePuntosMediosSeReconstruye) {
  CarpetaTemporal carpeta;
  TRectifDPSesion s = SesionCompleta();
  s.PuntosMedios[0].Id = 55;
  s.PuntosMedios[1].Id = 99;
  ASSERT_TRUE(s.Guardar(carpeta / "a.rdp").ok);
  TRectifDPSesion leida;
  ASSERT_TRUE(leida.Cargar(carpeta / "a.rdp").ok);
  EXPECT_EQ(leida.PuntosMedios[0].Id, 1000);
  EXPECT_EQ(leida.PuntosMedios[1].Id, 1001);
  EXPECT_EQ(leida.PuntosMedios[1].Cuerpo2, 10);
}

}  // namespace
}  // namespace caelumetra::rectification
