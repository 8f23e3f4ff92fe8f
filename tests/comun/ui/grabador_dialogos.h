#pragma once
// A recorder that stands in for the program's dialogs in UI tests: every
// message is kept with its kind, title and text, and the answers to
// questions and file dialogs are scripted in advance.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "platform/ui/dialogos.h"

namespace caelumetra::pruebas {

class GrabadorDialogos : public platform::ui::Dialogos {
 public:
  struct Mensaje {
    QString tipo;  // "aviso", "informacion", "confirmar", "abrir", "guardar", "aplicacion", "texto"
    QString titulo;
    QString texto;
  };

  // Installs itself for the test's duration.
  GrabadorDialogos();
  ~GrabadorDialogos() override;

  std::vector<Mensaje> mensajes;
  std::deque<bool> respuestas;     // for Confirmar; empty means No
  std::deque<QString> archivos;    // for AbrirArchivo/GuardarArchivo; empty means cancelled
  std::deque<QString> textos;      // for PedirTexto; empty means cancelled

  // The text of the last message of any kind ("" when none).
  QString UltimoTexto() const;

  void Aviso(QWidget* padre, const QString& titulo, const QString& texto) override;
  void Informacion(QWidget* padre, const QString& titulo, const QString& texto) override;
  bool Confirmar(QWidget* padre, const QString& titulo, const QString& texto) override;
  QString AbrirArchivo(QWidget* padre, const platform::ui::PeticionArchivo& peticion) override;
  QString GuardarArchivo(QWidget* padre, const platform::ui::PeticionArchivo& peticion) override;
  bool AbrirConAplicacion(const QString& ruta) override;
  std::optional<QString> PedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                    const QString& inicial) override;

  std::vector<platform::ui::PeticionArchivo> peticiones;
  // What AbrirConAplicacion answers: false as on a system without a viewer.
  bool aplicacionDisponible = true;
};

}  // namespace caelumetra::pruebas
