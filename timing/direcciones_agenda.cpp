#include "timing/direcciones_agenda.h"

#include "timing/arco_solar.h"
#include "timing/direccion_primaria.h"
#include "timing/direccion_secundaria.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

MarcoDirigido PrimariaExacta(const chart::TCartaData& natal, double momento, const NacimientoAgenda& n,
                             Extended sentido, LatitudEnDirecciones modo) {
  if (!FuenteCompleta(natal) || !FechaValida(momento) || !FechaValida(n.Momento)) return {};
  const Extended arco = ArcoNaibod(AniosExactos(momento, {n.Momento, natal.AnioAstronomico}));
  return DirigirPorArco(natal.Planetas, natal.CasasAscensionales, natal.Latitud, natal.Oblicuidad, sentido * arco,
                        modo);
}

}  // namespace

MarcoDirigido PrimariaDirectaAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& n,
                                    LatitudEnDirecciones modo) {
  return PrimariaExacta(natal, momento, n, 1, modo);
}

MarcoDirigido PrimariaConversaAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& n,
                                     LatitudEnDirecciones modo) {
  return PrimariaExacta(natal, momento, n, -1, modo);
}

MarcoDirigido SecundariaAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& n) {
  return DireccionSecundaria(natal, momento, n.Momento, n.Zona);
}

MarcoDirigido ArcoSolarAgenda(const chart::TCartaData& natal, double momento, const NacimientoAgenda& n) {
  return SecundariaYArcoSolarAgenda(natal, momento, n).arcoSolar;
}

SecundariaYArcoSolar SecundariaYArcoSolarAgenda(const chart::TCartaData& natal, double momento,
                                                const NacimientoAgenda& n) {
  SecundariaYArcoSolar marcos;
  marcos.secundaria = SecundariaAgenda(natal, momento, n);
  marcos.arcoSolar = DireccionArcoSolar(natal.Planetas, marcos.secundaria.Planetas, natal.CasasEclipticas,
                                        natal.CasasAscensionales, natal.Oblicuidad);
  return marcos;
}

}  // namespace caelumetra::timing
