#pragma once
// Delta T = ephemeris time - universal time, in seconds.
//
// Before 1955.0 (JD 2435108.5): the cubic spline of Stephenson, Morrison &
// Hohenkerk (2016), a parabola outside it, the tidal correction for a lunar
// acceleration of -25.8"/cy^2 and a ramp over the last 1000 days that joins
// the yearly table. From 1955 on: the yearly table 1620-2028 with Bessel's
// interpolation up to fourth differences; after its last year a cubic
// extrapolation that starts continuous with the table and takes over fully
// 100 years later; from 2500 on a parabola.
//
// The yearly table can be corrected and extended up to 2128 by a text file
// in the program folder, "deltat_data.txt" or, when that does not exist,
// "deltat.txt": one "year value" pair per line, "#" comments; a 0 ends the
// table.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/extended.h"

namespace caelumetra::engine {

class TablaDeltaT {
 public:
  static constexpr int kPrimerAnio = 1620;
  static constexpr int kUltimoAnioPosible = 2128;

  // The built-in table only.
  TablaDeltaT();
  // Largest |Delta T| a file may give, seconds: about 11.6 days, above
  // what Delta T reaches anywhere in the years the program accepts (about 5
  // days at -9998), let alone in the table's 1620-2128 (under 3 minutes).
  static constexpr double kMaximoAbsoluto = 1e6;

  // The built-in table corrected by the Delta T file of `carpeta`, if any;
  // the file's warnings (see AplicarArchivo), named after it, go to `avisos`.
  static TablaDeltaT DesdeCarpeta(const std::filesystem::path& carpeta, std::vector<std::string>* avisos = nullptr);

  // Applies the lines of a Delta T file. Unreadable lines are skipped
  // silently; a value that is not finite or beyond kMaximoAbsoluto leaves
  // its year as it was and is reported ("línea N: ..."), one Spanish text
  // per such line.
  std::vector<std::string> AplicarArchivo(std::string_view contenido);

  // The last year of the table: 1619 + the first empty slot from 2001 on.
  int UltimoAnio() const { return ultimoAnio_; }
  double Valor(int anio) const;

  Extended DeltaTDeDiaJuliano(Extended jd) const;

 private:
  static constexpr int kSlots = kUltimoAnioPosible - kPrimerAnio + 1;
  Extended Interpolar(Extended y) const;
  Extended Extrapolar(Extended y) const;
  void RecalcularFin();

  std::array<double, kSlots> t_{};
  int ultimoAnio_ = 0;
};

// Delta T of a Julian day (UT), seconds, from the table of the calling
// thread's ephemeris session (the installed one, efemerides_instaladas.h).
Extended DeltaTDeDiaJuliano(Extended jd);
// Delta T of a date-time value (UT), its date read in the calendar in force
// (Julian before 15 October 1582), seconds.
Extended DeltaT(double tiempoUniversal);

}  // namespace caelumetra::engine
