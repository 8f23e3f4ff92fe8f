#include "app/ui/tabla_carta.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/angulos.h"
#include "base/formato_angulos.h"
#include "chart/nombres.h"

namespace caelumetra::app::ui {
namespace {

QString Posicion(Extended longitud) {
  return QString::fromStdString(base::FormatoGrados(base::GradoEnSigno(longitud)) + " " +
                                chart::CodigoSigno(base::SignoDeLongitud(longitud)));
}

void Celda(QTableWidget* t, int fila, int columna, const QString& texto) {
  auto* item = new QTableWidgetItem(texto);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  t->setItem(fila, columna, item);
}

}  // namespace

TTablaCarta::TTablaCarta(QWidget* padre) : QWidget(padre) {
  titulo_ = new QLabel(this);
  QFont negrita = titulo_->font();
  negrita.setBold(true);
  titulo_->setFont(negrita);
  tabla_ = new QTableWidget(24, 5, this);
  tabla_->setHorizontalHeaderLabels({"Punto", "Posicion", "Grados", "R", "Lado"});
  tabla_->verticalHeader()->hide();
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(titulo_);
  capas->addWidget(tabla_);
}

void TTablaCarta::Mostrar(const QString& titulo, const chart::TCartaData& carta, bool ascensional) {
  titulo_->setText(titulo);
  tabla_->clearContents();
  const bool completa = chart::CartaCalculada(carta) &&
                        carta.CasasEclipticas.size() >= static_cast<std::size_t>(chart::kTamanoArreglo) &&
                        carta.CasasAscensionales.size() >= static_cast<std::size_t>(chart::kTamanoArreglo);
  if (!completa) return;
  for (int i = 1; i <= 12; ++i) {
    const chart::RecPlaneta& p = carta.Planetas[i];
    const Extended posicion = ascensional ? p.AscensionOblicua : p.Longitud;
    Celda(tabla_, i - 1, 0, QString::fromStdString(chart::NombreCuerpo(i)));
    // A body outside its tables keeps its row, empty, never 0 Aries.
    if (!chart::TienePosicion(carta, i)) continue;
    Celda(tabla_, i - 1, 1, Posicion(posicion));
    Celda(tabla_, i - 1, 2, QString::number(static_cast<double>(posicion), 'f', 6));
    Celda(tabla_, i - 1, 3, p.Retrogrado != 0 ? "R" : "");
    Celda(tabla_, i - 1, 4, QString::fromStdString(p.LadoOblicuo));
  }
  const chart::InfoCasas& casas = ascensional ? carta.CasasAscensionales : carta.CasasEclipticas;
  for (int i = 1; i <= 12; ++i) {
    Celda(tabla_, 11 + i, 0, QString("Casa %1").arg(i));
    Celda(tabla_, 11 + i, 1, Posicion(casas[i].Longitud));
    Celda(tabla_, 11 + i, 2, QString::number(static_cast<double>(casas[i].Longitud), 'f', 6));
  }
}

}  // namespace caelumetra::app::ui
