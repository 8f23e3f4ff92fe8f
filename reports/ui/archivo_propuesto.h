#pragma once
// The file a save dialog proposes for a report or a picture of a chart:
// "<chart> - <report>.<extension>" in the user's documents folder, so that
// the files of several charts and reports never overwrite one another by
// default.

#include <QString>

namespace caelumetra::reports::ui {

struct ArchivoPropuesto {
  QString carpeta;  // the documents folder; the home folder when the system has none
  QString nombre;   // file name with its extension
};

// Characters no file name may hold on the users' systems (<>:"/\|?* and
// control characters) become "_"; blanks and dots at the ends go. With an
// empty chart name the report's name alone.
ArchivoPropuesto ProponerArchivo(const QString& carta, const QString& informe, const QString& extension);

// From a report window's caption, "<report> | <chart>" (or the report's
// name alone).
ArchivoPropuesto ProponerArchivoDeTitulo(const QString& titulo, const QString& extension);

}  // namespace caelumetra::reports::ui
