#pragma once
// What the window tests of the program share: acting on a modal dialog once
// it shows, and keeping a screenshot of a window.

#include <QApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace caelumetra::pruebas {

// Runs `accion` on the modal dialog once it shows.
inline void AlAbrirse(std::function<void(QWidget*)> accion) {
  QTimer::singleShot(0, [accion] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    accion(modal);
  });
}

// Saves what the window shows as build/capturas/<nombre>; every window must
// fit a 1366x768 screen (720 pixels high below a task bar).
inline void Capturar(QWidget* w, const char* nombre) {
  std::filesystem::create_directories(CAELUMETRA_CAPTURAS);
  QApplication::sendPostedEvents();
  if (w->layout() != nullptr) w->layout()->activate();
  EXPECT_LE(w->width(), 1366) << nombre;
  EXPECT_LE(w->height(), 720) << nombre;
  EXPECT_TRUE(w->grab().save(QString(CAELUMETRA_CAPTURAS "/") + nombre));
}

}  // namespace caelumetra::pruebas
