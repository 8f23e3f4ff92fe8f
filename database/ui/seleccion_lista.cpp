/*
 * Two helpers for picking one entry. SelectFromList builds a fixed-size modal dialog with a list
 * and OK and Cancel buttons and returns the chosen row. SelectPlace loads the places of a data
 * file, labels them so that places sharing a name are told apart, sorts the labels, passes them to
 * SelectFromList and maps the chosen row back to a place id.
 */
#include "database/ui/seleccion_lista.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "database/lugares.h"
#include "database/lugares_distinguidos.h"
#include "platform/ui/dialogos.h"

namespace caelumetra::database::ui {

int SelectFromList(QWidget* padre, const QString& titulo, const QString& indicacion, const QStringList& textos) {
  // An empty list returns -1 before any dialog is built.
  if (textos.isEmpty()) return -1;
  QDialog d(padre);
  d.setObjectName("SeleccionLista");
  d.setWindowTitle(titulo);
  auto* lista = new QListWidget(&d);
  // As wide as the longest text needs (atlas rows carry region and
  // coordinates), within what a small screen shows.
  int texto = 0;
  // Width is the widest text plus 60 pixels, held between 380 and 900: a 500-pixel text gives 560,
  // a 1000-pixel one gives 900. Height is always 340.
  for (const QString& t : textos) texto = std::max(texto, lista->fontMetrics().horizontalAdvance(t));
  d.setFixedSize(std::clamp(texto + 60, 380, 900), 340);
  const int ancho = d.width() - 24;
  auto* etiqueta = new QLabel(indicacion, &d);
  etiqueta->setGeometry(12, 10, ancho, 18);
  lista->setObjectName("lstOpciones");
  lista->setGeometry(12, 30, ancho, d.height() - 72);
  lista->addItems(textos);
  // Row 0 is current from the start, so OK or Enter without a click returns 0; a double-click
  // accepts the row clicked.
  lista->setCurrentRow(0);
  auto* aceptar = new QPushButton("Aceptar", &d);
  aceptar->setObjectName("btnAceptar");
  aceptar->setDefault(true);
  aceptar->setGeometry(d.width() - 170, d.height() - 36, 75, 25);
  auto* cancelar = new QPushButton("Cancelar", &d);
  cancelar->setObjectName("btnCancelar");
  cancelar->setGeometry(d.width() - 88, d.height() - 36, 75, 25);
  QObject::connect(aceptar, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
  QObject::connect(lista, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
  lista->setFocus();
  // Cancel or closing the dialog returns -1.
  if (d.exec() != QDialog::Accepted) return -1;
  return lista->currentRow();
}

std::optional<std::int32_t> SelectPlace(QWidget* padre, const std::filesystem::path& archivo, const QString& titulo,
                                        const QString& indicacion) {
  TAgeLocationList lugares;
  LoadPlaces(archivo, lugares);
  // Two places of one name show their coordinates and zone.
  std::vector<TAgeLocation> validos;
  // Places with a negative LocID are dropped before labels are made.
  for (const TAgeLocation& l : lugares.Lugares()) {
    if (l.LocID >= 0) validos.push_back(l);
  }
  // textos0 lines up index by index with validos, so textos0[i] labels validos[i].
  const std::vector<std::string> textos0 = NombresDistinguidos(validos, " - ");
  std::vector<std::pair<QString, std::int32_t>> entradas;
  for (std::size_t i = 0; i < validos.size(); ++i) {
    entradas.emplace_back(QString::fromStdString(textos0[i]).trimmed(), validos[i].LocID);
  }
  if (entradas.empty()) {
    platform::ui::DialogosActuales().Aviso(padre, "Caelumetra", "No hay lugares en el archivo de datos.");
    return std::nullopt;
  }
  // Sorted by label, ignoring case; each label carries its id, so the sorted row index leads back
  // to the right place.
  std::sort(entradas.begin(), entradas.end(),
            [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
  QStringList textos;
  for (const auto& e : entradas) textos << e.first;
  const int i = SelectFromList(padre, titulo, indicacion, textos);
  if (i < 0) return std::nullopt;
  return entradas[static_cast<std::size_t>(i)].second;
}

}  // namespace caelumetra::database::ui
