#include "database/ui/cajas_angulo.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <QTimer>
#include <cmath>

#include "database/reglas_angulo.h"
#include "database/reglas_offset.h"
#include "database/ui/enlace_giro.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {
namespace {

constexpr UnidadAngulo kUnidades[] = {UnidadAngulo::Minutos, UnidadAngulo::Minutos, UnidadAngulo::Segundos,
                                      UnidadAngulo::Milisegundos};

}  // namespace

CajaGrados::CajaGrados(QWidget* padre, int limite, QString que)
    : QSpinBox(padre), limite_(limite), que_(std::move(que)) {
  // The value changes when the typing ends, so that a refused number goes
  // back to the value before it, not to its first digit.
  setKeyboardTracking(false);
}

QValidator::State CajaGrados::validate(QString& texto, int& posicion) const {
  bool numero = false;
  const int valor = texto.trimmed().toInt(&numero);
  // Typed beyond the limit: not yet a value, so the box lets it be typed
  // and fixup refuses it.
  if (numero && (valor > limite_ || valor < 0)) return QValidator::Intermediate;
  return QSpinBox::validate(texto, posicion);
}

void CajaGrados::fixup(QString& texto) const {
  bool numero = false;
  const int valor = texto.trimmed().toInt(&numero);
  if (numero && (valor > limite_ || valor < 0)) {
    const QString mensaje = que_ + " debe estar entre 0 y " + QString::number(limite_) + " grados: " +
                            QString::number(valor) + " no se acepta.";
    QWidget* ventana = window();
    // After the box has gone back to its previous value.
    QTimer::singleShot(0, ventana, [ventana, mensaje] {
      platform::ui::DialogosActuales().Aviso(ventana, "Caelumetra", mensaje);
    });
  }
  QSpinBox::fixup(texto);
}

CajasAngulo::CajasAngulo(QWidget* padre, int limite, const QString& prefijo, const QString& positivo,
                         const QString& negativo, std::function<void()> alCambiar)
    : limite_(limite), positivo_(new QRadioButton(positivo, padre)), negativo_(new QRadioButton(negativo, padre)) {
  const char* sufijos[] = {"Gra", "Min", "Sec", "MSec"};
  cajas_[0] = new CajaGrados(padre, limite, limite == 90 ? "La latitud" : "La longitud");
  for (int i = 1; i < 4; ++i) cajas_[i] = new QSpinBox(padre);
  for (int i = 0; i < 4; ++i) cajas_[i]->setObjectName(prefijo + sufijos[i]);
  positivo_->setObjectName("rb" + positivo);
  negativo_->setObjectName("rb" + negativo);
  auto* grupo = new QButtonGroup(padre);
  grupo->addButton(positivo_);
  grupo->addButton(negativo_);
  positivo_->setChecked(true);
  // The degrees wrap between 0 and the limit; the smaller units carry. At
  // the limit itself the smaller units stay 0.
  auto despues = [this, alCambiar] {
    const GradosDms d = Partes();
    if (d.minutos != cajas_[1]->value() || d.segundos != cajas_[2]->value() || d.milisegundos != cajas_[3]->value()) {
      FijarPartes(d, Negativo());
    }
    if (alCambiar) alCambiar();
  };
  EnlaceGiro::Adjuntar(cajas_[0], 0, limite_, false, {}, despues);
  for (int i = 1; i < 4; ++i) {
    EnlaceGiro::Adjuntar(cajas_[i], 0, i == 3 ? 999 : 59, false,
                         [this, i](bool subir, int previo) { Acarrear(i, subir, previo); }, despues);
  }
  if (alCambiar) {
    QObject::connect(positivo_, &QRadioButton::toggled, padre, [alCambiar](bool) { alCambiar(); });
  }
}

void CajasAngulo::Acarrear(int caja, bool subir, int previo) {
  GradosDms d = Partes();
  (caja == 1 ? d.minutos : caja == 2 ? d.segundos : d.milisegundos) = previo;
  FijarPartes(AcarrearAngulo(d, kUnidades[caja], subir ? 1 : -1, limite_), Negativo());
}

GradosDms CajasAngulo::Partes() const {
  return ClampDms({cajas_[0]->value(), cajas_[1]->value(), cajas_[2]->value(), cajas_[3]->value()}, limite_);
}

