#pragma once
// Choosing one text of a list in a small modal dialog, and choosing a place
// of the data file that way.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>

class QWidget;

namespace caelumetra::database::ui {

// The chosen index, or -1 (cancelled, or an empty list: then nothing shows).
// The dialog is as wide as the longest text needs, from 380 to 900 pixels.
int SelectFromList(QWidget* padre, const QString& titulo, const QString& indicacion, const QStringList& textos);

// The id of a place chosen among "place - country" entries; nullopt when
// cancelled, or, with the message "No hay lugares en el archivo de datos.",
// when the file has none.
std::optional<std::int32_t> SelectPlace(QWidget* padre, const std::filesystem::path& archivo, const QString& titulo,
                                        const QString& indicacion);

}  // namespace caelumetra::database::ui
