#include "platform/ui/dialogos.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace caelumetra::platform::ui {
namespace {

class DialogosReales : public Dialogos {
 public:
  void Aviso(QWidget* padre, const QString& titulo, const QString& texto) override {
    QMessageBox::warning(padre, titulo, texto);
  }
  void Informacion(QWidget* padre, const QString& titulo, const QString& texto) override {
    QMessageBox::information(padre, titulo, texto);
  }
  bool Confirmar(QWidget* padre, const QString& titulo, const QString& texto) override {
    return QMessageBox::question(padre, titulo, texto, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
  }
  QString AbrirArchivo(QWidget* padre, const PeticionArchivo& p) override {
    return QFileDialog::getOpenFileName(padre, p.titulo, InicioDe(p), p.filtro);
  }
  QString GuardarArchivo(QWidget* padre, const PeticionArchivo& p) override {
    // The default suffix is added before the dialog checks for an existing
    // file, so its question is about the name that will be written.
    QFileDialog dialogo(padre, p.titulo, InicioDe(p), p.filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(p.extension);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, !p.confirmarReemplazo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return ConExtensionPorDefecto(dialogo.selectedFiles().constFirst(), p.extension);
  }
  bool AbrirConAplicacion(const QString& ruta) override {
    const QUrl url = ruta.contains("://") ? QUrl(ruta) : QUrl::fromLocalFile(ruta);
    return QDesktopServices::openUrl(url);
  }
  std::optional<QString> PedirTexto(QWidget* padre, const QString& titulo, const QString& etiqueta,
                                    const QString& inicial) override {
    bool aceptado = false;
    const QString texto = QInputDialog::getText(padre, titulo, etiqueta, QLineEdit::Normal, inicial, &aceptado);
    if (!aceptado) return std::nullopt;
    return texto;
  }

 private:
  static QString InicioDe(const PeticionArchivo& p) {
    return p.nombre.isEmpty() ? p.carpeta : QFileInfo(p.carpeta + "/" + p.nombre).absoluteFilePath();
  }
};

Dialogos* g_instalados = nullptr;

}  // namespace

Dialogos& DialogosActuales() {
  static DialogosReales reales;
  return g_instalados != nullptr ? *g_instalados : reales;
}

void UsarDialogos(Dialogos* dialogos) { g_instalados = dialogos; }

QString ConExtensionPorDefecto(const QString& ruta, const QString& extension) {
  if (extension.isEmpty() || !QFileInfo(ruta).suffix().isEmpty()) return ruta;
  return ruta + "." + extension;
}

}  // namespace caelumetra::platform::ui
