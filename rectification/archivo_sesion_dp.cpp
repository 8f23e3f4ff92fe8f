/*
 * Turns a rectification session into the bytes of its file and back, and saves and restores named
 * versions beside the base file. Writing goes through Escritura, which converts text to
 * Windows-1252 and keeps the first conversion error; reading goes through Lectura, which keeps the
 * first failed value check while the reader keeps consuming bytes. Each Escribir* step mirrors a
 * Leer* step field for field, so any change to one side must be made to the other and to the
 * record sizes. Sessions are built fully in a local object and copied to the caller only when
 * every read and check succeeded.
 */
#include "rectification/archivo_sesion_dp.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include "database/comparacion_texto.h"
#include "rectification/codificacion_binaria.h"
#include "platform/codificacion.h"
#include "platform/escritura_atomica.h"
#include "platform/rutas.h"
#include "platform/texto.h"

namespace caelumetra::rectification {
namespace {

namespace fs = std::filesystem;

// Smallest size of each record, for checking counts against the bytes left.
constexpr std::size_t kBytesCuerpo = 13 * 10 + 3 + 4;
// A single longitude plus sign, reserved and ruler bytes.
constexpr std::size_t kBytesCuspide = 4 + 3;
// Id, the name's length field alone, a double date, an extended orb and the locked flag; the
// name's characters can only add to this.
constexpr std::size_t kBytesEvento = 4 + 4 + 8 + 10 + 1;
// Three int32 values: the two bodies and the id.
constexpr std::size_t kBytesPuntoMedio = 12;
// The same field widths, in the same order, that EscribirCandidato writes.
constexpr std::size_t kBytesCandidato = 1 + 4 + 1 + 4 + 1 + 1 + 10 + 10 + 8 + 4 + 1 + 1 + 4;
// Id, the candidate count, a double mean time, two extended values and two int32 values; the
// group's candidates are counted separately.
constexpr std::size_t kBytesGrupo = 4 + 4 + 8 + 10 + 10 + 4 + 4;
// A session of 60000 candidates takes a few megabytes; anything this large
// is no session file.
constexpr std::uintmax_t kTamanoMaximo = 64u * 1024u * 1024u;
// Date-time values beyond about the year 10000 decode to nothing.
constexpr double kFechaHoraMaxima = 3.0e6;
// Version files are named as the session's file name, this suffix and the version name, e.g.
// "carta.rdp" and "final" give "carta.rdp.rdpv-final".
constexpr std::string_view kSufijoVersion = ".rdpv-";

// Prefix of every corruption message, both from the size check and from Lectura's value checks.
const std::string kDanado = "Archivo de sesion RectificacionDP danado: ";

// ---- writing ----

struct Escritura {
  // Collects the bytes in layout order.
  EscritorBinario e;
  std::string error;  // first text the code page cannot hold

