#include "platform/ui/traducciones_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace caelumetra::platform::ui {

bool InstalarTraduccionesQt(QCoreApplication& aplicacion) {
  auto* traductor = new QTranslator(&aplicacion);
  if (!traductor->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return false;
  }
  return QCoreApplication::installTranslator(traductor);
}

}  // namespace caelumetra::platform::ui
