#include "rectification/sucesos_topo.h"

#include <cmath>

#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "database/zona_horaria.h"
#include "timing/marco_dirigido.h"

namespace caelumetra::rectification {

std::vector<database::TPersonaEvent> SucesosParaTopo(const database::TPersona& persona) {
  std::vector<database::TPersonaEvent> r;
  for (const database::TPersonaEvent& e : persona.Sucesos) {
    if (e.Tipo == 1 && e.Marca == 1 && e.LocID > 0) r.push_back(e);
  }
  return r;
}

std::optional<double> UniversalDeSuceso(const database::TPersonaEvent& suceso, const database::TAgeLocation& lugar) {
  if (!std::isfinite(suceso.FechaHora) || std::fabs(suceso.FechaHora) >= 3.0e6) return std::nullopt;
  const std::int32_t anio = base::DecodificarFecha(suceso.FechaHora).anio;
  const database::OffsetResuelto zona =
      database::ResolveChartOffset(anio, database::kModoHoraLocal, lugar.TZ, lugar.Lon, lugar.TZ);
  return base::UniversalDeCivil(suceso.FechaHora, zona.horas).universal;
}

ProporcionesMeridianas ProporcionesDeCarta(const chart::TCartaData& carta) {
  ProporcionesMeridianas p{};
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
    database::TAgeLocation lugar;
    if (!lugares.FindPlaceById(elegidos[i].LocID, lugar)) continue;
    const std::optional<double> ut = UniversalDeSuceso(elegidos[i], lugar);
    if (!ut) continue;
    chart::TCartaData entrada = chart::CartaDeTiempoUniversal(*ut, lugar.Lat, lugar.Lon);
    entrada.InterruptorDeltaT = interruptorDeltaT;
    chart::TCartaData transito;
    if (!chart::CalcularCarta(entrada, transito).ok || !chart::CartaCalculada(transito)) continue;
    r.valores.push_back(ProporcionesDeCarta(transito));
    r.usados.push_back(i);
  }
  return r;
}

}  // namespace caelumetra::rectification
