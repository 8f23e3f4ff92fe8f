/*
 * Turns a JSON manifest, or a fixed built-in list, into a catalogue of JPL files a user may
 * download, keeping accepted entries apart from refused ones and the reason for each refusal.
 * LeerManifiestoEfemerides sends each element of "files" through Entrada, which checks the name,
 * resolves the address against the manifest's own address and validates the optional size and
 * checksum. Entries are then capped in number and compared case-insensitively for duplicates. The
 * remaining functions read the manifest address from the settings and format sizes and year spans
 * for display.
 */
#include "engine/manifiesto_efemerides.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/conjunto_efemerides.h"
#include "engine/rango_efemerides.h"
#include "platform/configuracion.h"
#include "platform/http/url_http.h"
#include "platform/texto.h"

namespace caelumetra::engine {
namespace {

constexpr std::size_t kLongitudMaximaNombre = 64;

bool CaracterDeNombre(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
         c == '-';
}

bool EsSha256(std::string_view texto) {
  return texto.size() == 64 && std::all_of(texto.begin(), texto.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string Minusculas(std::string texto) {
  for (char& c : texto) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return texto;
}

// "https://host:port" of an absolute address.
std::string Servidor(std::string_view url) {
  const auto esquema = url.find("://");
  if (esquema == std::string_view::npos) return {};
  const auto barra = url.find('/', esquema + 3);
  return std::string(url.substr(0, barra));
}

// A trimmed address that is http, https or has any other scheme is returned as given, so that
// RechazoUrl judges it later. One starting with "/" is joined to the manifest's server, and any
// other is joined to the manifest's folder.
std::string Resolver(std::string_view url, std::string_view urlManifiesto) {
  const std::string texto(platform::Recortar(url));
  if (platform::http::EsUrlHttps(texto) || platform::http::EsUrlHttp(texto) || texto.find("://") != std::string::npos) {
    return texto;
  }
  if (texto.starts_with('/')) return Servidor(platform::Recortar(urlManifiesto)) + texto;
  return platform::http::CarpetaDeUrl(urlManifiesto) + texto;
}

std::string MensajeCatalogo(std::string_view url, std::string_view detalle) {
  return "No se pudo leer el catalogo JPL:\r\n" + std::string(url) + "\r\n\r\n" + std::string(detalle);
}

// One entry of the manifest, or the reason it is refused.
std::string Entrada(const nlohmann::json& j, std::string_view urlManifiesto, EntradaManifiesto& e) {
  if (!j.is_object()) return "entrada que no es un objeto";
  if (!j.contains("name") || !j["name"].is_string()) return "entrada sin nombre";
  // The name is stored trimmed, so surrounding spaces neither refuse it nor reach the file name.
  e.nombre = std::string(platform::Recortar(j["name"].get<std::string>()));
  if (!NombreDescargaAceptado(e.nombre)) {
    return "nombre no admitido (debe ser un archivo JPL lnx/linux con extension .430, .431, .421, .441 o .440, "
           "solo letras, cifras y _+-)";
  }
  if (!j.contains("url") || !j["url"].is_string() || platform::Recortar(j["url"].get<std::string>()).empty()) {
    return "entrada sin direccion (url)";
  }
  e.url = Resolver(j["url"].get<std::string>(), urlManifiesto);
  // The resolved address is judged, not the raw one, so a relative address inherits the manifest's
  // scheme; the refusal text becomes the reason.
  if (auto rechazo = platform::http::RechazoUrl(e.url, true)) return *rechazo;
  if (j.contains("bytes")) {
    const auto& b = j["bytes"];
    // A positive integer is stored. An integer 0 passes and leaves bytes at 0, meaning the size is
    // not known. A negative value, a non-integer or a non-number refuses the entry.
    if (b.is_number_integer() && b.get<std::int64_t>() > 0) {
      e.bytes = b.get<std::int64_t>();
    } else if (!b.is_number_integer() || b.get<std::int64_t>() < 0) {
      return "tamano (bytes) no valido";
    }
  }
  if (j.contains("sha256")) {
    // The checksum is lower-cased before the check, so upper-case hexadecimal is accepted and
    // stored in lower case.
    if (!j["sha256"].is_string() || !EsSha256(Minusculas(j["sha256"].get<std::string>()))) {
      return "suma sha256 no valida (64 cifras hexadecimales)";
    }
    e.sha256 = Minusculas(j["sha256"].get<std::string>());
  }
  return {};
}

}  // namespace

bool NombreDescargaAceptado(std::string_view nombre) {
  // The length test comes first so that no over-long name reaches the JPL name check.
  if (nombre.size() > kLongitudMaximaNombre || !NombreArchivoJPLAceptado(nombre)) return false;
  // Every accepted extension is a dot and three digits.
  const std::string_view raiz = nombre.substr(0, nombre.size() - 4);
  return std::all_of(raiz.begin(), raiz.end(), CaracterDeNombre);
}

CatalogoEfemerides LeerManifiestoEfemerides(std::string_view json, std::string_view urlManifiesto) {
  CatalogoEfemerides c;
  c.origen = std::string(platform::Recortar(urlManifiesto));
  // Parsing with exceptions off turns malformed JSON into a discarded value instead of a throw. A
  // document carrying "error" is refused like an empty one.
  const nlohmann::json documento = nlohmann::json::parse(json, nullptr, false);
  if (documento.is_discarded() || !documento.is_object() || documento.contains("error") ||
      !documento.contains("files") || !documento["files"].is_array()) {
    c.mensaje = MensajeCatalogo(c.origen, "Manifest JPL invalido o vacio.");
    return c;
  }
  for (const auto& j : documento["files"]) {
    // Kept and refused entries count together, so at most 32 elements of "files" are examined and
    // the rest are ignored without a reason.
    if (c.entradas.size() + c.rechazadas.size() >= kMaximoEntradasManifiesto) break;
    EntradaManifiesto e;
    const std::string motivo = Entrada(j, c.origen, e);
    if (!motivo.empty()) {
      // A refused element without a string name is recorded with an empty name.
      const bool conNombre = j.is_object() && j.contains("name") && j["name"].is_string();
      c.rechazadas.push_back({conNombre ? platform::TextoImprimible(j["name"].get<std::string>()) : std::string(), motivo});
    } else if (std::none_of(c.entradas.begin(), c.entradas.end(), [&](const EntradaManifiesto& otra) {
                 return platform::IgualesSinMayusculas(otra.nombre, e.nombre);
               })) {
      c.entradas.push_back(std::move(e));
    } else {
      c.rechazadas.push_back({e.nombre, "nombre repetido en el catalogo"});
    }
  }
  // A manifest whose entries were all refused still sets ok, so the caller can show the reasons.
  if (c.entradas.empty() && c.rechazadas.empty()) {
    c.mensaje = "El manifest no contiene archivos JPL validos:\r\n" + c.origen;
    return c;
  }
  c.ok = true;
  return c;
}

CatalogoEfemerides CatalogoIncorporado() {
  constexpr std::string_view kBase = "https://ssd.jpl.nasa.gov/ftp/eph/planets/Linux/";
  CatalogoEfemerides c;
  c.ok = true;
  c.origen = std::string(kOrigenIncorporado);
  for (const auto& [carpeta, nombre] : {std::pair{"de440", "linux_p1550p2650.440"},
                                        std::pair{"de441", "linux_m13000p17000.441"},
                                        std::pair{"de430", "linux_p1550p2650.430"},
                                        std::pair{"de431", "lnxm13000p17000.431"}}) {
    // Each URL is the base plus the folder plus "/" plus the name. No size or checksum is given.
    c.entradas.push_back({nombre, std::string(kBase) + carpeta + "/" + nombre, 0, {}});
  }
  return c;
}

std::string ManifiestoEfemeridesConfigurado(const platform::ArchivoIni& ini) {
  const auto valor =
      ini.Leer(platform::ConfiguracionDescargas::kSeccionJpl, platform::ConfiguracionDescargas::kManifestUrl);
  return valor ? std::string(platform::Recortar(*valor)) : std::string();
}

std::string TextoTamano(std::int64_t bytes) {
  // Negative sizes also give "?".
  if (bytes <= 0) return "?";
  if (bytes >= 1048576) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f MB", static_cast<double>(bytes) / 1048576.0);
    return texto;
  }
  // Kilobytes are truncated, not rounded: 2047 gives "1 KB". From 1048576 bytes one decimal is
  // shown: 1572864 gives "1.5 MB".
  if (bytes < 1024) return std::to_string(bytes) + " B";
  return std::to_string(bytes / 1024) + " KB";
}

std::string TextoAniosEra(const AniosRango& anios) {
  // Negative years show their magnitude with "a.C.": {-1, 0} gives "1 a.C. - año 0".
  const auto anio = [](int a) {
    if (a == 0) return std::string("año 0");
    return std::to_string(a < 0 ? -a : a) + (a < 0 ? " a.C." : " d.C.");
  };
  return anio(anios.inicio) + " - " + anio(anios.fin);
}

std::string TextoAniosNombre(std::string_view nombre) {
  const auto anios = AniosDeNombre(nombre);
  return anios ? TextoAniosEra(*anios) : std::string();
}

}  // namespace caelumetra::engine
