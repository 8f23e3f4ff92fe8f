// caelumetra-cli posiciones (--jd-tt X | --ut ISO): apparent geocentric
// positions of bodies 1..11 at an instant.

#include <cmath>
#include <memory>

#include "app/cli/comandos.h"
#include "app/cli/error_cli.h"
#include "app/cli/opciones_instante.h"
#include "chart/instante_iso.h"
#include "chart/nombres.h"
#include "chart/registros_carta.h"
#include "engine/delta_t.h"
#include "engine/oblicuidad.h"
#include "engine/posiciones_analiticas.h"

namespace caelumetra::cli {
namespace {

// The ephemeris that computes the positions: the analytical theory for
// every instant until the JPL path is wired in here.
struct Posiciones {
  const char* motor;
  chart::InfoPlanetas cuerpos;
};

Posiciones CalcularPosiciones(Extended jdTT, Extended oblicuidad) {
  Posiciones p{"VSOP87", {}};
  engine::PosicionesAnaliticas(p.cuerpos, oblicuidad, jdTT, 0.0);
  return p;
}

Extended DiaJulianoTT(const OpcionesInstante& opciones) {
  if (opciones.jdTT) {
    if (!std::isfinite(*opciones.jdTT)) throw EntradaRechazada("El dia juliano no es un numero valido.");
    return *opciones.jdTT;
  }
  const Extended jdUT = chart::DiaJulianoDeInstante(*opciones.InstanteUniversal());
  return jdUT + engine::DeltaTDeDiaJuliano(jdUT) / 86400.0L;
}

}  // namespace

Comando RegistrarPosiciones(CLI::App& app) {
  auto* sub = app.add_subcommand("posiciones", "Posiciones aparentes del Sol, la Luna, los planetas y el nodo");
  auto opciones = std::make_shared<OpcionesInstante>();
  opciones->Registrar(*sub, false, true);
  sub->require_option(1);
  return {sub, [opciones]() {
            const Extended jdTT = DiaJulianoTT(*opciones);
            const Extended oblicuidad = engine::Oblicuidad(jdTT);
            const Posiciones p = CalcularPosiciones(jdTT, oblicuidad);
            Json r;
            r["jd_tt"] = static_cast<double>(jdTT);
            r["motor"] = p.motor;
            r["oblicuidad"] = static_cast<double>(oblicuidad);
            Json cuerpos = Json::array();
            for (int c = chart::kSol; c <= chart::kNodo; ++c) {
              const chart::RecPlaneta& b = p.cuerpos[c];
              Json j;
              j["indice"] = c;
              j["nombre"] = chart::NombreCuerpo(c);
              j["longitud"] = static_cast<double>(b.Longitud);
              j["latitud"] = static_cast<double>(b.Latitud);
              j["distancia"] = static_cast<double>(b.Distancia);
              j["ascension_recta"] = static_cast<double>(b.AscensionRecta);
              j["declinacion"] = static_cast<double>(b.Declinacion);
              j["retrogrado"] = static_cast<int>(b.Retrogrado);
              cuerpos.push_back(j);
            }
            r["cuerpos"] = cuerpos;
            return r;
          }};
}

}  // namespace caelumetra::cli