  // When the text cannot be converted, an empty string is written in its place so the remaining
  // fields keep their layout; BytesDeSesion then refuses the whole result.
  void Texto(std::string_view utf8) {
    platform::ResultadoWindows1252 r = platform::Windows1252DesdeUtf8(utf8);
    if (!r.ok && error.empty()) error = r.mensaje;
    e.Cadena(r.ok ? r.bytes : std::string());
  }
};

// Writes a count and then, for each cusp, the longitude, sign, reserved byte and ruler. A reserved
// vector shorter than the cusps is padded with 0, so LeerCuspides always gets one reserved byte
// per cusp.
void EscribirCuspides(EscritorBinario& e, const chart::InfoCasas& casas, const std::vector<std::uint8_t>& reservado) {
  e.Int32(static_cast<std::int32_t>(casas.size()));
  for (std::size_t i = 0; i < casas.size(); ++i) {
    e.Single(casas[i].Longitud);
    e.Byte(casas[i].Signo);
    e.Byte(i < reservado.size() ? reservado[i] : 0);
    e.Byte(casas[i].Regente);
  }
}

// The order of every field here is the order LeerCarta reads them in; moving one breaks every
// existing file.
void EscribirCarta(Escritura& w, const TRectifDPSesion& s) {
  EscritorBinario& e = w.e;
  const chart::TCartaData& c = s.Natal;
  for (const double v : {c.TiempoUniversal, c.FechaCivil, c.HoraCivil, c.TiempoEfemerides, c.Latitud, c.Longitud,
                         c.Zona}) {
    e.Double(v);
  }
  e.Byte(c.HoraMediaLocal);
  e.Int32(c.AnioAstronomico);
  for (const double v : {c.InterruptorDeltaT, c.DeltaT, c.DiaJulianoEfemerides, c.Oblicuidad, c.TiempoSideral, c.ARMC,
                         c.Ascendente, c.MedioCielo, c.LongitudSol, c.LongitudMediaSol, c.EcuacionTiempo,
                         c.ArcoTransposicionEcliptico, c.ArcoTransposicionAscensional}) {
    e.Double(v);
  }
  // The body count precedes the bodies so the reader can check it against the bytes left.
  e.Int32(static_cast<std::int32_t>(c.Planetas.size()));
  for (const chart::RecPlaneta& p : c.Planetas) {
    for (const Extended v : {p.Longitud, p.Latitud, p.Distancia, p.AscensionRecta, p.Declinacion,
                             p.DistanciaMeridiana, p.DiferenciaAscensional, p.ProporcionMeridiana, p.Semiarco, p.Polo,
                             p.DiferenciaAscensionalPolo, p.AscensionOblicua, p.LongitudCopia}) {
      e.Extendido(v);
    }
    e.Bool(p.Retrogrado != 0);
    e.Byte(p.Cuadrante);
    e.Byte(p.Signo);
    // Goes through Escritura so a character Windows-1252 lacks is reported instead of silently
    // lost.
    w.Texto(p.LadoOblicuo);
  }
  EscribirCuspides(e, c.CasasEclipticas, s.ReservadoCasasEclipticas);
  EscribirCuspides(e, c.CasasAscensionales, s.ReservadoCasasAscensionales);
}

// Field order and widths must match LeerCandidato and kBytesCandidato.
void EscribirCandidato(EscritorBinario& e, const TDPPCCandidato& k) {
  e.Byte(k.SignificadorEsCuerpo);
  e.Int32(k.SignificadorIndice);
  e.Byte(k.PromisorEsCuerpo);
  e.Int32(k.PromisorIndice);
  e.Byte(k.Aspecto);
  e.Byte(k.Conversa);
  e.Extendido(k.Desviacion);
  e.Extendido(k.DARMC);
  e.Double(k.Hora);
  e.Int32(k.EventoId);
  e.Bool(k.Seleccionado);
  e.Bool(k.Inhabilitado);
  e.Int32(k.Grupo);
}

// ---- reading ----

struct Lectura {
  LectorBinario l;
  // Set once; later failures keep the first message.
  std::string error;  // the first value no session can hold

  explicit Lectura(std::string_view bytes) : l(bytes) {}

