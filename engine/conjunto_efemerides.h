#pragma once
// The JPL files installed with the program and the choice of the file that
// serves an instant. The program keeps one set (EfemeridesDelPrograma),
// built at start-up and after a download; each file's reader opens the first
// time an instant in its range is asked for and stays open until the set is
// rebuilt or emptied. With no usable file the analytical theories serve
// every instant; the set then only says so in its texts.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/extended.h"
#include "engine/lector_jpl.h"
#include "engine/rango_efemerides.h"

namespace caelumetra::engine {

// The folder of the JPL files from the setting's text: trimmed; empty
// means "jpl"; "C:..." or a leading "\" or "/" is absolute; anything else
// is relative to the program folder. Backslashes count as separators.
std::filesystem::path CarpetaEfemerides(std::string_view ajuste = {});

// Names JPL gives its Linux binaries: "lnx..." or "linux..." with extension
// .430, .431, .421 or .441, in any case. ASCII versions ("asc..."), header
// files and the test file testpo.431 do not qualify.
bool NombreArchivoJPLAceptado(std::string_view nombreArchivo);

// The header of a file fit to serve instants, or nullopt: not a regular
// file, unreadable, or a header that fails TDE431Reader::CabeceraCoherente.
std::optional<CabeceraJPL> SondearArchivoJPL(const std::filesystem::path& ruta);

struct EntradaEfemerides {
  std::filesystem::path ruta;
  std::string nombre;  // file name, UTF-8
  double inicio = 0;   // Julian days of the header
  double fin = 0;
  std::unique_ptr<TDE431Reader> lector;  // opened on first use
  bool descartada = false;               // could not be opened after the probe
};

class ConjuntoEfemerides {
 public:
  // Rebuilds the set from the folder of CarpetaEfemerides(ajuste), or from
  // that one file when the setting names a file. Closes every reader first.
  void CargarEfemerides(std::string_view ajuste = {});
  // Closes every reader and forgets the files (the analytical theories
  // serve again).
  void Vaciar();

  bool JPLActivo() const { return activo_ && !entradas_.empty(); }
  // Sorted by start Julian day.
  const std::vector<EntradaEfemerides>& Entradas() const { return entradas_; }
  double Inicio() const { return inicio_; }
  double Fin() const { return fin_; }

  // The covering file with the smallest span (the first in order on equal
  // spans), its reader opened and kept; nullptr when no file covers the
  // instant. A file that can no longer be opened drops out of the choice.
  TDE431Reader* LectorPara(Extended jd);
  // The same for a file that covers the whole interval [desde, hasta].
  TDE431Reader* LectorParaIntervalo(Extended desde, Extended hasta);

  // Every instant is accepted (the analytical theories cover any date);
  // asking opens the covering reader so that the chart that follows finds it
  // ready.
  bool AceptaDiaJuliano(Extended jd);
  // False only for a value that is not a date of years 1..9999; otherwise
  // the Julian day of that date at 12:00 (Gregorian) goes to
  // AceptaDiaJuliano.
  bool AceptaFecha(double fechaHora);

  std::string TextoRango() const;
  std::string TextoRangoCorto() const;
  std::string TextoFueraDeRango() const;

 private:
  void Agregar(const std::filesystem::path& ruta);

  std::vector<EntradaEfemerides> entradas_;
  double inicio_ = 0;
  double fin_ = 0;
  bool activo_ = false;
  AniosRango anios_;
};

// The program's one set of JPL files.
ConjuntoEfemerides& EfemeridesDelPrograma();

}  // namespace caelumetra::engine
