// caelumetra-cli prompt: the AI interpretation prompt of a chart, the same
// text the program copies to the clipboard. JSON by default; with --texto
// the prompt itself, byte for byte (UTF-8, CR LF lines).

#include <filesystem>
#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/error_cli.h"
#include "assistant/lecciones.h"
#include "assistant/prompt.h"
#include "chart/calculo_carta.h"
#include "database/cartas.h"
#include "platform/carpeta_programa.h"
#include "platform/texto.h"

namespace caelumetra::cli {
namespace {

struct OpcionesPrompt {
  OpcionesEntradaCarta entrada;
  std::string nombre;
};

// Given name and surname of the chart in the data file.
std::string NombreDeArchivo(const std::filesystem::path& archivo, std::int32_t id) {
  const database::TPersona persona = PersonaDeArchivo(archivo, id);
  return assistant::NombreParaPrompt(persona.Nombre, persona.Apellidos);
}

}  // namespace

Comando RegistrarPrompt(CLI::App& app) {
  auto* sub = app.add_subcommand("prompt", "Prompt de interpretación (IA) de una carta, con las lecciones del Sistema ZK");
  auto o = std::make_shared<OpcionesPrompt>();
  OpcionesEntradaCarta& e = o->entrada;
  const auto registradas = e.Registrar(*sub);
  auto* nombre = sub->add_option("--nombre", o->nombre, "Nombre que encabeza los datos de una carta dada por instante y lugar");
  registradas.archivo->excludes(nombre);
  Comando comando{sub, [o]() {
                    chart::TCartaData carta;
                    const chart::ResultadoCarta calculo = chart::CalcularCarta(EntradaDeCarta(o->entrada), carta);
                    if (!calculo.ok) throw EntradaRechazada(calculo.mensaje);
                    const std::string nombre = o->entrada.archivo.empty()
                                                   ? std::string(platform::Recortar(o->nombre))
                                                   : NombreDeArchivo(o->entrada.archivo, *o->entrada.id);
                    const std::filesystem::path carpeta = platform::CarpetaPrograma();
                    Json r;
                    r["nombre"] = nombre;
                    r["lecciones"] = (carpeta / assistant::kArchivoLecciones).string();
                    r["prompt"] = assistant::PromptDeCarta(carta, nombre, carpeta);
                    return r;
                  }};
  comando.texto = [](const Json& r) { return r["prompt"].get<std::string>(); };
  return comando;
}

}  // namespace caelumetra::cli
