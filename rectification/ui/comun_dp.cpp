/*
 * Implements the helpers the rectification tabs share: reading a number from a line edit, setting
 * up a read-only table that selects whole rows one at a time, and writing one cell.
 */
#include "rectification/ui/comun_dp.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/texto.h"

namespace caelumetra::rectification::ui {

std::optional<double> NumeroDeCampo(const QLineEdit* campo) {
  const std::string t = campo->text().trimmed().toStdString();
  // Blank or whitespace-only text returns nullopt without parsing. The comma passed to
  // LeerNumeroReal is the alternative decimal mark.
  if (t.empty()) return std::nullopt;
  return platform::LeerNumeroReal(t, ',');
}

void PrepararTabla(QTableWidget* tabla, const QStringList& encabezados) {
  tabla->setColumnCount(static_cast<int>(encabezados.size()));
  tabla->setHorizontalHeaderLabels(encabezados);
  tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla->verticalHeader()->setVisible(false);
  tabla->verticalHeader()->setDefaultSectionSize(22);
  tabla->horizontalHeader()->setStretchLastSection(true);
}

void FijarCelda(QTableWidget* tabla, int fila, int columna, const QString& texto) {
  // Each call creates a new item. The table takes ownership and replaces any item already in that
  // cell.
  auto* celda = new QTableWidgetItem(texto);
  tabla->setItem(fila, columna, celda);
}

}  // namespace caelumetra::rectification::ui