  // The stored Windows-1252 bytes come back as UTF-8, the reverse of Escritura::Texto.
  std::string Texto() { return platform::Utf8DesdeWindows1252(l.Cadena()); }
  // Only records the failure; reading goes on so the caller can still report truncation, which
  // SesionDeBytes checks first.
  void Exigir(bool condicion, const char* que) {
    if (!condicion && error.empty()) error = kDanado + que;
  }
  // Requires a finite value with magnitude under kFechaHoraMaxima, e.g. 4.5e6 fails; the value is
  // returned either way.
  double FechaHora(const char* que) {
    const double v = l.Double();
    Exigir(std::isfinite(v) && std::fabs(v) < kFechaHoraMaxima, que);
    return v;
  }
  // NaN or an infinity fails the check; any finite value passes.
  Extended Numero(const char* que) {
    const Extended v = l.Extendido();
    Exigir(std::isfinite(v), que);
    return v;
  }
};

// Both vectors are sized to the declared count before reading; if the reader fails partway, the
// loop stops and the rest stay default, which SesionDeBytes then rejects through Fallo.
void LeerCuspides(Lectura& r, chart::InfoCasas& casas, std::vector<std::uint8_t>& reservado) {
  const std::size_t n = r.l.Cuenta(kBytesCuspide);
  casas.assign(n, {});
  reservado.assign(n, 0);
  for (std::size_t i = 0; i < n && !r.l.Fallo(); ++i) {
    casas[i].Longitud = r.l.Single();
    casas[i].Signo = r.l.Byte();
    reservado[i] = r.l.Byte();
    casas[i].Regente = r.l.Byte();
  }
}

// Only the natal UT is range-checked; the other chart doubles are taken exactly as stored.
void LeerCarta(Lectura& r, TRectifDPSesion& s) {
  LectorBinario& l = r.l;
  chart::TCartaData& c = s.Natal;
  c.TiempoUniversal = r.FechaHora("la hora natal no es una fecha valida.");
  for (double* v : {&c.FechaCivil, &c.HoraCivil, &c.TiempoEfemerides, &c.Latitud, &c.Longitud, &c.Zona}) {
    *v = l.Double();
  }
  c.HoraMediaLocal = l.Byte();
  c.AnioAstronomico = l.Int32();
  for (double* v : {&c.InterruptorDeltaT, &c.DeltaT, &c.DiaJulianoEfemerides, &c.Oblicuidad, &c.TiempoSideral, &c.ARMC,
                    &c.Ascendente, &c.MedioCielo, &c.LongitudSol, &c.LongitudMediaSol, &c.EcuacionTiempo,
                    &c.ArcoTransposicionEcliptico, &c.ArcoTransposicionAscensional}) {
    *v = l.Double();
  }
  // Checked against the 137-byte minimum of a body block before Planetas is sized.
  const std::size_t cuerpos = l.Cuenta(kBytesCuerpo);
  c.Planetas.assign(cuerpos, {});
  for (std::size_t i = 0; i < cuerpos && !l.Fallo(); ++i) {
    chart::RecPlaneta& p = c.Planetas[i];
    for (Extended* v : {&p.Longitud, &p.Latitud, &p.Distancia, &p.AscensionRecta, &p.Declinacion,
                        &p.DistanciaMeridiana, &p.DiferenciaAscensional, &p.ProporcionMeridiana, &p.Semiarco, &p.Polo,
                        &p.DiferenciaAscensionalPolo, &p.AscensionOblicua, &p.LongitudCopia}) {
      *v = l.Extendido();
    }
    p.Retrogrado = l.Bool() ? 1 : 0;
    p.Cuadrante = l.Byte();
    p.Signo = l.Byte();
    // The side text is read back as UTF-8, matching how EscribirCarta stored it.
    p.LadoOblicuo = r.Texto();
  }
  LeerCuspides(r, c.CasasEclipticas, s.ReservadoCasasEclipticas);
  LeerCuspides(r, c.CasasAscensionales, s.ReservadoCasasAscensionales);
}

// Deviation and dARMC must be finite and the time a valid date; indices, aspect, event and group
// are taken unchecked.
TDPPCCandidato LeerCandidato(Lectura& r) {
  LectorBinario& l = r.l;
  TDPPCCandidato k;
  k.SignificadorEsCuerpo = l.Byte();
  k.SignificadorIndice = l.Int32();
  k.PromisorEsCuerpo = l.Byte();
  k.PromisorIndice = l.Int32();
  k.Aspecto = l.Byte();
  k.Conversa = l.Byte();
  k.Desviacion = r.Numero("la desviacion de un candidato no es un numero.");
  k.DARMC = r.Numero("el dARMC de un candidato no es un numero.");
  k.Hora = r.FechaHora("la hora de un candidato no es una fecha valida.");
  k.EventoId = l.Int32();
  k.Seleccionado = l.Bool();
  k.Inhabilitado = l.Bool();
  k.Grupo = l.Int32();
  return k;
}

// Clears `destino` first, so the same helper serves the consolidated list and each group's list
// without leftovers.
void LeerCandidatos(Lectura& r, TCandidatoArray& destino) {
  const std::size_t n = r.l.Cuenta(kBytesCandidato);
  destino.clear();
  destino.reserve(n);
  for (std::size_t i = 0; i < n && !r.l.Fallo(); ++i) destino.push_back(LeerCandidato(r));
}

// ---- files ----

ResultadoSesionDP Error(std::string mensaje) { return {false, std::move(mensaje)}; }

// The bytes are built before touching the disk, so a text that cannot be converted leaves any
// existing file as it was. The replacement message joins the given prefix, the path and the
// platform's reason.
ResultadoSesionDP Escribir(const TRectifDPSesion& s, const fs::path& destino, const char* mensajeReemplazo) {
  const BytesSesionDP b = BytesDeSesion(s);
  if (!b.ok) return Error(b.mensaje);
  // A ".part" file left by an interrupted save of older versions of the
  // program is not kept beside the session.
  std::error_code ec;
  fs::path parte = destino;
  parte += ".part";
  // Only a regular file is removed (a link is not followed), and a failure to remove it is ignored
  // through `ec`.
  if (fs::is_regular_file(fs::symlink_status(parte, ec))) fs::remove(parte, ec);
  // Replaces the whole file in one step through the platform's atomic write.
  const platform::ResultadoEscritura w = platform::EscribirArchivoAtomico(destino, b.bytes);
  if (!w.ok) return Error(std::string(mensajeReemplazo) + platform::TextoRuta(destino) + " (" + w.mensaje + ")");
  return {true, {}};
}

// Size is checked before anything is read, so an oversized file is refused without loading it.
ResultadoSesionDP LeerSesion(const fs::path& ruta, TRectifDPSesion& destino) {
  std::error_code ec;
  const std::uintmax_t tamano = fs::file_size(ruta, ec);
  // A size that cannot be obtained is reported as a file that cannot be opened.
  if (ec) return Error("No se pudo abrir el archivo de sesion: " + platform::TextoRuta(ruta));
  // 64 MiB; a larger file is reported as damaged rather than read.
  if (tamano > kTamanoMaximo) return Error(kDanado + "el archivo es demasiado grande para ser una sesion.");
  const std::optional<std::string> bytes = platform::LeerArchivoCompleto(ruta);
  if (!bytes) return Error("No se pudo leer el archivo de sesion: " + platform::TextoRuta(ruta));
  return SesionDeBytes(*bytes, destino);
}

// The file name that begins with `prefijo`, letter case ignored.
bool EmpiezaSinMayusculas(const std::string& nombre, const std::string& prefijo) {
  // Compares only the leading characters; a name shorter than the prefix never matches.
  return nombre.size() >= prefijo.size() &&
         database::IgualesSinMayusculas(std::string_view(nombre).substr(0, prefijo.size()), prefijo);
}

std::string PrefijoVersiones(const fs::path& ruta) {
  // Uses only the file name, not the folder, so the prefix matches directory entries.
  return platform::TextoRuta(ruta.filename()) + std::string(kSufijoVersion);
}

// The existing version file of that name (letter case ignored), or the
// path it would have.
fs::path ArchivoVersion(const fs::path& ruta, const std::string& nombre) {
  const std::string buscado = PrefijoVersiones(ruta) + nombre;
  // An empty parent means the current folder for the scan; the returned path for a missing file
  // keeps the empty parent.
  const fs::path carpeta = ruta.parent_path().empty() ? fs::path(".") : ruta.parent_path();
  std::error_code ec;
  // An error opening or advancing the scan ends it quietly and falls back to the constructed path.
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string archivo = platform::TextoRuta(it->path().filename());
    // Equal lengths are checked first; directories with a matching name are skipped.
    if (archivo.size() == buscado.size() && database::IgualesSinMayusculas(archivo, buscado) &&
        !it->is_directory(ec)) {
      // Reusing the existing spelling makes a save in other letter case overwrite that file
      // instead of adding a second one.
      return it->path();
    }
  }
  // No match: the path with the name spelled exactly as requested.
  return ruta.parent_path() / platform::RutaDeTexto(buscado);
}

}  // namespace

