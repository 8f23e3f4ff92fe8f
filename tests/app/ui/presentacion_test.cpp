#include "app/ui/presentacion.h"

#include <QLabel>
#include <QTest>
#include <filesystem>

#include <gtest/gtest.h>

namespace caelumetra::app::ui {
namespace {

TEST(Presentacion, TextosTamanoYCierre) {
  TPresentacion p;
  EXPECT_EQ(p.size(), QSize(420, 320));
  EXPECT_TRUE(p.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(p.findChild<QLabel*>("lblTitulo")->text(), "Caelumetra v. 2.0");
  EXPECT_EQ(p.findChild<QLabel*>("lblLema")->text(), "Sistema ZK - Astrologia Profesional");
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  EXPECT_TRUE(p.grab().save(CAELUMETRA_CAPTURAS "/presentacion.png"));
  p.show();
  QTest::mouseClick(&p, Qt::LeftButton);  // any click closes it
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(p.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace caelumetra::app::ui
