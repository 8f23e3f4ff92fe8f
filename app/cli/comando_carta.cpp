// caelumetra-cli carta: a complete chart in both frames, from an instant and
// a place or from a chart of a data file, optionally with its vectors.

#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/entrada_carta.h"
#include "app/cli/json_carta.h"
#include "chart/tipos_vector.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "base/instante_iso.h"
#include "chart/tolerancias.h"
#include "chart/vectores.h"
#include "engine/calcular_posiciones.h"

namespace caelumetra::cli {
namespace {

// The shared chart input (instant and place, or a chart of a data file) plus whether the vectors
// are added to the output.
struct OpcionesCarta {
  OpcionesEntradaCarta entrada;
  bool vectores = false;
};

}  // namespace

Comando RegistrarCarta(CLI::App& app) {
  auto* sub = app.add_subcommand("carta", "Carta completa en los marcos eclíptico y ascensional");
  auto o = std::make_shared<OpcionesCarta>();
  OpcionesEntradaCarta& e = o->entrada;
  e.Registrar(*sub);
  sub->add_flag("--vectores", o->vectores, "Incluir los vectores de la carta");
  // The action runs after parsing and reads the options through the captured shared pointer, which
  // is where CLI11 wrote the parsed values.
  return {sub, [o]() {
            chart::TCartaData carta;
            const EntradaConDesfase entrada = EntradaYDesfaseDeCarta(o->entrada);
            const chart::ResultadoCarta calculo = chart::CalcularCarta(entrada.carta, carta);
            // A failed calculation is reported with the calculation's own message, so no partial
            // chart is printed.
            if (!calculo.ok) throw EntradaRechazada(calculo.mensaje);
            Json r = JsonCarta(carta);
            r["desfase"] = entrada.desfase.horas;
            r["fuente_desfase"] = entrada.desfase.fuente;
            // The "avisos" key appears only when resolving the input produced warnings.
            if (!entrada.avisos.empty()) r["avisos"] = entrada.avisos;
            if (o->vectores) {
              // The vectors come from the computed chart's planets and both house frames, with the
              // configured tolerances, and the chart's SinPosicion is passed along.
              r["vectores"] = JsonVectores(chart::CalcularVectoresTodos(carta.Planetas, carta.CasasEclipticas,
                                                                        carta.CasasAscensionales,
                                                                        ToleranciasConfiguradas(), carta.SinPosicion));
            }
            return r;
          }};
}

}  // namespace caelumetra::cli
