#pragma once
// Every message box, file dialog and "open with the default application" of
// the program goes through this interface, so that tests can replace it with
// a recorder and assert the exact Spanish texts without modal loops.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace caelumetra::platform::ui {

struct PeticionArchivo {
  QString titulo;
  QString filtro;        // Qt filter text, e.g. "Archivos CLM (*.clm);;Todos (*.*)"
  QString carpeta;       // starting folder
  QString nombre;        // proposed file name
  QString extension;     // default extension without the dot, e.g. "clm"
  // A save dialog asks before an existing file is replaced, about the name
  // with its default extension; false when the caller asks itself.
  bool confirmarReemplazo = true;
};

class Dialogos {
 public:
  virtual ~Dialogos() = default;
  virtual void Aviso(QWidget* padre, const QString& titulo, const QString& texto) = 0;
  virtual void Informacion(QWidget* padre, const QString& titulo, const QString& texto) = 0;
  // Yes/No; true for Yes.
  virtual bool Confirmar(QWidget* padre, const QString& titulo, const QString& texto) = 0;
  // The chosen path, or empty when the user cancelled.
  virtual QString AbrirArchivo(QWidget* padre, const PeticionArchivo& peticion) = 0;
  // The name comes back with the default extension when typed without one.
  virtual QString GuardarArchivo(QWidget* padre, const PeticionArchivo& peticion) = 0;
  // Opens a file or address with the system's default application.
  virtual bool AbrirConAplicacion(const QString& ruta) = 0;
  // A line of text asked for in an input box: the text typed (starting
  // from `inicial`), or nullopt when the user cancelled.
  virtual std::optional<QString> PedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                            const QString& inicial) = 0;
};

// The dialogs in use: the real ones unless a test installed others.
Dialogos& DialogosActuales();
// Installs `dialogos` (not owned) for the rest of the run, or the real ones
// again with nullptr.
void UsarDialogos(Dialogos* dialogos);

// The default extension appended when the user typed a name without one.
QString ConExtensionPorDefecto(const QString& ruta, const QString& extension);

}  // namespace caelumetra::platform::ui
