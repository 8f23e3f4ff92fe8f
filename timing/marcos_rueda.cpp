#include "timing/marcos_rueda.h"

namespace caelumetra::timing {

const std::array<DatosMarcoRueda, kNumMarcosRueda>& MarcosRueda() {
  static const std::array<DatosMarcoRueda, kNumMarcosRueda> kMarcos = {{
      {MarcoRueda::NatalEcliptica, "Natal Ecliptica", &TCalculoCarta::Natal, false},
      {MarcoRueda::NatalAscensional, "Natal Ascensional", &TCalculoCarta::Natal, true},
      {MarcoRueda::TransitoEcliptico, "Transito Ecliptico", &TCalculoCarta::Transito, false},
      {MarcoRueda::TransitoAscensional, "Transito Ascensional", &TCalculoCarta::Transito, true},
      {MarcoRueda::DireccionPrimariaDirecta, "Direccion Primaria Directa", &TCalculoCarta::DirPrimariaDirecta, false},
      {MarcoRueda::DireccionPrimariaConversa, "Direccion Primaria Conversa", &TCalculoCarta::DirPrimariaConversa,
       false},
      {MarcoRueda::DireccionSecundaria, "Direccion Secundaria", &TCalculoCarta::DirSecundaria, false},
      {MarcoRueda::ArcoSolar, "Arco Solar", &TCalculoCarta::ArcoSolar, false},
      {MarcoRueda::RadixTranscurrido, "Radix Transcurrido", &TCalculoCarta::RadixTranscurrido, true},
  }};
  return kMarcos;
}

const DatosMarcoRueda& MarcoDeIndice(int indice) {
  return MarcosRueda()[indice >= 0 && indice < kNumMarcosRueda ? indice : 0];
}

const chart::TCartaData* CartaDeMarco(const TCalculoCarta& calculo, const DatosMarcoRueda& marco,
                                      bool natalCalculada) {
  const bool delTransito = marco.carta == &TCalculoCarta::Transito;
  if (!delTransito && !natalCalculada) return nullptr;
  return &(calculo.*marco.carta);
}

}  // namespace caelumetra::timing
