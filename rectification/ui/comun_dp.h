#pragma once
// Small helpers the tabs of the rectification window share: Qt text from
// the core's UTF-8, numbers typed in a field, and a read-only table cell.

#include <QString>
#include <optional>
#include <string>

class QLineEdit;
class QTableWidget;

namespace caelumetra::rectification::ui {

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string S(const QString& texto) { return texto.toStdString(); }
// Core texts end their lines with CR LF (as the messages show them); a text
// box or label wants LF alone.
inline QString QLineas(const std::string& utf8) { return QString::fromStdString(utf8).replace("\r\n", "\n"); }

// The number typed in a field (a point or a comma as decimal mark), nullopt
// when the field is empty or holds no number.
std::optional<double> NumeroDeCampo(const QLineEdit* campo);

// A table with its headings, read-only cells, whole rows selected.
void PrepararTabla(QTableWidget* tabla, const QStringList& encabezados);
void FijarCelda(QTableWidget* tabla, int fila, int columna, const QString& texto);

}  // namespace caelumetra::rectification::ui
