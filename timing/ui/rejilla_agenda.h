#pragma once
// "sgTe": the agenda's result grid. One row per event: the pair (moving
// point, its sign, "R", the aspect, the target and its sign) drawn with
// glyphs, the entry, exact moment and exit in the display's local time with
// the moving point's position at each, and the duration. The rows come
// from the events as they are painted, so a year of transiting cusps (a
// hundred thousand rows) shows at once.

#include <QAbstractTableModel>
#include <QTableView>

#include "chart/colores.h"
#include "chart/opciones_glifos.h"
#include "timing/agenda_barrido.h"

namespace caelumetra::timing::ui {

class ModeloAgenda : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeloAgenda(QObject* padre = nullptr);

  // The events shown (not owned; kept by the caller until the next call),
  // the first column's header, and the display's local time.
  void Mostrar(const TArrEventos* eventos, const QString& cabecera, double desfaseHoras, bool espanol);
  const TEventoAgenda* Evento(int fila) const;
  double Desfase() const { return desfase_; }

  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

 private:
  const TArrEventos* eventos_ = nullptr;
  QString cabecera_;
  double desfase_ = 0;
  bool espanol_ = true;
};

class RejillaAgenda : public QTableView {
  Q_OBJECT
 public:
  explicit RejillaAgenda(QWidget* padre = nullptr);

  void Mostrar(const TArrEventos* eventos, const QString& cabecera, double desfaseHoras, bool espanol);
  // How glyphs are drawn and the colours of the signs' elements.
  void FijarGlifos(const chart::OpcionesGlifos& glifos, const chart::TColores& colores);
  ModeloAgenda* Modelo() const { return modelo_; }

 private:
  ModeloAgenda* modelo_;
  chart::OpcionesGlifos glifos_;
  chart::TColores colores_;
};

// The grid's column titles 1..7 ("Inicio [Fecha-Hora HL]" ..).
QString TituloColumnaAgenda(int columna);

}  // namespace caelumetra::timing::ui
