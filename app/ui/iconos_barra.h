#pragma once
// The tool-bar icons: the icon files of the "ico" folder next to the
// program (or one folder up) when they exist, else icons drawn here.

#include <QIcon>
#include <QString>

namespace caelumetra::app::ui {

enum class DibujoIcono {
  Carpeta, Agenda, Horoscopo, RuedaDoble, Speculum, Regencias, Reporte, Rejilla, Dispositores, Efemerides, Sol,
  Ajustes, Impresora
};

// `archivo` is the file name in the "ico" folder, e.g. "open-folder.ico".
QIcon IconoBarra(const QString& archivo, DibujoIcono dibujo);
// The drawn icon alone, `lado` pixels square.
QIcon IconoDibujado(DibujoIcono dibujo, int lado = 48);

}  // namespace caelumetra::app::ui
