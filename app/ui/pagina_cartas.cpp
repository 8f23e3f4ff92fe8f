#include "app/ui/pagina_cartas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "database/cartas.h"

namespace caelumetra::app::ui {

TCartasCrud::TCartasCrud(QWidget* padre) : QWidget(padre) {
  crear_ = new QPushButton("Crear Carta", this);
  modificar_ = new QPushButton("Modificar Carta", this);
  borrar_ = new QPushButton("Borrar Carta", this);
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

  connect(busqueda_, &QLineEdit::textChanged, this, [this] { Rellenar(archivo_); });
  connect(lista_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit CartaActivada(item->data(Qt::UserRole).toInt()); });
}

bool TCartasCrud::Rellenar(const std::filesystem::path& archivo, QString* error) {
  archivo_ = archivo;
  std::vector<database::EntradaListaCartas> cartas;
  const database::ResultadoDatos r = database::ListCharts(archivo, busqueda_->text().toStdString(), cartas);
  lista_->clear();
  for (const auto& c : cartas) {
    auto* item = new QListWidgetItem(QString::fromStdString(c.Nombre), lista_);
    item->setData(Qt::UserRole, c.Id);
  }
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

void TCartasCrud::EnfocarBusqueda() {
  busqueda_->setFocus();
  busqueda_->selectAll();
}

}  // namespace caelumetra::app::ui
