// The file a save dialog proposes: "<chart> - <report>.<extension>" in the
// documents folder, with what no file name may hold taken out.

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "reports/ui/archivo_propuesto.h"

namespace caelumetra::reports::ui {
namespace {

TEST(ArchivoPropuesto, CartaEInformeEnDocumentos) {
  struct Caso {
    const char* carta;
    const char* informe;
    const char* extension;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Albert Einstein", "Speculum", "pdf", "Albert Einstein - Speculum.pdf"},
      {"Carlos III del Reino Unido", "Rueda", "png", "Carlos III del Reino Unido - Rueda.png"},
      // Windows refuses these characters; blanks and dots at the ends go.
      {"  A/B: \"C\" <d>|e?*\\. ", "Tabla de vectores", "pdf", "A_B_ _C_ _d__e___ - Tabla de vectores.pdf"},
      {"Mar\tía", "Speculum", "pdf", "Mar_ía - Speculum.pdf"},
      {"", "Efemerides", "pdf", "Efemerides.pdf"},
      {"...", "", "pdf", "Caelumetra.pdf"},
  };
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.carta);
    const ArchivoPropuesto a = ProponerArchivo(QString::fromUtf8(c.carta), QString::fromUtf8(c.informe), c.extension);
    EXPECT_EQ(a.nombre, QString::fromUtf8(c.esperado));
    EXPECT_EQ(a.carpeta, documentos.isEmpty() ? QDir::homePath() : documentos);
  }
  // From a report window's caption.
  EXPECT_EQ(ProponerArchivoDeTitulo("Speculum | Albert Einstein", "pdf").nombre, "Albert Einstein - Speculum.pdf");
  EXPECT_EQ(ProponerArchivoDeTitulo("Carta | Sigmund Freud", "pdf").nombre, "Sigmund Freud - Carta.pdf");
  EXPECT_EQ(ProponerArchivoDeTitulo("Speculum", "pdf").nombre, "Speculum.pdf");
}

}  // namespace
}  // namespace caelumetra::reports::ui