// Writes the header, chart and lists in the order SesionDeBytes reads them. Counts are written as
// int32 from the container sizes.
BytesSesionDP BytesDeSesion(const TRectifDPSesion& s) {
  Escritura w;
  EscritorBinario& e = w.e;
  e.Bytes(kMagicSesionDP);
  e.Int32(kVersionSesionDP);
  e.Byte(s.Estado);
  w.Texto(s.Persona);
  EscribirCarta(w, s);
  e.Byte(s.Clave);
  e.Extendido(s.FactorPersonalizado);
  e.Int32(s.SistemaCasas);
  e.Extendido(s.OrbeGlobal);
  // Only the low six option bits are stored, e.g. 0x7F is written as 0x3F.
  e.Int32(static_cast<std::int32_t>(s.Opciones & 0x3Fu));
  e.Int32(static_cast<std::int32_t>(s.Eventos.size()));
  for (const TRectifDPEvento& ev : s.Eventos) {
    e.Int32(ev.Id);
    w.Texto(ev.Nombre);
    e.Double(ev.Fecha);
    e.Extendido(ev.Orbe);
    e.Bool(ev.Bloqueado);
  }
  e.Int32(static_cast<std::int32_t>(s.PuntosMedios.size()));
  for (const PuntoMedioDP& m : s.PuntosMedios) {
    e.Int32(m.Cuerpo1);
    e.Int32(m.Cuerpo2);
    e.Int32(m.Id);
  }
  e.Int32(static_cast<std::int32_t>(s.Consolidado.size()));
  for (const TDPPCCandidato& k : s.Consolidado) EscribirCandidato(e, k);
  e.Int32(static_cast<std::int32_t>(s.Grupos.size()));
  for (const TDPPCGrupo& g : s.Grupos) {
    e.Int32(g.Id);
    e.Int32(static_cast<std::int32_t>(g.Candidatos.size()));
    for (const TDPPCCandidato& k : g.Candidatos) EscribirCandidato(e, k);
    e.Double(g.HoraMedia);
    e.Extendido(g.DARMCMedio);
    e.Extendido(g.Dispersion);
    e.Int32(g.EventosDistintos);
    e.Int32(g.Calidad);
  }
  // Any text conversion failure makes the whole result unusable; the bytes are then left empty.
  if (!w.error.empty()) return {false, {}, "No se puede guardar la sesion: " + w.error};
  return {true, e.Contenido(), {}};
}

