// main() of the UI test programs: a QApplication on the offscreen platform
// (unless the environment chose another) with Qt's Spanish texts, as the
// program has them, then every test.

#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/ui/traducciones_qt.h"

int main(int argc, char** argv) {
#ifndef _WIN32
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
  QApplication aplicacion(argc, argv);
  caelumetra::platform::ui::InstalarTraduccionesQt(aplicacion);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
