#include "chart/ui/dialogo_tolerancias.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart/tipos_vector.h"
#include "chart/tolerancias.h"
#include "platform/archivo_ini.h"
#include "platform/configuracion.h"
#include "platform/texto.h"

namespace caelumetra::chart::ui {
namespace {

constexpr int kColumnaPrimeraTabla = 2;

std::array<Extended, kNumAspectos> RecTolerancias::*const kTablas[3] = {&RecTolerancias::TPE, &RecTolerancias::TCE,
                                                                        &RecTolerancias::TPA};

}  // namespace

TDialogoTolerancias::TDialogoTolerancias(const RecTolerancias& tolerancias, QWidget* padre)
    : QDialog(padre), tolerancias_(tolerancias), separador_(platform::SeparadorDecimalUsuario()) {
  setWindowTitle("Tolerancias de Vectores");
  tabla_ = new QTableWidget(kNumAspectos, 5, this);
  tabla_->setHorizontalHeaderLabels({"Vector", "Arco", "Ecliptico PP", "Ecliptico Casas", "Asc Planetas-Casas"});
  tabla_->verticalHeader()->hide();
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (int k = 0; k < kNumAspectos; ++k) {
    auto* nombre = new QTableWidgetItem(QString::fromStdString(NombreVector(k)));
    auto* arco = new QTableWidgetItem(QString::number(static_cast<int>(AnguloVector(k))) + "\u00b0");
    for (auto* celda : {nombre, arco}) celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
    tabla_->setItem(k, 0, nombre);
    tabla_->setItem(k, 1, arco);
  }
  Mostrar(tolerancias_);

  auto* botones = new QDialogButtonBox(this);
  auto* aplicar = botones->addButton("Aplicar", QDialogButtonBox::AcceptRole);
  auto* restaurar = botones->addButton("Restaurar", QDialogButtonBox::ResetRole);
  botones->addButton("Cancelar", QDialogButtonBox::RejectRole);
  aplicar->setDefault(true);
  connect(aplicar, &QPushButton::clicked, this, &TDialogoTolerancias::Aplicar);
  connect(restaurar, &QPushButton::clicked, this, &TDialogoTolerancias::Restaurar);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* capas = new QVBoxLayout(this);
  capas->addWidget(tabla_);
  capas->addWidget(botones);
  resize(620, 480);
}

void TDialogoTolerancias::Mostrar(const RecTolerancias& t) {
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < kNumAspectos; ++k) {
      const double orbe = static_cast<double>((t.*kTablas[c])[k]);
      tabla_->setItem(k, kColumnaPrimeraTabla + c,
                      new QTableWidgetItem(QString::fromStdString(platform::TextoNumeroReal(orbe, separador_))));
    }
  }
}

void TDialogoTolerancias::Aplicar() {
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < kNumAspectos; ++k) {
      const QTableWidgetItem* celda = tabla_->item(k, kColumnaPrimeraTabla + c);
      const auto valor = platform::LeerNumeroReal(celda != nullptr ? celda->text().toStdString() : "", separador_);
      if (valor) (tolerancias_.*kTablas[c])[k] = LimitarOrbe(*valor);
    }
  }
  platform::ArchivoIni ini = platform::AbrirConfiguracion();
  GuardarTolerancias(ini, tolerancias_);
  ini.Guardar();  // a settings file that cannot be written is not reported
  accept();
}

void TDialogoTolerancias::Restaurar() { Mostrar(ToleranciasPorDefecto()); }

bool EditarTolerancias(QWidget* padre, RecTolerancias& tolerancias) {
  TDialogoTolerancias dialogo(tolerancias, padre);
  if (dialogo.exec() != QDialog::Accepted) return false;
  tolerancias = dialogo.Tolerancias();
  return true;
}

}  // namespace caelumetra::chart::ui
