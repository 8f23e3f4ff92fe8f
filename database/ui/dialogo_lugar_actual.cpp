#include "database/ui/dialogo_lugar_actual.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/comparacion_texto.h"
#include "database/ui/seleccion_lugar.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {

TFormLugarActual::TFormLugarActual(QWidget* padre, const std::filesystem::path& archivo,
                                   const ServiciosLugar* servicios, const std::optional<TAgeLocation>& actual)
    : QDialog(padre), lugar_(new SeleccionLugar(this, archivo, servicios)),
      usar_(new QPushButton("Usar este lugar", this)), quitar_(new QPushButton("Quitar lugar actual", this)) {
  setObjectName("TFormLugarActual");
  setWindowTitle("Lugar actual");
  setMinimumWidth(480);
  usar_->setObjectName("btnUsar");
  usar_->setDefault(true);
  quitar_->setObjectName("btnQuitar");
  quitar_->setEnabled(actual.has_value());
  auto* cancelar = new QPushButton("Cancelar", this);
  cancelar->setObjectName("btnCancelar");
  auto* explicacion = new QLabel(
      "Los tránsitos del inicio se calculan en este lugar hasta que un suceso, el panel de sucesos o un retorno "
      "den otro. Sin lugar actual, se usa el lugar de nacimiento de la carta activa.",
      this);
  explicacion->setWordWrap(true);
  auto* rejilla = new QGridLayout;
  int fila = 0;
  if (servicios != nullptr && servicios->BuscarEnAtlas) {
    rejilla->addWidget(new QLabel("Atlas:", this), fila, 0);
    rejilla->addWidget(lugar_->Busqueda(), fila, 1);
    rejilla->addWidget(lugar_->BotonBuscar(), fila++, 2);
  }
  rejilla->addWidget(new QLabel("País:", this), fila, 0);
  rejilla->addWidget(lugar_->Pais(), fila++, 1, 1, 2);
  rejilla->addWidget(new QLabel("Lugar:", this), fila, 0);
  rejilla->addWidget(lugar_->Lugar(), fila++, 1, 1, 2);
  rejilla->setColumnStretch(1, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(quitar_);
  botones->addStretch(1);
  botones->addWidget(usar_);
  botones->addWidget(cancelar);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(explicacion);
  capas->addLayout(rejilla);
  capas->addLayout(botones);

  // The present place shows chosen when the file has a place of its names
  // and coordinates.
  std::int32_t id = -1;
  if (actual) {
    for (const TAgeLocation& l : lugar_->Lugares().Lugares()) {
      if (IgualesSinMayusculas(l.Lugar, actual->Lugar) && IgualesSinMayusculas(l.Pais, actual->Pais) &&
          l.Lat == actual->Lat && l.Lon == actual->Lon) {
        id = l.LocID;
      }
    }
  }
  lugar_->Mostrar(id, {}, {});

  connect(usar_, &QPushButton::clicked, this, [this] {
    resultado_ = lugar_->Elegido();
    if (!resultado_) {
      platform::ui::DialogosActuales().Aviso(this, "Caelumetra", "Elija un lugar del archivo o busque uno en el atlas.");
      return;
    }
    accept();
  });
  connect(quitar_, &QPushButton::clicked, this, [this] {
    resultado_.reset();
    accept();
  });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace caelumetra::database::ui
