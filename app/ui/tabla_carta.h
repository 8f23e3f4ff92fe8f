#pragma once
// A chart frame as a plain read-only table: the twelve points and the
// twelve cusps, in the ecliptic or the ascensional frame.

#include <QWidget>

#include "chart/registros_carta.h"

class QLabel;
class QTableWidget;

namespace caelumetra::app::ui {

class TTablaCarta : public QWidget {
  Q_OBJECT
 public:
  explicit TTablaCarta(QWidget* padre = nullptr);

  // Shows the chart in the frame (positions: longitudes or oblique
  // ascensions; cusps: ecliptic or ascensional); an absent chart empties it.
  void Mostrar(const QString& titulo, const chart::TCartaData& carta, bool ascensional);
  QTableWidget* Tabla() const { return tabla_; }
  QLabel* Titulo() const { return titulo_; }

 private:
  QLabel* titulo_;
  QTableWidget* tabla_;
};

}  // namespace caelumetra::app::ui
