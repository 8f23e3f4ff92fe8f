#include "app/ui/iconos_barra.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include "platform/carpeta_programa.h"

namespace caelumetra::app::ui {
namespace {

QString RutaIcono(const QString& archivo) {
  const auto carpeta = platform::CarpetaPrograma();
  for (const auto& base : {carpeta, carpeta.parent_path()}) {
    const QString ruta = QString::fromStdU16String((base / "ico").u16string()) + "/" + archivo;
    if (QFileInfo(ruta).isFile()) return ruta;
  }
  return {};
}

const QColor kTinta(0x1f, 0x3a, 0x68);
const QColor kAcento(0xd9, 0x8c, 0x1f);

void Carpeta(QPainter& p) {
  p.setBrush(QColor(0xf2, 0xc1, 0x4e));
  p.drawRoundedRect(QRectF(6, 14, 36, 26), 3, 3);
  p.drawRect(QRectF(6, 10, 14, 6));
}

void Agenda(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 10, 32, 30));
  p.setBrush(kAcento);
  p.drawRect(QRectF(8, 10, 32, 8));
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 4; ++c) p.drawRect(QRectF(11 + c * 7.5, 21 + f * 6, 4, 3));
}

void Rueda(QPainter& p, double radio) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(24, 24), radio, radio);
  for (int k = 0; k < 12; ++k) {
    const double a = qDegreesToRadians(30.0 * k);
    p.drawLine(QPointF(24 + 8 * std::cos(a), 24 + 8 * std::sin(a)),
               QPointF(24 + radio * std::cos(a), 24 + radio * std::sin(a)));
  }
  p.drawEllipse(QPointF(24, 24), 8, 8);
}

void Tabla(QPainter& p, int filas, int columnas) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 8, 32, 32));
  for (int f = 1; f < filas; ++f) p.drawLine(QPointF(8, 8 + 32.0 * f / filas), QPointF(40, 8 + 32.0 * f / filas));
  for (int c = 1; c < columnas; ++c) p.drawLine(QPointF(8 + 32.0 * c / columnas, 8), QPointF(8 + 32.0 * c / columnas, 40));
}

void Dibujar(QPainter& p, DibujoIcono d) {
  switch (d) {
    case DibujoIcono::Carpeta: Carpeta(p); break;
    case DibujoIcono::Agenda: Agenda(p); break;
    case DibujoIcono::Horoscopo: Rueda(p, 18); break;
    case DibujoIcono::RuedaDoble:
      Rueda(p, 14);
      p.drawEllipse(QPointF(24, 24), 20, 20);
      break;
    case DibujoIcono::Speculum: Tabla(p, 6, 3); break;
    case DibujoIcono::Regencias: {
      p.setBrush(kAcento);
      QPainterPath corona;
      corona.moveTo(8, 36);
      corona.lineTo(8, 16);
      corona.lineTo(16, 26);
      corona.lineTo(24, 12);
      corona.lineTo(32, 26);
      corona.lineTo(40, 16);
      corona.lineTo(40, 36);
      corona.closeSubpath();
      p.drawPath(corona);
      break;
    }
    case DibujoIcono::Reporte:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(11, 6, 26, 36));
      for (int l = 0; l < 5; ++l) p.drawLine(QPointF(15, 14 + l * 5), QPointF(33, 14 + l * 5));
      break;
    case DibujoIcono::Rejilla: Tabla(p, 4, 4); break;
    case DibujoIcono::Dispositores:
      p.setBrush(kAcento);
      for (const QPointF c : {QPointF(24, 10), QPointF(12, 36), QPointF(36, 36)}) p.drawEllipse(c, 5, 5);
      p.drawLine(QPointF(24, 15), QPointF(12, 31));
      p.drawLine(QPointF(24, 15), QPointF(36, 31));
      break;
    case DibujoIcono::Efemerides: Tabla(p, 5, 4); break;
    case DibujoIcono::Sol:
      p.setBrush(kAcento);
      p.drawEllipse(QPointF(24, 24), 9, 9);
      for (int k = 0; k < 8; ++k) {
        const double a = qDegreesToRadians(45.0 * k);
        p.drawLine(QPointF(24 + 12 * std::cos(a), 24 + 12 * std::sin(a)),
                   QPointF(24 + 19 * std::cos(a), 24 + 19 * std::sin(a)));
      }
      break;
    case DibujoIcono::Ajustes:
      p.setBrush(QColor(0xb0, 0xb8, 0xc8));
      for (int k = 0; k < 8; ++k) {
        p.save();
        p.translate(24, 24);
        p.rotate(45.0 * k);
        p.drawRect(QRectF(-3, -19, 6, 8));
        p.restore();
      }
      p.drawEllipse(QPointF(24, 24), 12, 12);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(24, 24), 5, 5);
      break;
    case DibujoIcono::Impresora:
      p.setBrush(Qt::white);
      p.drawRect(QRectF(14, 6, 20, 12));
      p.setBrush(QColor(0xb0, 0xb8, 0xc8));
      p.drawRoundedRect(QRectF(6, 18, 36, 16), 3, 3);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(14, 28, 20, 14));
      break;
  }
}

}  // namespace

QIcon IconoDibujado(DibujoIcono dibujo, int lado) {
  QPixmap lienzo(lado, lado);
  lienzo.fill(Qt::transparent);
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(lado / 48.0, lado / 48.0);
  p.setPen(QPen(kTinta, 2));
  Dibujar(p, dibujo);
  return QIcon(lienzo);
}

QIcon IconoBarra(const QString& archivo, DibujoIcono dibujo) {
  const QString ruta = RutaIcono(archivo);
  if (!ruta.isEmpty()) {
    QIcon icono(ruta);
    if (!icono.isNull() && !icono.availableSizes().isEmpty()) return icono;
  }
  return IconoDibujado(dibujo);
}

}  // namespace caelumetra::app::ui
