#pragma once
// The events of a chart inside its chart line: the event field written by
// FormatEvents, the older layouts ParseEvents still reads, and the legacy
// event field whose items are merged into the list when a chart is read.

#include <string>
#include <string_view>

#include "database/registros_datos.h"

namespace caelumetra::database {

// Text given to an event whose text is blank: the event field cannot hold a
// blank text (its first piece would be taken for the place id).
inline constexpr std::string_view kSucesoSinTitulo = "(sin titulo)";

struct CampoSucesos {
  bool ok = false;
  std::string bytes;    // the event field, Windows-1252, when ok
  std::string mensaje;  // Spanish reason when !ok
};

// Why an event cannot be used: a number of its panel state out of range
// (`Tipo` 2), or a typed offset that is no offset; "" when it can.
std::string DefectoDeSuceso(const TPersonaEvent& suceso);

// For each event: ê text ê LocID ê Tipo ê Marca ê FechaHora ê payload ê ß.
// The payload is the state when `Tipo` is 2, else the typed offset
// (desfase_manual.h) or "0". Refused when a text or a payload cannot be
// stored (see texto_campo.h). An event read damaged goes back as it was
// read (its typed offset, which could not be read, as "0").
CampoSucesos FormatEvents(const TPersonaEventList& sucesos);

// Reads the event field in the written layout or in the two older ones,
// whichever first yields an event.
TPersonaEventList ParseEvents(std::string_view campo);

// The events of the legacy event field (items separated by 0x02, each
// "day count 0x01 [place id 0x01] text"), with `Tipo` and `Marca` 0.
TPersonaEventList LeerSucesosAntiguos(std::string_view campo);

// Appends each legacy event unless the list already has one with the same
// text (case ignored) within a millisecond; that one then takes the legacy
// place id when it has none.
void FusionarSucesosAntiguos(TPersonaEventList& sucesos, const TPersonaEventList& antiguos);

}  // namespace caelumetra::database