// Reads into a local session so `destino` keeps its old contents on any failure.
ResultadoSesionDP SesionDeBytes(std::string_view bytes, TRectifDPSesion& destino) {
  Lectura r(bytes);
  LectorBinario& l = r.l;
  // The magic is checked before the version so a foreign file gets the magic message.
  if (l.Bytes(4) != kMagicSesionDP) return Error("Archivo de sesion RectificacionDP invalido (magic).");
  const std::int32_t version = l.Int32();
  if (l.Fallo()) return Error(kDanado + "el archivo termina antes de tiempo.");
  // Version 1 gets its own message telling the user the events must be entered again.
  if (version == 1) {
    return Error(
        "Sesion en formato viejo (v1, solo cuspide->planeta). No es compatible con esta version (v2, direcciones "
        "generalizadas cuspide/planeta/planeta-planeta). Vuelva a cargar los eventos en una sesion nueva.");
  }
  if (version != kVersionSesionDP) {
    return Error("Version de sesion RectificacionDP no soportada: " + std::to_string(version));
  }
  TRectifDPSesion s;
  // The path is not stored in the file; it is carried over from `destino`, so callers that set it
  // before reading keep it.
  s.Ruta = destino.Ruta;
  s.Estado = l.Byte();
  s.Persona = r.Texto();
  LeerCarta(r, s);
  s.Clave = l.Byte();
  // Keys are 0..3 (Naibod, Ptolemy, solar arc, custom); anything larger is rejected.
  r.Exigir(s.Clave <= 3, "la clave de direcciones no es una de las cuatro.");
  s.FactorPersonalizado = l.Extendido();
  s.SistemaCasas = l.Int32();
  s.OrbeGlobal = r.Numero("el orbe global no es un numero.");
  // Bits above the sixth are dropped, as on writing.
  s.Opciones = static_cast<std::uint8_t>(static_cast<std::uint32_t>(l.Int32()) & 0x3Fu);
  const std::size_t eventos = l.Cuenta(kBytesEvento);
  // Each loop stops at the first read failure so a bad count cannot spin through an empty reader.
  for (std::size_t i = 0; i < eventos && !l.Fallo(); ++i) {
    TRectifDPEvento ev;
    ev.Id = l.Int32();
    ev.Nombre = r.Texto();
    ev.Fecha = r.FechaHora("la fecha de un evento no es una fecha valida.");
    ev.Orbe = r.Numero("el orbe de un evento no es un numero.");
    ev.Bloqueado = l.Bool();
    s.Eventos.push_back(std::move(ev));
  }
  const std::size_t medios = l.Cuenta(kBytesPuntoMedio);
  for (std::size_t i = 0; i < medios && !l.Fallo(); ++i) {
    PuntoMedioDP m;
    m.Cuerpo1 = l.Int32();
    m.Cuerpo2 = l.Int32();
    m.Id = l.Int32();
    s.PuntosMedios.push_back(m);
  }
  LeerCandidatos(r, s.Consolidado);
  const std::size_t grupos = l.Cuenta(kBytesGrupo);
  for (std::size_t i = 0; i < grupos && !l.Fallo(); ++i) {
    TDPPCGrupo g;
    g.Id = l.Int32();
    // Each group reads its own candidate count and list before its summary fields.
    LeerCandidatos(r, g.Candidatos);
    g.HoraMedia = r.FechaHora("la hora media de un grupo no es una fecha valida.");
    g.DARMCMedio = r.Numero("el dARMC medio de un grupo no es un numero.");
    g.Dispersion = r.Numero("la dispersion de un grupo no es un numero.");
    g.EventosDistintos = l.Int32();
    g.Calidad = l.Int32();
    s.Grupos.push_back(std::move(g));
  }
  // Truncation is reported before value errors because values read past the end are meaningless.
  if (l.Fallo()) return Error(kDanado + "termina antes de tiempo o declara mas datos de los que contiene.");
  if (!r.error.empty()) return Error(r.error);
  // Only reached when every read and check passed.
  destino = std::move(s);
  return {true, {}};
}

