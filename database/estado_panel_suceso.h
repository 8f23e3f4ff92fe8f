#pragma once
// The state of the events panel that an event keeps while its place is not a
// place of the data file (`Tipo` 2): its text form is 19 fields joined by
// the byte 0x1E. An older form ("E1", 0x1F, then lines separated by 0x1F,
// the first one being the state) is still read.

#include <string>
#include <string_view>

namespace caelumetra::database {

struct TSucesoPanelState {
  std::string Fecha;  // "dd.mm.yyyy"
  int Hora = 12;      // 1..12 in 12-hour mode, 0..23 in 24-hour mode
  int Min = 0;
  int Seg = 0;
  int MSeg = 0;
  bool PM = false;
  bool Modo24 = true;
  int LatDeg = 0;
  int LatMin = 0;
  int LatSeg = 0;
  bool LatS = false;
  int LonDeg = 0;
  int LonMin = 0;
  int LonSeg = 0;
  bool LonE = false;
  int TZGra = 0;
  int TZMin = 0;
  std::string Pais;
  std::string Lugar;
};

// The text form; the date and both names have 0x1E, ê and ß replaced by
// spaces first.
std::string TextoDeEstado(const TSucesoPanelState& estado);

// Reads either form; false (and the state untouched) when the text is not a
// valid state: fewer than 18 fields or an empty date, an older form with 48
// lines or fewer, or a number out of its range (DefectoDeEstado).
bool LeerEstado(std::string_view texto, TSucesoPanelState& estado);

// Why a text that has the form of a state cannot be used: the first number
// out of its range (hour, minute, second, millisecond, degrees, minutes and
// seconds of arc, zone), in Spanish; "" when it can, or when the text is no
// state at all.
std::string DefectoDeEstado(std::string_view texto);

// The hour 0..23 that the state stands for (an hour out of range is given
// back as it is).
int HoraDelDia(const TSucesoPanelState& estado);

}  // namespace caelumetra::database
