// caelumetra-cli efemerides listar|descargar: the catalogue of JPL files and
// their download into the program folder's jpl/, with the checks and the
// messages of the download window, for installs without a window. Progress
// goes to stderr; any refusal ends with status 1.

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/red_cli.h"
#include "engine/descarga_efemerides.h"
#include "engine/rango_efemerides.h"
#include "platform/configuracion.h"
#include "platform/rutas.h"
#include "platform/texto.h"

namespace caelumetra::cli {
namespace {

// The wait in milliseconds handed to the HTTP client for both listing and downloading: 30000 ms is
// 30 seconds.
constexpr int kEsperaMs = 30000;

// The catalogue source is chosen in order. A --manifiesto value is used, trimmed. Failing that,
// the configured manifest address is used. If both are empty, the built-in catalogue is used, and
// no manifest is fetched.
engine::CatalogoEfemerides LeerCatalogo(platform::http::ClienteHttp& cliente, const std::string& manifiesto) {
  const std::string url = manifiesto.empty() ? engine::ManifiestoEfemeridesConfigurado(platform::AbrirConfiguracion())
                                             : std::string(platform::Recortar(manifiesto));
  engine::CatalogoEfemerides catalogo;
  if (url.empty()) {
    catalogo = engine::CatalogoIncorporado();
  } else {
    const auto respuesta = cliente.Obtener(url);
    // A network failure ends the command with the client's message, converted for the console.
    if (!respuesta.ok) throw EntradaRechazada(ParaConsola("No se pudo leer el catalogo JPL:\r\n" + respuesta.mensaje));
    catalogo = engine::LeerManifiestoEfemerides(respuesta.cuerpo, url);
  }
  // This check covers both a built-in and a downloaded catalogue that fails to parse.
  if (!catalogo.ok) throw EntradaRechazada(ParaConsola(catalogo.mensaje));
  // Sizes are completed through the same client, only after the catalogue was accepted.
  engine::CompletarTamanos(cliente, catalogo.entradas);
  return catalogo;
}

// Refused catalogue entries as JSON objects with their name and reason, the reason converted for
// the console.
Json JsonRechazadas(const std::vector<engine::EntradaRechazada>& rechazadas) {
  Json lista = Json::array();
  for (const auto& r : rechazadas) lista.push_back({{"nombre", r.nombre}, {"motivo", ParaConsola(r.motivo)}});
  return lista;
}

// Each refused entry becomes one line that starts with a newline, so the text can follow a message
// ending in a colon. An entry without a name shows "(sin nombre)".
std::string TextoRechazadas(const std::vector<engine::EntradaRechazada>& rechazadas) {
  std::string texto;
  for (const auto& r : rechazadas) texto += "\n" + (r.nombre.empty() ? std::string("(sin nombre)") : r.nombre) + ": " + ParaConsola(r.motivo);
  return texto;
}

Json Listar(const OpcionesRed& red) {
  auto cliente = red.Cliente(engine::kAgenteDescargaJpl, kEsperaMs);
  const engine::CatalogoEfemerides catalogo = LeerCatalogo(*cliente, red.manifiesto);
  const auto carpeta = engine::CarpetaDescargasJpl();
  Json r;
  r["origen"] = catalogo.origen;
  r["carpeta"] = platform::TextoRuta(carpeta);
  Json archivos = Json::array();
  for (const auto& e : catalogo.entradas) {
    // The years the name covers (negative before Christ, no year 0); null
    // when the name does not say.
    const auto anios = engine::AniosDeNombre(e.nombre);
    // Each entry shows its name, the years its name covers, its address, its size in bytes and as
    // text, its checksum and whether it is already installed in the jpl folder.
    archivos.push_back({{"nombre", e.nombre},
                        {"desde", anios ? Json(anios->inicio) : Json(nullptr)},
                        {"hasta", anios ? Json(anios->fin) : Json(nullptr)},
                        {"url", e.url},
                        {"bytes", e.bytes},
                        {"tamano", engine::TextoTamano(e.bytes)},
                        {"anios", engine::TextoAniosNombre(e.nombre)},
                        {"sha256", e.sha256},
                        {"instalado", engine::ArchivoInstalado(e, carpeta)}});
  }
  r["archivos"] = archivos;
  // Listing reports refused entries without failing; only a download of the whole catalogue
  // refuses them.
  r["rechazados"] = JsonRechazadas(catalogo.rechazadas);
  return r;
}

// Progress lines on stderr: the file with its size, then every tenth.
engine::SeguimientoDescarga ProgresoEnConsola() {
  // The last tenth printed, shared by both callbacks; -1 means nothing printed yet for the current
  // file.
  auto decimo = std::make_shared<int>(-1);
  engine::SeguimientoDescarga s;
  s.alEmpezar = [decimo](const std::string& nombre, std::int64_t total) {
    *decimo = -1;
    std::cerr << "Archivo: " << nombre << "  (" << engine::TextoTamano(total) << ")\n";
  };
  s.progreso = [decimo](std::int64_t recibidos, std::int64_t total) {
    // Example: total 1000 and received 350 give tenth 3. Received above total is clamped to 10. An
    // unknown total (0 or less) gives -1, which never exceeds the stored value, so nothing is
    // printed for that file.
    const int ahora = total > 0 ? static_cast<int>(std::min<std::int64_t>(10, recibidos * 10 / total)) : -1;
    // Chunks inside an already printed tenth are skipped. A jump from 2 to 5 prints once, at 5.
    if (ahora <= *decimo) return;
    *decimo = ahora;
    std::cerr << "  " << engine::TextoTamano(recibidos) << " / " << engine::TextoTamano(total) << "\n";
  };
  return s;
}

Json Descargar(const OpcionesRed& red, const std::vector<std::string>& nombres) {
  auto cliente = red.Cliente(engine::kAgenteDescargaJpl, kEsperaMs);
  const engine::CatalogoEfemerides catalogo = LeerCatalogo(*cliente, red.manifiesto);
  const auto carpeta = engine::CarpetaDescargasJpl();

  std::vector<engine::EntradaManifiesto> elegidas;
  // With no --nombre, every catalogue file not yet installed is chosen.
  if (nombres.empty()) {
    // A catalogue with refused entries is not trusted for a whole install.
    if (!catalogo.rechazadas.empty()) {
      throw EntradaRechazada("El catalogo JPL tiene entradas rechazadas; no se descarga nada:" +
                             TextoRechazadas(catalogo.rechazadas));
    }
    for (const auto& e : catalogo.entradas) {
      if (!engine::ArchivoInstalado(e, carpeta)) elegidas.push_back(e);
    }
    // Having nothing to download counts as a refusal, so the command does not report success for
    // doing nothing.
    if (elegidas.empty()) throw EntradaRechazada("Todos los archivos del catalogo ya estan instalados.");
  } else {
    for (const auto& nombre : nombres) {
      // The generic lambda searches both the accepted and the refused lists, since both element
      // types have a nombre, comparing without regard to case.
      const auto buscar = [&](const auto& lista) {
        return std::find_if(lista.begin(), lista.end(),
                            [&](const auto& e) { return platform::IgualesSinMayusculas(e.nombre, nombre); });
      };
      // A named file is chosen even when it is already installed. The first name that is refused
      // or unknown stops the command before anything is downloaded.
      if (auto it = buscar(catalogo.entradas); it != catalogo.entradas.end()) {
        elegidas.push_back(*it);
      } else if (auto r = buscar(catalogo.rechazadas); r != catalogo.rechazadas.end()) {
        throw EntradaRechazada("Entrada del catalogo rechazada:" + TextoRechazadas({*r}));
      } else {
        throw EntradaRechazada("El archivo " + nombre + " no esta en el catalogo JPL (" + catalogo.origen + ").");
      }
    }
  }

  // Only the chosen entries are downloaded into the jpl folder, with progress printed to stderr.
  const engine::ResultadoDescargaJpl r = engine::DescargarEfemeridesElegidas(*cliente, elegidas, carpeta, ProgresoEnConsola());
  // An incomplete download is a refusal, so the JSON below is produced only when every chosen file
  // was installed.
  if (!r.completa) throw EntradaRechazada(ParaConsola(r.mensaje));
  Json j;
  j["mensaje"] = ParaConsola(r.mensaje);
  j["carpeta"] = platform::TextoRuta(carpeta);
  j["instalados"] = r.instalados;
  j["rango"] = r.rango;
  return j;
}

}  // namespace

Comando RegistrarEfemerides(CLI::App& app) {
  auto* sub = app.add_subcommand("efemerides", "Catálogo y descarga de archivos de efemérides JPL a jpl/");
  // Exactly one of listar or descargar must be given.
  sub->require_subcommand(1);
  // One OpcionesRed is registered into both subcommands and bound to the same fields; only one
  // subcommand is parsed, so their values cannot mix.
  auto red = std::make_shared<OpcionesRed>();
  auto nombres = std::make_shared<std::vector<std::string>>();
  const std::string ayuda = "Dirección HTTPS del manifiesto JSON (por defecto el de la configuración o la lista de JPL)";
  auto* listar = sub->add_subcommand("listar", "Archivos del catálogo, con su tamaño, sus años y si están instalados");
  red->Registrar(*listar, ayuda);
  auto* descargar = sub->add_subcommand("descargar", "Descarga, comprueba e instala archivos del catálogo");
  red->Registrar(*descargar, ayuda);
  descargar->add_option("--nombre", *nombres, "Archivo del catálogo a descargar (repetible; por defecto los que faltan)");
  // Because exactly one subcommand is required, any run in which listar was not parsed is a
  // download.
  return {sub, [red, nombres, listar]() { return listar->parsed() ? Listar(*red) : Descargar(*red, *nombres); }};
}

}  // namespace caelumetra::cli
