/*
 * Holds the seven orb radios' degrees, captions and component names in a table indexed by
 * RadioOrbe. RadiosOrbeDeModo decides which radios a mode enables and which one ends up selected.
 * OrbeAgendaPlaneta gives a progressed planet's orb from its number, and OrbeAgendaCuspide gives a
 * cusp's orb from the planet that rules the cusp's sign.
 */
#include "timing/agenda_orbes.h"

#include <cmath>

#include "base/angulos.h"
#include "chart/dignidades.h"

namespace caelumetra::timing {
namespace {

// The radio's component name, its value in degrees, and its caption.
struct DatosRadio {
  const char* nombre;
  Extended grados;
  const char* leyenda;
};

// 8' and 10' as exact fractions of a degree; 59'08" as its degrees.
constexpr std::array<DatosRadio, kNumRadiosOrbe> kRadios = {{
    {"rbOrbe0300", 0.05L, "00\u00b0 03' 00\""},
    {"rbOrbe0800", 0.13333333333333333334L, "00\u00b0 08' 00\""},
    {"rbOrbe1000", 0.16666666666666666667L, "00\u00b0 10' 00\""},
    {"rbOrbe30", 0.5L, "00\u00b0 30' 00\""},
    {"rbOrbe5908", 0.98555555555555555557L, "00\u00b0 59' 08\""},
    {"rbOrbe60", 1.0L, "01\u00b0 00' 00\""},
    {"rbOrbe0200", 2.0L, "02\u00b0 00' 00\""},
}};

// Indexes by the enum's value, so the table must follow RadioOrbe's order.
const DatosRadio& Datos(RadioOrbe r) { return kRadios[static_cast<std::size_t>(r)]; }

}  // namespace

Extended GradosDeRadio(RadioOrbe radio) { return Datos(radio).grados; }

std::string LeyendaRadio(RadioOrbe radio) { return Datos(radio).leyenda; }

std::string NombreRadio(RadioOrbe radio) { return Datos(radio).nombre; }

// habilitado starts all false, so DS and AS enable no radio and only adjust the selection.
EstadoRadiosOrbe RadiosOrbeDeModo(ModoAgenda modo, RadioOrbe actual, bool otrasTolerancias, int foco) {
  EstadoRadiosOrbe e;
  e.elegido = actual;
  if (otrasTolerancias) {
    e.habilitado.fill(true);
    return e;
  }
  auto habilitar = [&e](RadioOrbe r) { e.habilitado[static_cast<std::size_t>(r)] = true; };
  switch (modo) {
    case ModoAgenda::TE:
      habilitar(RadioOrbe::R30);
      e.elegido = RadioOrbe::R30;
      break;
    case ModoAgenda::TA:
      habilitar(RadioOrbe::R60);
      e.elegido = RadioOrbe::R60;
      break;
    case ModoAgenda::DPD:
    case ModoAgenda::DPC:
      habilitar(RadioOrbe::R0300);
      habilitar(RadioOrbe::R5908);
      // DPD and DPC keep 3' or 59'08" if either was selected; anything else becomes 59'08".
      if (actual != RadioOrbe::R0300 && actual != RadioOrbe::R5908) e.elegido = RadioOrbe::R5908;
      break;
    case ModoAgenda::DS:
    case ModoAgenda::AS:
      if (actual != RadioOrbe::R0300) {
        const Extended orbe = OrbeAgendaPlaneta(foco);
        // The focus planet's orb picks the radio: 1 gives R60, the 8' value (below 0.2) gives
        // R0800, and 0.5 gives R30.
        e.elegido = orbe == 1 ? RadioOrbe::R60 : orbe < 0.2L ? RadioOrbe::R0800 : RadioOrbe::R30;
      }
      break;
  }
  return e;
}

// Example: planet 12 returns 1°, planet 9 returns 8', and an unlisted number such as 0 or 13
// returns 0.5°.
Extended OrbeAgendaPlaneta(int planeta) {
  switch (planeta) {
    case 1: case 2: case 3: case 4: case 5: case 12: return 1.0L;
    case 8: case 9: case 10: return 0.13333333333333333334L;
    default: return 0.5L;
  }
}

Extended OrbeAgendaCuspide(Extended longitud) {
  // An invalid longitude takes planet 6's orb, which falls to the default half degree.
  if (!base::EsValorValido(longitud)) return OrbeAgendaPlaneta(6);
  // A ruler of 0 means the sign has no first domicile ruler; planet 6 then stands in.
  const int regente = chart::RegentesDeSigno(base::SignoDeLongitud(longitud)).primero;
  return OrbeAgendaPlaneta(regente == 0 ? 6 : regente);
}

}  // namespace caelumetra::timing
