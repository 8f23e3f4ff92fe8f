#pragma once
// An offset the user typed for one chart or one event (or chose among the
// two readings of an ambiguous local time), as the data file keeps it:
// "desfase=" and the hours east positive in the file's number form
// ("desfase=-3,5"). It goes where other readers find only uninterpreted
// text (chart field 15, the payload piece of an event without panel
// state); the keyword keeps anything another program left there from being
// taken for an offset.

#include <optional>
#include <string>
#include <string_view>

namespace caelumetra::database {

// Whether an offset can be stored: a real number between -14:59 and 14:59.
bool DesfaseGuardable(double horas);

// "desfase=-3,5".
std::string TextoDesfaseManual(double horas);

struct LecturaDesfaseManual {
  std::optional<double> horas;  // the offset, when the text holds a usable one
  bool danado = false;          // the keyword is there but its number is not usable
};
// The offset of a text written by TextoDesfaseManual; no offset for any
// other text (blank, "0", another program's content).
LecturaDesfaseManual LeerDesfaseManual(std::string_view texto);

}  // namespace caelumetra::database
