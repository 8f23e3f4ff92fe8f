#include "app/ui/ventana_filtro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/tipos_vector.h"
#include "chart/nombres.h"

namespace caelumetra::app::ui {

TWFiltro::TWFiltro(QWidget* padre) : QWidget(padre) {
  QStringList planetas, casas, aspectos;
  for (int i = 1; i <= 12; ++i) {
    planetas << QString::fromStdString(chart::AbreviaturaCuerpo(i));
    casas << QString::number(i);
  }
  for (int k = 0; k < chart::kNumAspectos; ++k) aspectos << QString::number(static_cast<int>(chart::AnguloVector(k)));
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(4, 4, 4, 4);
  capas->addWidget(Grupo("Casas", chart::kFiltroCuspide, 12, casas));
  capas->addWidget(Grupo("Planetas", chart::kFiltroCuerpo, 12, planetas));
  capas->addWidget(Grupo("Vectores", chart::kFiltroAspecto, chart::kNumAspectos, aspectos));
  auto* modos = new QHBoxLayout;
  const char* kModos[4] = {"P-P", "P-C", "C-P", "C-C"};
  for (int m = 0; m < 4; ++m) {
    auto* c = new QCheckBox(kModos[m], this);
    c->setChecked(true);
    casillas_[chart::kFiltroCuerpoCuerpo + m] = c;
    connect(c, &QCheckBox::toggled, this, &TWFiltro::FiltroCambiado);
    modos->addWidget(c);
  }
  capas->addLayout(modos);
  cuenta_ = new QLabel("Vectores: 0", this);
  capas->addWidget(cuenta_);
  capas->addStretch();
}

QWidget* TWFiltro::Grupo(const QString& titulo, int desde, int cuantas, const QStringList& etiquetas) {
  auto* grupo = new QGroupBox(titulo, this);
  auto* rejilla = new QGridLayout(grupo);
  rejilla->setSpacing(2);
  for (int i = 0; i < cuantas; ++i) {
    auto* c = new QCheckBox(etiquetas[i], grupo);
    c->setChecked(true);
    casillas_[desde + i] = c;
    connect(c, &QCheckBox::toggled, this, &TWFiltro::FiltroCambiado);
    rejilla->addWidget(c, i / 4, i % 4);
  }
  auto* todos = new QPushButton("T", grupo);
  auto* ninguno = new QPushButton("N", grupo);
  for (auto* b : {todos, ninguno}) b->setFixedWidth(26);
  auto marcar = [this, desde, cuantas](bool valor) {
    for (int i = 0; i < cuantas; ++i) {
      const QSignalBlocker bloqueo(casillas_[desde + i]);
      casillas_[desde + i]->setChecked(valor);
    }
    emit FiltroCambiado();
  };
  connect(todos, &QPushButton::clicked, this, [marcar] { marcar(true); });
  connect(ninguno, &QPushButton::clicked, this, [marcar] { marcar(false); });
  const int fila = (cuantas + 3) / 4;
  rejilla->addWidget(todos, fila, 2);
  rejilla->addWidget(ninguno, fila, 3);
  return grupo;
}

chart::FiltroVector TWFiltro::Filtro() const {
  chart::FiltroVector f{};
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = casillas_[i]->isChecked();
  return f;
}

chart::MascaraAspectos TWFiltro::Mascara() const {
  chart::MascaraAspectos m{};
  for (int k = 0; k < chart::kNumAspectos; ++k) m[k] = casillas_[chart::kFiltroAspecto + k]->isChecked();
  return m;
}

void TWFiltro::MostrarCuenta(int vectores) { cuenta_->setText(QString("Vectores: %1").arg(vectores)); }

}  // namespace caelumetra::app::ui
