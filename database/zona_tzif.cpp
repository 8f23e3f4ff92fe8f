#include "database/zona_tzif.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/carpeta_programa.h"
#include "platform/rutas.h"

namespace caelumetra::database {

namespace {

constexpr std::int64_t kSegundosDia = 86400;
constexpr std::size_t kCabecera = 44;

// Big-endian integers of the file.
std::int64_t Entero(std::string_view b, std::size_t i, std::size_t bytes) {
  std::uint64_t v = 0;
  for (std::size_t k = 0; k < bytes; ++k) v = (v << 8) | static_cast<unsigned char>(b[i + k]);
  if (bytes < 8 && (v >> (8 * bytes - 1)) != 0) v |= ~std::uint64_t{0} << (8 * bytes);  // sign
  return static_cast<std::int64_t>(v);
}

struct Cuentas {
  std::size_t isut, isstd, leap, time, type, chars;
};

std::optional<Cuentas> LeerCabecera(std::string_view b, std::size_t i) {
  if (b.size() < i + kCabecera || b.substr(i, 4) != "TZif") return std::nullopt;
  const auto n = [&](std::size_t k) { return static_cast<std::size_t>(Entero(b, i + 20 + 4 * k, 4) & 0xFFFFFFFF); };
  Cuentas c{n(0), n(1), n(2), n(3), n(4), n(5)};
  if (c.type == 0 || c.type > 256 || (c.isut != 0 && c.isut != c.type) || (c.isstd != 0 && c.isstd != c.type)) {
    return std::nullopt;
  }
  return c;
}

std::size_t LargoDatos(const Cuentas& c, std::size_t bytesTiempo) {
  return c.time * bytesTiempo + c.time + c.type * 6 + c.chars + c.leap * (bytesTiempo + 4) + c.isstd + c.isut;
}

// A zone name is a relative path inside the folder, nothing else.
bool NombreDeZonaValido(std::string_view nombre) {
  if (nombre.empty() || nombre.size() > 255 || nombre.front() == '/' || nombre.back() == '/') return false;
  for (char c : nombre) {
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letra && c != '/' && c != '_' && c != '-' && c != '+') return false;
  }
  std::size_t inicio = 0;
  while (inicio <= nombre.size()) {
    const std::size_t fin = std::min(nombre.find('/', inicio), nombre.size());
    const std::string_view parte = nombre.substr(inicio, fin - inicio);
    if (parte.empty()) return false;
    inicio = fin + 1;
  }
  const std::string_view primera = nombre.substr(0, nombre.find('/'));
  return primera != "posix" && primera != "right" && nombre != "localtime" && nombre != "posixrules";
}

std::optional<std::string> LeerArchivo(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::ostringstream bytes;
  bytes << entrada.rdbuf();
  if (entrada.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace

std::optional<ZonaTzif> ZonaTzif::DeBytes(std::string_view b) {
  auto cuentas = LeerCabecera(b, 0);
  if (!cuentas) return std::nullopt;
  std::size_t inicio = kCabecera;
  std::size_t bytesTiempo = 4;
  // Version 2 and later repeat the data with 64-bit times after the first
  // block, followed by the footer; the 32-bit block is then skipped.
  if (b[4] != '\0') {
    const std::size_t segunda = kCabecera + LargoDatos(*cuentas, 4);
    cuentas = LeerCabecera(b, segunda);
    if (!cuentas) return std::nullopt;
    inicio = segunda + kCabecera;
    bytesTiempo = 8;
  }
  const Cuentas& c = *cuentas;
  if (b.size() < inicio + LargoDatos(c, bytesTiempo)) return std::nullopt;

  ZonaTzif z;
  std::size_t i = inicio;
  for (std::size_t k = 0; k < c.time; ++k, i += bytesTiempo) {
    const std::int64_t t = Entero(b, i, bytesTiempo);
    if (!z.transiciones_.empty() && t <= z.transiciones_.back()) return std::nullopt;
    z.transiciones_.push_back(t);
  }
  for (std::size_t k = 0; k < c.time; ++k, ++i) {
    const auto tipo = static_cast<std::size_t>(static_cast<unsigned char>(b[i]));
    if (tipo >= c.type) return std::nullopt;
    z.tipoDeTransicion_.push_back(tipo);
  }
  const std::size_t abreviaturas = i + c.type * 6;
  const std::string_view letras = b.substr(abreviaturas, c.chars);
  for (std::size_t k = 0; k < c.type; ++k, i += 6) {
    Tipo t;
    t.offset = static_cast<std::int32_t>(Entero(b, i, 4));
    t.verano = b[i + 4] != 0;
    const auto indice = static_cast<std::size_t>(static_cast<unsigned char>(b[i + 5]));
    if (indice >= letras.size()) return std::nullopt;
    const std::size_t fin = letras.find('\0', indice);
    if (fin == std::string_view::npos) return std::nullopt;
    t.abreviatura = std::string(letras.substr(indice, fin - indice));
    z.tipos_.push_back(std::move(t));
  }

  // A transition to a type that reads as the one in force (same offset,
  // flag and name: a change of standard time that summer time kept on the
  // same clock, Tbilisi 1997) ends no period. The last one stays: the
  // footer's rule starts there.
  const auto Igual = [&z](std::size_t a, std::size_t b) {
    const Tipo& x = z.tipos_[a];
    const Tipo& y = z.tipos_[b];
    return x.offset == y.offset && x.verano == y.verano && x.abreviatura == y.abreviatura;
  };
  std::size_t quedan = 0;
  for (std::size_t k = 0; k < z.transiciones_.size(); ++k) {
    const std::size_t vigente = quedan == 0 ? 0 : z.tipoDeTransicion_[quedan - 1];
    if (k + 1 < z.transiciones_.size() && Igual(z.tipoDeTransicion_[k], vigente)) continue;
    z.transiciones_[quedan] = z.transiciones_[k];
    z.tipoDeTransicion_[quedan] = z.tipoDeTransicion_[k];
    ++quedan;
  }
  z.transiciones_.resize(quedan);
  z.tipoDeTransicion_.resize(quedan);

  if (bytesTiempo == 8) {
    const std::size_t pie = inicio + LargoDatos(c, 8);
    if (b.size() > pie + 1 && b[pie] == '\n') {
      const std::size_t fin = b.find('\n', pie + 1);
      if (fin != std::string_view::npos && fin > pie + 1) z.regla_ = LeerReglaTzPosix(b.substr(pie + 1, fin - pie - 1));
    }
  }
  return z;
}

PeriodoTzif ZonaTzif::PeriodoDeTipo(std::size_t tipo, std::int64_t desde, std::int64_t hasta) const {
  PeriodoTzif p;
  p.desde = desde;
  p.hasta = hasta;
  p.offsetSegundos = tipos_[tipo].offset;
  p.verano = tipos_[tipo].verano;
  p.abreviatura = tipos_[tipo].abreviatura;
  return p;
}

// After the last transition, the footer's rule: the summer-time changes of
// the years around `utc`, the last transition itself starting the first
// period.
PeriodoTzif ZonaTzif::PeriodoDeRegla(std::int64_t utc) const {
  const ReglaTzPosix& r = *regla_;
  const std::int64_t ultima = transiciones_.back();
  PeriodoTzif p = PeriodoDeTipo(tipoDeTransicion_.back(), ultima, std::numeric_limits<std::int64_t>::max());
  if (!r.conVerano) return p;

  struct Cambio {
    std::int64_t instante;
    bool verano;
  };
  std::vector<Cambio> cambios;
  const std::int64_t anio = AnioDeDiasDesde1970((utc + r.offsetEstandar) / kSegundosDia -
                                                ((utc + r.offsetEstandar) % kSegundosDia < 0 ? 1 : 0));
  for (std::int64_t a = anio - 1; a <= anio + 1; ++a) {
    const CambiosDelAnio c = CambiosDeRegla(r, a);
    cambios.push_back({c.inicioVerano, true});
    cambios.push_back({c.finVerano, false});
  }
  std::sort(cambios.begin(), cambios.end(), [](const Cambio& a, const Cambio& b) { return a.instante < b.instante; });
  for (const Cambio& c : cambios) {
    if (c.instante <= ultima) continue;
    if (c.instante > utc) {
      p.hasta = c.instante;
      break;
    }
    p.desde = c.instante;
    p.offsetSegundos = c.verano ? r.offsetVerano : r.offsetEstandar;
    p.verano = c.verano;
    p.abreviatura = c.verano ? r.nombreVerano : r.nombreEstandar;
  }
  return p;
}

PeriodoTzif ZonaTzif::PeriodoEn(std::int64_t utc) const {
  const auto siguiente = std::upper_bound(transiciones_.begin(), transiciones_.end(), utc);
  // Before the first transition the first type holds (RFC 8536, 3.2).
  if (siguiente == transiciones_.begin()) {
    return PeriodoDeTipo(0, std::numeric_limits<std::int64_t>::min(),
                         transiciones_.empty() ? std::numeric_limits<std::int64_t>::max() : transiciones_.front());
  }
  if (siguiente == transiciones_.end() && regla_) return PeriodoDeRegla(utc);
  const auto k = static_cast<std::size_t>(std::distance(transiciones_.begin(), siguiente)) - 1;
  return PeriodoDeTipo(tipoDeTransicion_[k], transiciones_[k],
                       siguiente == transiciones_.end() ? std::numeric_limits<std::int64_t>::max() : *siguiente);
}

LecturaLocalTzif ZonaTzif::LecturaLocal(std::int64_t local) const {
  // Every period whose own wall clock shows `local` reads it. Offsets stay
  // within a day, so the periods from two days before to two days after
  // hold every candidate; they are walked in order.
  constexpr std::int64_t kMargen = 2 * kSegundosDia;
  std::vector<PeriodoTzif> lecturas;
  PeriodoTzif anterior;
  bool hayAnterior = false;
  PeriodoTzif p = PeriodoEn(local - kMargen);
  LecturaLocalTzif r;
  for (;;) {
    const std::int64_t utc = local - p.offsetSegundos;
    if (utc >= p.desde && utc < p.hasta) {
      lecturas.push_back(p);
    } else if (lecturas.empty() && hayAnterior && utc < p.desde && local - anterior.offsetSegundos >= anterior.hasta) {
      // The wall clock jumped over `local`: between the two periods.
      r.clase = LecturaLocalTzif::Clase::Inexistente;
      r.primero = anterior;
      r.segundo = p;
      return r;
    }
    if (p.hasta == std::numeric_limits<std::int64_t>::max() || p.hasta > local + kMargen || lecturas.size() == 2) break;
    anterior = p;
    hayAnterior = true;
    p = PeriodoEn(p.hasta);
  }
  if (lecturas.empty()) {
    // Offsets beyond the margins cannot occur in the database; the period
    // of the instant read with its own offset is the nearest answer.
    r.primero = PeriodoEn(local - p.offsetSegundos);
    return r;
  }
  r.primero = lecturas[0];
  if (lecturas.size() == 2) {
    r.clase = LecturaLocalTzif::Clase::Ambigua;
    r.segundo = lecturas[1];
  }
  return r;
}

std::filesystem::path CarpetaZonasTzif() {
  const char* tzdir = std::getenv("TZDIR");
  if (tzdir != nullptr && *tzdir != '\0') return platform::RutaDeTexto(tzdir);
#ifdef _WIN32
  std::error_code ec;
  const std::filesystem::path delPrograma = platform::CarpetaPrograma() / "zoneinfo";
  if (std::filesystem::is_regular_file(delPrograma / "tzdata.zi", ec)) return delPrograma;
  const std::filesystem::path ejecutable = platform::RutaEjecutable();
  if (!ejecutable.empty()) {
    const std::filesystem::path junto = ejecutable.parent_path() / "zoneinfo";
    if (std::filesystem::is_regular_file(junto / "tzdata.zi", ec)) return junto;
  }
#ifdef CAELUMETRA_ZONAS_COMPILACION
  return platform::RutaDeTexto(CAELUMETRA_ZONAS_COMPILACION);
#else
  return delPrograma;
#endif
#else
  return "/usr/share/zoneinfo";
#endif
}

std::shared_ptr<const ZonaTzif> BuscarZonaTzif(std::string_view nombreIana) {
  if (!NombreDeZonaValido(nombreIana)) return nullptr;
  const std::filesystem::path ruta = CarpetaZonasTzif() / platform::RutaDeTexto(nombreIana);
  const std::string clave = platform::TextoRuta(ruta);

  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const ZonaTzif>> leidas;
  {
    const std::lock_guard<std::mutex> bloqueo(mutex);
    const auto it = leidas.find(clave);
    if (it != leidas.end()) return it->second;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return nullptr;
  const std::optional<std::string> bytes = LeerArchivo(ruta);
  if (!bytes) return nullptr;
  std::optional<ZonaTzif> zona = ZonaTzif::DeBytes(*bytes);
  if (!zona) return nullptr;
  const std::lock_guard<std::mutex> bloqueo(mutex);
  return leidas.emplace(clave, std::make_shared<const ZonaTzif>(std::move(*zona))).first->second;
}

std::string VersionZonasTzif() {
  std::ifstream zi(CarpetaZonasTzif() / "tzdata.zi");
  std::string almohadilla, palabra, version;
  if (zi >> almohadilla >> palabra >> version && almohadilla == "#" && palabra == "version") return version;
  return {};
}

}  // namespace caelumetra::database
