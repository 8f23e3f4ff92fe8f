/*
 * Gathers the inputs of the ARMC rectification from events. It picks a person's events of Tipo 1
 * and Marca 1 that have a location. It then computes the transit chart at each event's moment and
 * place and reads the meridian proportions of bodies 1..12 from it and from the natal chart.
 */
#include "rectification/sucesos_topo.h"

#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "database/momento_suceso.h"
#include "timing/marco_dirigido.h"

namespace caelumetra::rectification {

std::vector<database::TPersonaEvent> SucesosParaTopo(const database::TPersona& persona) {
  std::vector<database::TPersonaEvent> r;
  for (const database::TPersonaEvent& e : persona.Sucesos) {
    if (e.Tipo == 1 && e.Marca == 1 && e.LocID > 0) r.push_back(e);
  }
  return r;
}

ProporcionesMeridianas ProporcionesDeCarta(const chart::TCartaData& carta) {
  ProporcionesMeridianas p{};
  // Slot i−1 holds body i, and bodies missing from a short body array keep proportion 0.
  for (int i = 1; i <= 12 && static_cast<std::size_t>(i) < carta.Planetas.size(); ++i) {
    p[static_cast<std::size_t>(i - 1)] = carta.Planetas[static_cast<std::size_t>(i)].ProporcionMeridiana;
  }
  return p;
}

Extended ARMCProvisoriaTopo(const chart::TCartaData& carta) { return timing::ARMCDeCarta(carta); }

ProporcionesDeSucesos ProporcionesEnSucesos(const std::vector<database::TPersonaEvent>& elegidos,
                                            const database::TAgeLocationList& lugares, double interruptorDeltaT) {
  ProporcionesDeSucesos r;
  for (std::size_t i = 0; i < elegidos.size(); ++i) {
    const database::MomentoSuceso momento = database::MomentoDeSuceso(elegidos[i], lugares);
    // An event whose moment or place cannot be resolved is skipped with its message, and the loop
    // goes on.
    if (!momento.ok) {
      r.avisos.push_back(momento.mensaje);
      continue;
    }
    chart::TCartaData entrada = chart::CartaDeTiempoUniversal(momento.universal, momento.latitud, momento.longitud);
    entrada.InterruptorDeltaT = interruptorDeltaT;
    chart::TCartaData transito;
    if (!chart::CalcularCarta(entrada, transito).ok || !chart::CartaCalculada(transito)) {
      r.avisos.push_back("No se pudo calcular la carta del suceso \"" + elegidos[i].Suceso + "\".");
      continue;
    }
    // usados holds each computed event's index in elegidos, so that valores can be matched to
    // their events when some were skipped with a warning.
    r.valores.push_back(ProporcionesDeCarta(transito));
    r.usados.push_back(i);
  }
  return r;
}

}  // namespace caelumetra::rectification
