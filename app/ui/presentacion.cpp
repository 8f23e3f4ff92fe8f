#include "app/ui/presentacion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/iconos_barra.h"

namespace caelumetra::app::ui {

TPresentacion::TPresentacion(QWidget* padre) : QDialog(padre, Qt::FramelessWindowHint | Qt::Dialog) {
  setFixedSize(420, 320);
  setWindowTitle("Caelumetra v. 2.0");
  auto* icono = new QLabel(this);
  icono->setPixmap(IconoDibujado(DibujoIcono::Horoscopo, 96).pixmap(96, 96));
  icono->setAlignment(Qt::AlignCenter);
  auto* titulo = new QLabel("Caelumetra v. 2.0", this);
  titulo->setObjectName("lblTitulo");
  titulo->setAlignment(Qt::AlignCenter);
  QFont grande = titulo->font();
  grande.setPointSize(20);
  grande.setBold(true);
  titulo->setFont(grande);
  auto* lema = new QLabel("Sistema ZK - Astrologia Profesional", this);
  lema->setObjectName("lblLema");
  lema->setAlignment(Qt::AlignCenter);
  auto* capas = new QVBoxLayout(this);
  capas->addStretch();
  capas->addWidget(icono);
  capas->addWidget(titulo);
  capas->addWidget(lema);
  capas->addStretch();
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    move(pantalla->availableGeometry().center() - rect().center());
  }
  QTimer::singleShot(7000, this, &QDialog::accept);
}

void TPresentacion::mousePressEvent(QMouseEvent*) { accept(); }

void TPresentacion::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xf4, 0xf1, 0xe8));
  p.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 2));
  p.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace caelumetra::app::ui
