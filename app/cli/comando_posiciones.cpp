// caelumetra-cli posiciones (--jd-tt X | --ut ISO): apparent geocentric
// positions of bodies 1..11 at an instant, from the ephemeris that serves it.

#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/json_carta.h"
#include "app/cli/opciones_instante.h"
#include "chart/registros_carta.h"
#include "engine/calcular_posiciones.h"
#include "engine/oblicuidad.h"

namespace caelumetra::cli {

Comando RegistrarPosiciones(CLI::App& app) {
  auto* sub = app.add_subcommand("posiciones", "Posiciones aparentes del Sol, la Luna, los planetas y el nodo");
  auto opciones = std::make_shared<OpcionesInstante>();
  opciones->Registrar(*sub, false, true);
  sub->require_option(1);
  return {sub, [opciones]() {
            const Extended jdTT = opciones->DiaJulianoTT();
            // One ephemeris for the obliquity and the positions, as in a chart.
            engine::SesionEfemerides& sesion = engine::SesionDelHilo();
            const engine::MotorElegido elegido = sesion.MotorPara(jdTT);
            const Extended oblicuidad = engine::Oblicuidad(jdTT, elegido);
            engine::PosicionesCuerpos cuerpos;
            engine::CalcularPosiciones(sesion, elegido, cuerpos, oblicuidad, jdTT);
            const char* motor = elegido.Nombre();
            Json r;
            r["jd_tt"] = static_cast<double>(jdTT);
            r["motor"] = motor;
            r["oblicuidad"] = static_cast<double>(oblicuidad);
            Json lista = Json::array();
            for (int c = chart::kSol; c <= chart::kNodo; ++c) lista.push_back(JsonPosicion(c, cuerpos[c]));
            r["cuerpos"] = lista;
            return r;
          }};
}

}  // namespace caelumetra::cli
