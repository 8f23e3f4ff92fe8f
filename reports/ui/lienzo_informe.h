#pragma once
// Where report pages are drawn: one landscape page after another in
// HiMetric units (0.01 mm), on a printer, a PDF writer (vector pages) or a
// list of page images (the JPEG fallback). Each report draws through this
// one interface, so preview, print and both PDF files show the same pages.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/encabezado_informe.h"

class QPagedPaintDevice;

namespace caelumetra::reports::ui {

inline constexpr int kMargen = 1200;  // left, top and right margins

class LienzoInforme {
 public:
  virtual ~LienzoInforme() = default;
  QPainter& Pintor() { return pintor_; }
  int AnchoPapel() const { return ancho_; }
  int AltoPapel() const { return alto_; }
  // Ends the current page and starts the next one, with the default pen,
  // brush and font.
  virtual void NuevaPagina() = 0;

 protected:
  void Preparar(int anchoDispositivo, int altoDispositivo);
  QPainter pintor_;
  int ancho_ = 29700;
  int alto_ = 21000;
};

// Printer or PDF writer: landscape pages, no margins of the device's own.
class LienzoPaginado : public LienzoInforme {
 public:
  // False from Iniciar when the device cannot be painted on (a PDF file
  // that cannot be created, say).
  explicit LienzoPaginado(QPagedPaintDevice& dispositivo);
  bool Iniciar();
  void NuevaPagina() override;
  void Terminar();

 private:
  QPagedPaintDevice& dispositivo_;
};

// One white image per page at `ppp` pixels per inch.
class LienzoImagenes : public LienzoInforme {
 public:
  LienzoImagenes(int anchoHiMetric, int altoHiMetric, int ppp);
  void NuevaPagina() override;
  std::vector<QImage> Terminar();

 private:
  void Empezar();
  int ppp_;
  std::vector<QImage> paginas_;
};

// A report: its caption and the code that draws all its pages.
struct DocumentoInforme {
  QString titulo;
  std::function<void(LienzoInforme&)> pintar;
};

// The pages as images at `ppp` pixels per inch on A4 landscape.
std::vector<QImage> PaginasComoImagenes(const DocumentoInforme& documento, int ppp);

// --- Page furniture shared by every report ---------------------------------

// "MS Sans Serif" (or the system's sans serif) at `puntos` on the page.
QFont FuenteInforme(double puntos, bool negrita = false);
// The page's default state: 9 pt, black pen of width 1, no brush.
void EstiloBase(QPainter& p);
// The line height L: the height of "Wg", at least 200, raised to 420.
int AlturaLinea(QPainter& p);
// Draws the header lines from (1200, 1200), one per L, skipping the age line
// when it is empty; returns the y below the last line.
int PintarLineasEncabezado(LienzoInforme& l, const std::vector<std::string>& lineas);
// The footer centred near the bottom of the page.
void PintarPie(LienzoInforme& l);
// The header lines 2..10 of the report header, the first replaced by
// `primera` when given.
std::vector<std::string> LineasEncabezado(const TReportPersonHeader& h, const std::string& primera = {});

// Column edges from x0: each width times the scale, rounded.
std::vector<int> BordesColumnas(int x0, const std::vector<int>& anchos, double escala);
// Horizontal lines at each y in `filas` across the edges, vertical lines at
// every edge from the first to the last y.
void PintarRejilla(QPainter& p, const std::vector<int>& bordes, const std::vector<int>& filas);

QString Q(const std::string& utf8);

}  // namespace caelumetra::reports::ui

namespace caelumetra::reports::ui {

// A cell of text, a sign glyph and the retrograde mark, as the printed
// progressions list and the monthly ephemeris draw them: the text at
// left + 35 in `puntos`, 45 after it the sign glyph (sign >= 0) as large as
// the text, `tras` after that the "Rx" mark when `retrogrado`; all of them
// a point smaller at a time, down to 6 points, while they do not fit, and
// then the gaps between them narrower, so that nothing leaves the cell.
void PintarCeldaConSigno(QPainter& p, const QRect& celda, const QString& texto, double puntos, int signo,
                         bool retrogrado, int tras);

}  // namespace caelumetra::reports::ui
