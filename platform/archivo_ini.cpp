/*
 * Keeps an INI file as sections, each a list of lines that store their text beside the parsed key
 * and value. Section 0 holds the lines before the first header and is never found by name, so
 * every search starts at index 1. The constructor parses once, reads return the first matching
 * section and key, and writes edit, insert or erase lines in place. Guardar joins every line's
 * text with the file's line ending and writes it back in the encoding it was read in.
 */
#include "platform/archivo_ini.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <utility>

#include "platform/codificacion.h"
#include "platform/texto.h"

namespace caelumetra::platform {
namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// One pair is stripped only when both ends are the same quote character, so a mismatched pair such
// as "a' stays as it is.
std::string_view QuitarComillas(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

// std::locale("") throws when the environment names a locale the library cannot build, and a point
// is used then.
char SeparadorDecimalUsuario() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
  } catch (const std::exception&) {
    return '.';
  }
}

ArchivoIni::ArchivoIni(std::filesystem::path ruta)
    : ruta_(std::move(ruta)), separador_(SeparadorDecimalUsuario()) {
  const auto bytes = LeerArchivoCompleto(ruta_);
  if (!bytes) {
    // A missing file still gets the unnamed section 0, so secciones_.back() in EscribirTexto
    // always exists.
    secciones_.push_back(Seccion{});  // the lines before any header: none yet
    return;
  }
  std::string_view vista = *bytes;
  if (vista.substr(0, kMarcaUtf8.size()) == kMarcaUtf8) {
    utf8_ = true;
    vista.remove_prefix(kMarcaUtf8.size());
    Analizar(vista);
  } else {
    // Without the mark the bytes are taken as Windows-1252 and converted, so every stored string
    // is UTF-8.
    Analizar(Utf8DesdeWindows1252(vista));
  }
  // The ending becomes LF only when the file has a bare LF and no CRLF anywhere; a mixed file or
  // one with no newline keeps the CRLF default.
  if (bytes->find("\r\n") == std::string::npos && bytes->find('\n') != std::string::npos) {
    finDeLinea_ = "\n";
  }
}

void ArchivoIni::Analizar(std::string_view texto) {
  secciones_.push_back(Seccion{});
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    std::string_view linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    inicio = fin + 1;

    const std::string_view limpia = Recortar(linea);
    // A header needs '[' and a ']', and text after ']' is ignored. "[abc" falls through and is
    // parsed as an ordinary line. Duplicate names become separate sections, and lookups return the
    // first.
    if (limpia.size() >= 2 && limpia.front() == '[') {
      const auto cierre = limpia.find(']');
      if (cierre != std::string_view::npos) {
        secciones_.push_back(Seccion{std::string(Recortar(limpia.substr(1, cierre - 1))), {}});
        secciones_.back().lineas.push_back(Linea{std::string(linea), {}, {}});
        continue;
      }
    }
    Linea l{std::string(linea), {}, {}};
    const auto igual = limpia.find('=');
    // Comments and lines without '=' keep an empty key, so lookups skip them. Only the first '='
    // splits: "a=b=c" gives key a and value b=c, and "=x" gets an empty key and is skipped too.
    if (!limpia.empty() && limpia.front() != ';' && igual != std::string_view::npos) {
      l.clave = std::string(Recortar(limpia.substr(0, igual)));
      l.valor = std::string(QuitarComillas(Recortar(limpia.substr(igual + 1))));
    }
    secciones_.back().lineas.push_back(std::move(l));
  }
}

const ArchivoIni::Seccion* ArchivoIni::BuscarSeccion(std::string_view nombre) const {
  for (std::size_t i = 1; i < secciones_.size(); ++i) {
    if (IgualesSinMayusculas(secciones_[i].nombre, nombre)) return &secciones_[i];
  }
  return nullptr;
}

ArchivoIni::Seccion* ArchivoIni::BuscarSeccion(std::string_view nombre) {
  return const_cast<Seccion*>(std::as_const(*this).BuscarSeccion(nombre));
}

const ArchivoIni::Linea* ArchivoIni::BuscarClave(const Seccion& s, std::string_view clave) {
  for (const auto& l : s.lineas) {
    if (!l.clave.empty() && IgualesSinMayusculas(l.clave, clave)) return &l;
  }
  return nullptr;
}

bool ArchivoIni::ExisteSeccion(std::string_view seccion) const {
  return BuscarSeccion(Recortar(seccion)) != nullptr;
}

bool ArchivoIni::ExisteClave(std::string_view seccion, std::string_view clave) const {
  return Leer(seccion, clave).has_value();
}

std::vector<std::string> ArchivoIni::Secciones() const {
  std::vector<std::string> nombres;
  for (std::size_t i = 1; i < secciones_.size(); ++i) {
    const auto& n = secciones_[i].nombre;
    const bool repetida = std::any_of(nombres.begin(), nombres.end(),
                                      [&](const std::string& x) { return IgualesSinMayusculas(x, n); });
    if (!repetida) nombres.push_back(n);
  }
  return nombres;
}

std::vector<std::string> ArchivoIni::Claves(std::string_view seccion) const {
  std::vector<std::string> claves;
  if (const Seccion* s = BuscarSeccion(Recortar(seccion))) {
    for (const auto& l : s->lineas) {
      if (l.clave.empty()) continue;
      const bool repetida = std::any_of(claves.begin(), claves.end(),
                                        [&](const std::string& x) { return IgualesSinMayusculas(x, l.clave); });
      if (!repetida) claves.push_back(l.clave);
    }
  }
  return claves;
}

