#include "app/ui/pagina_cartas.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/sesion.h"
#include "database/cartas.h"

namespace caelumetra::app::ui {

TCartasCrud::TCartasCrud(const TSesion& sesion, QWidget* padre) : QWidget(padre), sesion_(sesion) {
  crear_ = new QPushButton("Crear Carta", this);
  modificar_ = new QPushButton("Modificar Carta", this);
  borrar_ = new QPushButton("Borrar Carta", this);
  sinergia_ = new QPushButton("Sinergia", this);
  sinergia_->setObjectName("sbsAstroSinergia");
  sinergia_->setCheckable(true);
  busqueda_ = new QLineEdit(this);
  busqueda_->setObjectName("edtBuscar");
  cuenta_ = new QLabel("0", this);
  lista_ = new QListWidget(this);
  lista_->setUniformItemSizes(true);
  lista_->setStyleSheet("QListWidget { background: white; color: navy; }");
  QFont letra("MS Sans Serif", 9);
  letra.setStyleHint(QFont::SansSerif);
  lista_->setFont(letra);

  auto* botones = new QGridLayout;
  botones->addWidget(crear_, 0, 0);
  botones->addWidget(modificar_, 0, 1);
  botones->addWidget(borrar_, 1, 0);
  botones->addWidget(sinergia_, 1, 1);
  auto* buscar = new QHBoxLayout;
  buscar->addWidget(new QLabel("Buscar:", this));
  buscar->addWidget(busqueda_);
  auto* cuenta = new QHBoxLayout;
  cuenta->addWidget(new QLabel("Cartas Disponibles:", this));
  cuenta->addWidget(cuenta_);
  cuenta->addStretch();
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(4, 4, 4, 4);
  capas->addLayout(botones);
  capas->addLayout(buscar);
  capas->addLayout(cuenta);
  capas->addWidget(lista_, 1);

  connect(busqueda_, &QLineEdit::textChanged, this, [this] { Rellenar(); });
  connect(lista_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit CartaActivada(item->data(Qt::UserRole).toInt()); });
  lista_->installEventFilter(this);
}

bool TCartasCrud::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && IdSeleccionada() >= 0) {
      emit CartaActivada(IdSeleccionada());
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

bool TCartasCrud::Rellenar(QString* error) {
  std::vector<database::EntradaListaCartas> cartas;
  const ResultadoSesion r = sesion_.ListarCartas(busqueda_->text().toStdString(), cartas);
  lista_->clear();
  for (const auto& c : cartas) {
    auto* item = new QListWidgetItem(QString::fromStdString(c.Nombre), lista_);
    item->setData(Qt::UserRole, c.Id);
  }
  MarcarActiva();
  lista_->setCurrentRow(-1);
  cuenta_->setText(QString::number(lista_->count()));
  if (!r.ok && error != nullptr) *error = QString::fromStdString(r.mensaje);
  return r.ok;
}

void TCartasCrud::Seleccionar(int id) {
  for (int i = 0; i < lista_->count(); ++i) {
    if (lista_->item(i)->data(Qt::UserRole).toInt() != id) continue;
    lista_->setCurrentRow(i);
    // Out of sight above or below, it comes to the top of the list.
    if (!lista_->viewport()->rect().contains(lista_->visualItemRect(lista_->item(i)))) {
      lista_->scrollToItem(lista_->item(i), QAbstractItemView::PositionAtTop);
    }
    lista_->setFocus();
    return;
  }
}

int TCartasCrud::IdSeleccionada() const {
  const QListWidgetItem* item = lista_->currentItem();
  return item != nullptr && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

QString TCartasCrud::NombreSeleccionado() const {
  const QListWidgetItem* item = lista_->currentItem();
  return item != nullptr ? item->text() : QString();
}

void TCartasCrud::MarcarActiva() {
  const int activa = sesion_.Activa().Cargada() ? sesion_.Activa().Carta().Id : -1;
  for (int i = 0; i < lista_->count(); ++i) {
    QListWidgetItem* item = lista_->item(i);
    QFont letra = lista_->font();
    letra.setBold(item->data(Qt::UserRole).toInt() == activa);
    item->setFont(letra);
  }
}

void TCartasCrud::EnfocarBusqueda() {
  busqueda_->setFocus();
  busqueda_->selectAll();
}

}  // namespace caelumetra::app::ui
