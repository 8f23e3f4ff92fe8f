#include "reports/ui/archivo_propuesto.h"

#include <QDir>
#include <QStandardPaths>

namespace caelumetra::reports::ui {
namespace {

QString Limpio(const QString& texto) {
  static const QString kProhibidos = QStringLiteral("<>:\"/\\|?*");
  QString limpio;
  for (const QChar c : texto) limpio += (c.unicode() < 0x20 || kProhibidos.contains(c)) ? QChar('_') : c;
  while (!limpio.isEmpty() && (limpio.front().isSpace() || limpio.front() == '.')) limpio.remove(0, 1);
  while (!limpio.isEmpty() && (limpio.back().isSpace() || limpio.back() == '.')) limpio.chop(1);
  return limpio;
}

}  // namespace

ArchivoPropuesto ProponerArchivo(const QString& carta, const QString& informe, const QString& extension) {
  ArchivoPropuesto a;
  a.carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (a.carpeta.isEmpty()) a.carpeta = QDir::homePath();
  const QString c = Limpio(carta);
  const QString i = Limpio(informe);
  QString base = c.isEmpty() ? i : (i.isEmpty() ? c : c + " - " + i);
  if (base.isEmpty()) base = QStringLiteral("Caelumetra");
  a.nombre = base + "." + extension;
  return a;
}

ArchivoPropuesto ProponerArchivoDeTitulo(const QString& titulo, const QString& extension) {
  const qsizetype barra = titulo.indexOf(QStringLiteral(" | "));
  if (barra < 0) return ProponerArchivo({}, titulo, extension);
  return ProponerArchivo(titulo.mid(barra + 3), titulo.left(barra), extension);
}

}  // namespace caelumetra::reports::ui
