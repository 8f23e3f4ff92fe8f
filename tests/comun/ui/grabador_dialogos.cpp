/*
 * Implements the dialog interface by recording every call as a Mensaje and answering from queues
 * the test filled in advance. The constructor installs the recorder through UsarDialogos and the
 * destructor uninstalls it with nullptr, so the recorder must live as long as the code that shows
 * dialogs. Each queued answer is used once, oldest first. An empty queue answers No, an empty path
 * or no text.
 */
#include "tests/comun/ui/grabador_dialogos.h"

namespace caelumetra::pruebas {

GrabadorDialogos::GrabadorDialogos() { platform::ui::UsarDialogos(this); }

GrabadorDialogos::~GrabadorDialogos() { platform::ui::UsarDialogos(nullptr); }

QString GrabadorDialogos::UltimoTexto() const { return mensajes.empty() ? QString() : mensajes.back().texto; }

void GrabadorDialogos::Aviso(QWidget*, const QString& titulo, const QString& texto) {
  mensajes.push_back({"aviso", titulo, texto});
}

void GrabadorDialogos::Informacion(QWidget*, const QString& titulo, const QString& texto) {
  mensajes.push_back({"informacion", titulo, texto});
}

bool GrabadorDialogos::Confirmar(QWidget*, const QString& titulo, const QString& texto) {
  mensajes.push_back({"confirmar", titulo, texto});
  if (respuestas.empty()) return false;
  const bool r = respuestas.front();
  respuestas.pop_front();
  return r;
}

QString GrabadorDialogos::AbrirArchivo(QWidget*, const platform::ui::PeticionArchivo& p) {
  mensajes.push_back({"abrir", p.titulo, p.nombre});
  peticiones.push_back(p);
  if (archivos.empty()) return {};
  const QString r = archivos.front();
  archivos.pop_front();
  return r;
}

QString GrabadorDialogos::GuardarArchivo(QWidget*, const platform::ui::PeticionArchivo& p) {
  mensajes.push_back({"guardar", p.titulo, p.nombre});
  peticiones.push_back(p);
  if (archivos.empty()) return {};
  // The scripted name gets the request's extension the way ConExtensionPorDefecto adds it.
  const QString r = platform::ui::ConExtensionPorDefecto(archivos.front(), p.extension);
  archivos.pop_front();
  return r;
}

bool GrabadorDialogos::AbrirConAplicacion(const QString& ruta) {
  mensajes.push_back({"aplicacion", {}, ruta});
  return aplicacionDisponible;
}

std::optional<QString> GrabadorDialogos::PedirTexto(QWidget*, const QString& titulo, const QString& etiqueta,
                                                    const QString& inicial) {
  // Label and initial text are joined with "|" so one text lets a test check both.
  mensajes.push_back({"texto", titulo, etiqueta + "|" + inicial});
  if (textos.empty()) return std::nullopt;
  const QString r = textos.front();
  textos.pop_front();
  return r;
}

}  // namespace caelumetra::pruebas