bool CajasAngulo::Negativo() const { return negativo_->isChecked(); }

void CajasAngulo::FijarPartes(const GradosDms& partes, bool negativo) {
  const SuspensionGiros suspension;
  const GradosDms d = ClampDms(partes, limite_);
  cajas_[0]->setValue(d.grados);
  cajas_[1]->setValue(d.minutos);
  cajas_[2]->setValue(d.segundos);
  cajas_[3]->setValue(d.milisegundos);
  (negativo ? negativo_ : positivo_)->setChecked(true);
  for (QSpinBox* c : cajas_) {
    if (EnlaceGiro* e = EnlaceGiro::De(c)) e->Resincronizar();
  }
}

void CajasAngulo::Fijar(double grados) {
  // Latitude: N for >= 0. Longitude (west positive): W for > 0 and for 0.
  FijarPartes(DegreesToDms(std::fabs(grados)), grados < 0);
}

double CajasAngulo::Leer() const { return DmsToDegrees(Partes(), Negativo()); }

void CajasAngulo::Colocar(QGridLayout* rejilla, int fila) const {
  for (int i = 0; i < 4; ++i) rejilla->addWidget(cajas_[i], fila, i);
  rejilla->addWidget(positivo_, fila, 4);
  rejilla->addWidget(negativo_, fila, 5);
}

CajaHorasOffset::CajaHorasOffset(QWidget* padre) : QSpinBox(padre) {
  // Stepping from -1 up to 0 stays west of Greenwich; from 1 down, east.
  connect(this, &QSpinBox::valueChanged, this, [this](int v) {
    if (v == 0) {
      FijarCeroNegativo(previo_ < 0);
    } else {
      ceroNegativo_ = false;
    }
    previo_ = v;
  });
}

void CajaHorasOffset::FijarCeroNegativo(bool negativo) {
  ceroNegativo_ = negativo;
  previo_ = value();
  lineEdit()->setText(textFromValue(value()));
}

QString CajaHorasOffset::textFromValue(int valor) const {
  return valor == 0 && ceroNegativo_ ? QStringLiteral("-0") : QSpinBox::textFromValue(valor);
}

int CajaHorasOffset::valueFromText(const QString& texto) const {
  return texto.trimmed() == "-0" ? 0 : QSpinBox::valueFromText(texto);
}

QValidator::State CajaHorasOffset::validate(QString& texto, int& posicion) const {
  return texto.trimmed() == "-0" ? QValidator::Acceptable : QSpinBox::validate(texto, posicion);
}

CajasOffset::CajasOffset(QWidget* padre, const QString& nombreHoras, const QString& nombreMinutos,
                         std::function<void()> alCambiar)
    : horas_(new CajaHorasOffset(padre)), minutos_(new QSpinBox(padre)) {
  horas_->setObjectName(nombreHoras);
  minutos_->setObjectName(nombreMinutos);
  EnlaceGiro::Adjuntar(horas_, kOffsetHorasMin, kOffsetHorasMax, false, {}, alCambiar);
  EnlaceGiro::Adjuntar(
      minutos_, 0, 59, false,
      [this](bool subir, int previo) {
        const PartesOffset p = AcarrearOffset({horas_->value(), previo}, subir ? 1 : -1);
        const SuspensionGiros suspension;
        horas_->setValue(p.horas);
        minutos_->setValue(p.minutos);
      },
      alCambiar);
}

void CajasOffset::Fijar(double horas) {
  // A value that is no offset shows as 0:00 (the boxes cannot hold it).
  const PartesOffset p = ClampOffsetParts(SplitOffset(horas).value_or(PartesOffset{}));
  const SuspensionGiros suspension;
  horas_->setValue(p.horas);
  horas_->FijarCeroNegativo(p.horas == 0 && horas < 0 && p.minutos > 0);
  minutos_->setValue(p.minutos);
  for (QSpinBox* c : {static_cast<QSpinBox*>(horas_), minutos_}) {
    if (EnlaceGiro* e = EnlaceGiro::De(c)) e->Resincronizar();
  }
}

double CajasOffset::Leer() const {
  const double offset = OffsetDePartes(ClampOffsetParts({horas_->value(), minutos_->value()}));
  return horas_->CeroNegativo() ? -offset : offset;
}

}  // namespace caelumetra::database::ui