// Ruta changes only after a successful write, so a failed save keeps the session tied to its
// previous file.
ResultadoSesionDP TRectifDPSesion::Guardar(const fs::path& ruta) {
  const ResultadoSesionDP r = Escribir(*this, ruta, "No se pudo reemplazar el archivo de sesion: ");
  if (r) Ruta = ruta;
  return r;
}

// Reads into a fresh session so a failed load leaves this one untouched.
ResultadoSesionDP TRectifDPSesion::Cargar(const fs::path& ruta) {
  TRectifDPSesion leida;
  const ResultadoSesionDP r = LeerSesion(ruta, leida);
  if (!r) return r;
  leida.Ruta = ruta;
  // Done on the loaded copy before the move, so *this only ever receives a finished session.
  leida.ReconstruirRegistro();
  *this = std::move(leida);
  return r;
}

// Needs a base path from a previous save or load; the version name is trimmed and validated before
// any file is touched, and Ruta stays on the base file.
ResultadoSesionDP TRectifDPSesion::GuardarVersion(std::string_view nombre) const {
  if (Ruta.empty()) return Error("GuardarVersion requiere un Guardar/Cargar previo (ruta base no definida).");
  const std::string recortado(platform::Recortar(nombre));
  if (!NombreVersionValido(recortado)) {
    return Error("Nombre de version invalido: use solo letras, digitos, espacios, _ y - (hasta 64).");
  }
  // An existing version file of the same name in other letter case is overwritten.
  return Escribir(*this, ArchivoVersion(Ruta, recortado), "No se pudo reemplazar el archivo de version: ");
}

// The restored session keeps the base file's path, not the version file's, so a later Guardar
// writes the base file.
ResultadoSesionDP TRectifDPSesion::RecuperarVersion(std::string_view nombre) {
  if (Ruta.empty()) return Error("RecuperarVersion requiere un Guardar/Cargar previo (ruta base no definida).");
  const std::string recortado(platform::Recortar(nombre));
  if (!NombreVersionValido(recortado)) {
    return Error("Nombre de version invalido: use solo letras, digitos, espacios, _ y - (hasta 64).");
  }
  const fs::path archivo = ArchivoVersion(Ruta, recortado);
  std::error_code ec;
  // Checked first so a missing version gets its own message instead of an open error.
  if (!fs::is_regular_file(archivo, ec)) return Error("No existe la version \"" + recortado + "\".");
  TRectifDPSesion leida;
  // Set before reading because SesionDeBytes copies the path from its destination.
  leida.Ruta = Ruta;
  const ResultadoSesionDP r = LeerSesion(archivo, leida);
  if (!r) return r;
  leida.ReconstruirRegistro();
  *this = std::move(leida);
  return r;
}

// Returns the names after the prefix of the non-directory entries beside the base file whose names
// pass NombreVersionValido, sorted ignoring letter case; empty when there is no base path or the
// folder cannot be read.
std::vector<std::string> TRectifDPSesion::ListarVersiones() const {
  std::vector<std::string> nombres;
  if (Ruta.empty()) return nombres;
  const std::string prefijo = PrefijoVersiones(Ruta);
  const fs::path carpeta = Ruta.parent_path().empty() ? fs::path(".") : Ruta.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::error_code ecTipo;
    // When the type cannot be read, ecTipo is set and the entry is still considered.
    if (it->is_directory(ecTipo)) continue;
    const std::string archivo = platform::TextoRuta(it->path().filename());
    // The name must be strictly longer than the prefix, so a bare prefix yields no empty version
    // name.
    if (archivo.size() <= prefijo.size() || !EmpiezaSinMayusculas(archivo, prefijo)) continue;
    std::string resto = archivo.substr(prefijo.size());
    if (NombreVersionValido(resto)) nombres.push_back(std::move(resto));
  }
  database::OrdenarSinMayusculas(nombres);
  return nombres;
}

}  // namespace caelumetra::rectification
