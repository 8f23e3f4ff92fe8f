/*
 * Fills a calculation set's derived charts from its natal chart and target moment, and explains in
 * Spanish when the four main directed frames are missing. CalcularDirecciones computes the transit
 * chart first, because the transposed radix reads its ARMC. It computes the secondary frame before
 * the solar arc, whose arc comes from the progressed Sun. CartaDeMarco wraps each directed frame
 * around the natal record. The Motivo functions only read the set, so their answer describes
 * whatever the last CalcularDirecciones left in it.
 */
#include "timing/calcular_direcciones.h"

#include <utility>

#include "base/angulos.h"
#include "base/fecha_hora.h"
#include "chart/calculo_carta.h"
#include "chart/carta_de_instante.h"
#include "timing/arco_solar.h"
#include "timing/direccion_primaria.h"
#include "timing/direccion_secundaria.h"
#include "timing/marco_dirigido.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

// Clears every derived frame and the radix arc, and the transit chart unless it is kept, so that
// frames of an earlier moment are not shown.
void VaciarDerivados(TCalculoCarta& c, bool conservarTransito) {
  if (!conservarTransito) c.Transito = {};
  for (chart::TCartaData* marco : {&c.DirPrimariaDirecta, &c.DirPrimariaConversa, &c.DirSecundaria, &c.ArcoSolar,
                                   &c.RadixTranscurrido, &c.LongitudNaibod}) {
    *marco = {};
  }
  c.ArcoRadixTranscurrido = 0;
}

}  // namespace

void CalcularDirecciones(TCalculoCarta& c, bool conservarTransito) {
  const chart::TCartaData& natal = c.Natal;
  if (!chart::CartaCalculada(natal) || !FechaValida(c.MomentoTransito)) {
    VaciarDerivados(c, conservarTransito);
    return;
  }
  // A kept transit chart is used as it is; otherwise it is recomputed at the transit place, and it
  // must exist before the radix step below.
  if (!conservarTransito) {
    chart::CalcularCarta(chart::CartaDeTiempoUniversal(c.MomentoTransito, c.LatitudTransito, c.LongitudTransito),
                         c.Transito);
  }
  const MomentoCarta nacimiento = NacimientoDeLista(natal);
  const auto& puntos = natal.Planetas;
  const auto& ecl = natal.CasasEclipticas;
  const auto& asc = natal.CasasAscensionales;

  const LatitudEnDirecciones modo = c.Opciones.Latitud;
  c.DirPrimariaDirecta = CartaDeMarco(natal, DireccionPrimariaDirecta(puntos, ecl, asc, natal.Latitud, natal.Oblicuidad,
                                                                      c.MomentoTransito, nacimiento, modo));
  c.DirPrimariaConversa = CartaDeMarco(natal, DireccionPrimariaConversa(puntos, ecl, asc, natal.Latitud,
                                                                        natal.Oblicuidad, c.MomentoTransito, nacimiento,
                                                                        modo));
  MarcoDirigido secundaria = DireccionSecundaria(natal, c.MomentoTransito);
  // Reads secundaria's points before the next line moves the frame into DirSecundaria; swapping
  // the two lines would read a moved-from frame.
  c.ArcoSolar = CartaDeMarco(natal, DireccionArcoSolar(puntos, secundaria.Planetas, ecl, asc, natal.Oblicuidad));
  c.DirSecundaria = CartaDeMarco(natal, std::move(secundaria));
  // Checked on the chart itself because a kept transit may be empty; in that case the radix and
  // its arc are cleared so that none from an earlier target remains.
  if (chart::CartaCalculada(c.Transito)) {
    MarcoDirigido radix = TransponerRadix(puntos, ecl, asc, natal.Latitud, natal.Oblicuidad, ARMCDeCarta(c.Transito),
                                          ARMCDeCarta(natal), modo);
    c.ArcoRadixTranscurrido = radix.Arco;
    c.RadixTranscurrido = CartaDeMarco(natal, std::move(radix));
  } else {
    c.RadixTranscurrido = {};
    c.ArcoRadixTranscurrido = 0;
  }
  c.LongitudNaibod =
      CartaDeMarco(natal, DireccionLongitudNaibod(puntos, ecl, asc, ArcoNaibod(AniosExactos(c.MomentoTransito, nacimiento))));
}

Extended ArcoPrimarioDeLista(const TCalculoCarta& c) {
  if (!chart::CartaCalculada(c.Natal) || !FechaValida(c.MomentoTransito)) return 0;
  return ArcoNaibod(AniosEnDiasEnteros(c.MomentoTransito, NacimientoDeLista(c.Natal)));
}

Extended ArcoSolarDeConjunto(const TCalculoCarta& c) {
  if (!chart::CartaCalculada(c.DirSecundaria) || !chart::CartaCalculada(c.Natal)) return 0;
  return base::NormalizaAngulo(c.DirSecundaria.Planetas[chart::kSol].Longitud - c.Natal.Planetas[chart::kSol].Longitud);
}

bool DireccionesPresentes(const TCalculoCarta& c) {
  return chart::CartaCalculada(c.DirPrimariaDirecta) && chart::CartaCalculada(c.DirPrimariaConversa) &&
         chart::CartaCalculada(c.DirSecundaria) && chart::CartaCalculada(c.ArcoSolar);
}

std::optional<std::string> MotivoSinDirecciones(const TCalculoCarta& c) {
  // No reason is given without a natal chart (nothing to direct) or when all four frames exist.
  if (!chart::CartaCalculada(c.Natal) || DireccionesPresentes(c)) return std::nullopt;
  if (!FechaValida(c.MomentoTransito)) {
    return std::string("Las direcciones solo se calculan para un momento objetivo de los años 100 a 9999.");
  }
  const double nacimiento = NacimientoDeLista(c.Natal).FechaHora;
  // The target is checked first, then the birth; the last message covers a failed computation with
  // both dates valid.
  if (!FechaValida(nacimiento)) {
    return "Las direcciones primarias y secundarias y el arco solar no se calculan para un nacimiento de los años 1 "
           "a 99 (esta carta nace en el año " +
           std::to_string(base::DecodificarFecha(nacimiento).anio) + ").";
  }
  return std::string("Las direcciones de esta carta no pudieron calcularse para ese momento.");
}

std::optional<std::string> MotivoMarcoAusente(const TCalculoCarta& c, chart::TCartaData TCalculoCarta::*marco) {
  // Compares member pointers, so only these four members can yield a reason; the transit, radix
  // and Naibod frames never do.
  const bool dirigido = marco == &TCalculoCarta::DirPrimariaDirecta || marco == &TCalculoCarta::DirPrimariaConversa ||
                        marco == &TCalculoCarta::DirSecundaria || marco == &TCalculoCarta::ArcoSolar;
  if (!dirigido || chart::CartaCalculada(c.*marco)) return std::nullopt;
  return MotivoSinDirecciones(c);
}

}  // namespace caelumetra::timing
