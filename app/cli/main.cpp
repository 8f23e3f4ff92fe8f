// caelumetra-cli: chart, time and search computations of the core without a
// window, as JSON or as a Spanish text table.

#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/lectura_numeros.h"
#include "app/cli/numeros_finitos.h"
#include "app/cli/salida_cli.h"
#include "engine/efemerides_instaladas.h"
#include "platform/linea_ordenes_utf8.h"

namespace {

// The parser's own help texts in Spanish; the subcommands inherit them.
void TraducirAyuda(CLI::App& app) {
  app.option_defaults()->group("Opciones");
  app.set_help_flag("-h,--help", "Muestra esta ayuda y termina");
  auto formato = app.get_formatter();
  formato->label("Usage", "Uso");
  formato->label("OPTIONS", "OPCIONES");
  formato->label("SUBCOMMANDS", "ÓRDENES");
  formato->label("SUBCOMMAND", "ORDEN");
  formato->label("POSITIONALS", "ARGUMENTOS");
  formato->label("REQUIRED", "OBLIGATORIA");
  formato->label("Excludes", "Excluye");
  formato->label("Needs", "Necesita");
  formato->label("TEXT", "TEXTO");
  formato->label("FLOAT", "REAL");
  formato->label("INT", "ENTERO");
  formato->label("UINT", "NATURAL");
}

// The headings of every subcommand list and help option, at any depth.
void AgruparOrdenes(CLI::App& app) {
  for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
    sub->group("Órdenes");
    if (CLI::Option* ayuda = sub->get_help_ptr()) ayuda->group("Opciones");
    AgruparOrdenes(*sub);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace caelumetra::cli;
  // Names, places and paths arrive and leave as UTF-8 on every system.
  caelumetra::platform::ArgumentosUtf8 argumentos(argc, argv);
  caelumetra::platform::ConsolaEnUtf8();
  CLI::App app{"Caelumetra: cálculos del núcleo desde la línea de órdenes", "caelumetra-cli"};
  TraducirAyuda(app);
  // Only "-x" and "--xx" are options: "/datos/x.clm" is a path on Windows too.
  app.allow_windows_style_options(false);
  app.require_subcommand(1);
  bool texto = false;
  bool json = false;
  auto* opcionTexto = app.add_flag("--texto", texto, "Salida como tabla de texto");
  app.add_flag("--json", json, "Salida como documento JSON (por defecto)")->excludes(opcionTexto);

  const std::vector<Comando> comandos = {
      RegistrarTiempo(app),
      RegistrarPosiciones(app),
      RegistrarArchivo(app),
      RegistrarCarta(app),
      RegistrarDirecciones(app),
      RegistrarAgenda(app),
      RegistrarInforme(app),
      RegistrarPrompt(app),
      RegistrarZona(app),
      RegistrarAtlas(app),
      RegistrarRectificar(app),
      RegistrarPrediccion(app),
      RegistrarRetorno(app),
      RegistrarLunacion(app),
      RegistrarLugaresFavorables(app),
#ifdef CAELUMETRA_CLI_RUEDA
      RegistrarRueda(app),
#endif
#ifdef CAELUMETRA_CLI_RED
      RegistrarEfemerides(app),
      RegistrarActualizacion(app),
#endif
  };
  AgruparOrdenes(app);
  LeerNumerosEnDecimal(app);

  try {
    app.parse(argumentos.Cantidad(), argumentos.Valores());
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << MensajeDeUso(e.get_name(), e.what(), OrdenesDisponibles(app)) << '\n';
    return 2;
  }

  // The JPL files of the program folder serve the instants they cover, as
  // in the program.
  caelumetra::engine::CargarEfemerides();
  for (const auto& comando : comandos) {
    if (!comando.subcomando->parsed()) continue;
    try {
      const Json resultado = comando.ejecutar();
      ExigirNumerosFinitos(resultado);
      if (texto && comando.texto) {
        EscribirTextoExacto(std::cout, comando.texto(resultado));
        return 0;
      }
      EscribirResultado(std::cout, resultado, texto ? FormatoSalida::Texto : FormatoSalida::Json);
      return 0;
    } catch (const EntradaRechazada& e) {
      std::cerr << e.what() << '\n';
      return 1;
    } catch (const std::exception& e) {
      std::cerr << "Error en el cálculo: " << e.what() << '\n';
      return 1;
    }
  }
  return 2;
}
