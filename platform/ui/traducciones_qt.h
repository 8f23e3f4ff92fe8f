#pragma once
// Qt's own texts (the Yes/No/OK buttons, the file dialogs, the question
// before replacing a file) in Spanish, like the rest of the program.

class QCoreApplication;

namespace caelumetra::platform::ui {

// Installs Qt's Spanish translation ("qtbase_es") from Qt's translations
// folder; false when it is not installed (Qt then keeps its English texts).
bool InstalarTraduccionesQt(QCoreApplication& aplicacion);

}  // namespace caelumetra::platform::ui