std::optional<std::string> ArchivoIni::Leer(std::string_view seccion, std::string_view clave) const {
  const Seccion* s = BuscarSeccion(Recortar(seccion));
  if (s == nullptr) return std::nullopt;
  const Linea* l = BuscarClave(*s, Recortar(clave));
  if (l == nullptr) return std::nullopt;
  return l->valor;
}

std::string ArchivoIni::LeerTexto(std::string_view seccion, std::string_view clave,
                                  std::string_view defecto) const {
  auto v = Leer(seccion, clave);
  return v ? *v : std::string(defecto);
}

int ArchivoIni::LeerEntero(std::string_view seccion, std::string_view clave, int defecto) const {
  const auto v = Leer(seccion, clave);
  if (!v) return defecto;
  std::string_view t = *v;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  int n = 0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  // Empty text, trailing characters and values out of int range all give the default; "+12" gives
  // 12 and "1.5" gives defecto.
  if (ec != std::errc{} || fin != t.data() + t.size() || t.empty()) return defecto;
  return n;
}

bool ArchivoIni::LeerBool(std::string_view seccion, std::string_view clave, bool defecto) const {
  // A non-integer value returns the default turned into 1 or 0, so "true" gives defecto.
  return LeerEntero(seccion, clave, defecto ? 1 : 0) != 0;
}

double ArchivoIni::LeerReal(std::string_view seccion, std::string_view clave, double defecto) const {
  const auto v = Leer(seccion, clave);
  if (!v) return defecto;
  const auto n = LeerNumeroReal(*v, separador_);
  return n ? *n : defecto;
}

void ArchivoIni::EscribirTexto(std::string_view seccion, std::string_view clave, std::string_view valor) {
  const std::string_view sec = Recortar(seccion);
  const std::string_view cla = Recortar(clave);
  const std::string_view val = Recortar(valor);
  Seccion* s = BuscarSeccion(sec);
  if (s == nullptr) {
    // A new section goes at the end, after a blank line when the file has text.
    auto& ultima = secciones_.back().lineas;
    // The blank line goes into the last section only when its last line has text, so an empty file
    // gets none.
    if (!ultima.empty() && !Recortar(ultima.back().texto).empty()) ultima.push_back(Linea{});
    secciones_.push_back(Seccion{std::string(sec), {Linea{"[" + std::string(sec) + "]", {}, {}}}});
    s = &secciones_.back();
  }
  for (auto& l : s->lineas) {
    // Only the first matching key is changed, the one Leer returns. Its text is rebuilt as
    // key=value, losing the original spacing and quotes.
    if (!l.clave.empty() && IgualesSinMayusculas(l.clave, cla)) {
      l.valor = std::string(val);
      l.texto = l.clave + "=" + l.valor;
      return;
    }
  }
  // After the section's last non-blank line, so blank separators stay below.
  auto pos = s->lineas.end();
  while (pos != s->lineas.begin() + 1 && Recortar(std::prev(pos)->texto).empty()) --pos;
  // pos stops at begin()+1 at the latest, so a new key never goes above the header. For lines
  // [header, a=1, blank] the new key lands at index 2.
  s->lineas.insert(pos, Linea{std::string(cla) + "=" + std::string(val), std::string(cla), std::string(val)});
}

void ArchivoIni::EscribirEntero(std::string_view seccion, std::string_view clave, int valor) {
  EscribirTexto(seccion, clave, std::to_string(valor));
}

void ArchivoIni::EscribirBool(std::string_view seccion, std::string_view clave, bool valor) {
  EscribirTexto(seccion, clave, valor ? "1" : "0");
}

void ArchivoIni::EscribirReal(std::string_view seccion, std::string_view clave, double valor) {
  EscribirTexto(seccion, clave, TextoNumeroReal(valor, separador_));
}

void ArchivoIni::BorrarClave(std::string_view seccion, std::string_view clave) {
  Seccion* s = BuscarSeccion(Recortar(seccion));
  if (s == nullptr) return;
  const std::string_view cla = Recortar(clave);
  // Every line with that key is removed, duplicates included; comments and blanks stay.
  std::erase_if(s->lineas, [&](const Linea& l) { return !l.clave.empty() && IgualesSinMayusculas(l.clave, cla); });
}

void ArchivoIni::BorrarSeccion(std::string_view seccion) {
  const std::string_view sec = Recortar(seccion);
  // Starting at 1 keeps the leading unnamed lines. i advances only when nothing was erased,
  // because erase shifts the next section into slot i.
  for (std::size_t i = 1; i < secciones_.size();) {
    if (IgualesSinMayusculas(secciones_[i].nombre, sec)) {
      secciones_.erase(secciones_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

ResultadoEscritura ArchivoIni::Guardar() const {
  std::string texto;
  for (const auto& s : secciones_) {
    for (const auto& l : s.lineas) {
      texto += l.texto;
      // Every line, the last included, gets an ending, so a file read without a final newline
      // gains one.
      texto += finDeLinea_;
    }
  }
  // A file read as UTF-8 stays UTF-8; the others go back to Windows-1252 when every character
  // fits.
  if (!utf8_) {
    auto bytes = Windows1252DesdeUtf8(texto);
    if (bytes.ok) return EscribirArchivoAtomico(ruta_, bytes.bytes);
  }
  // Text the code page cannot hold is kept as UTF-8 rather than mangled.
  return EscribirArchivoAtomico(ruta_, std::string(kMarcaUtf8) + texto);
}

}  // namespace caelumetra::platform
