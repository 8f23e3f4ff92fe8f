// The progressions list on one landscape page.

#include <QStringList>
#include <algorithm>

#include "platform/texto.h"
#include "reports/ui/documentos_informe.h"
#include "reports/ui/glifos_informe.h"

namespace caelumetra::reports::ui {
namespace {

// The printed page's short column titles.
constexpr const char* kTitulos[timing::kColumnasProgresiones] = {
    "Natal Ecl.", "Natal Asc.", "Natal DMO", "Trans. Ecl.", "Trans. Asc.", "Trans. DMO",
    "DirP Dir.",  "DirP Conv.", "Dir. Sec.", "Arco Solar",  "Radix Transc."};

}  // namespace

DocumentoInforme DocumentoProgresiones(const TListProgPrintInfo& info) {
  return {"Progresiones | " + Q(info.encabezado[kNombreVisible]), [info](LienzoInforme& l) {
            QPainter& p = l.Pintor();
            const int L = AlturaLinea(p);
            PintarLineasEncabezado(l, LineasEncabezado(info.encabezado, "Listado de Progresiones"));
            // D: the y of the date line, the first after the optional one.
            const int lineasAntes = platform::Recortar(info.encabezado[kEdad]).empty() ? 2 : 3;
            const int D = kMargen + lineasAntes * L;
            int arriba = D + 6 * L + 100;
            if (!info.listado.Informacion.empty()) {
              const QStringList lineas = Q(info.listado.Informacion).split("\r\n");
              for (int i = 0; i < lineas.size(); ++i) {
                p.drawText(QRect(kMargen, D + 6 * L + 100 + i * L, l.AnchoPapel() - 2 * kMargen, L),
                           Qt::AlignLeft | Qt::AlignTop, lineas[i]);
              }
              arriba = D + 11 * L + 200;
            }
            const double s = std::max((l.AnchoPapel() - 2.0 * kMargen) / 1210.0, 1.0);
            const std::vector<int> x = BordesColumnas(kMargen, {50, 110, 110, 105, 110, 110, 105, 90, 90, 110, 110, 110}, s);
            std::vector<int> y{arriba};
            for (int f = 0; f <= timing::kFilasProgresiones; ++f) y.push_back(y.back() + 420);
            PintarRejilla(p, x, y);
            p.setFont(FuenteInforme(7));
            for (int c = 1; c <= timing::kColumnasProgresiones; ++c) {
              p.drawText(QRect(x[c], y[0], x[c + 1] - x[c], 420), Qt::AlignCenter, kTitulos[c - 1]);
            }
            // The body glyphs as large as the widest cells' text.
            double puntosCeldas = 6;
            for (int c = 1; c <= timing::kColumnasProgresiones; ++c) {
              const int ancho = x[c + 1] - x[c];
              puntosCeldas = std::max(puntosCeldas, ancho >= 1100 ? 9.0 : ancho >= 800 ? 7.0 : 6.0);
            }
            for (int f = 1; f <= timing::kFilasProgresiones; ++f) {
              const QRect rotulo(x[0], y[f], x[1] - x[0], 420);
              if (f <= 12) {
                DibujarGlifoEnPagina(p, GlifoCuerpoIndice(f), QRectF(rotulo).adjusted(40, 60, -40, -60), Qt::black,
                                     puntosCeldas);
              } else {
                p.setFont(FuenteInforme(7));
                p.drawText(rotulo, Qt::AlignCenter, Q(timing::EtiquetaFilaProgresiones(f)));
              }
              for (int c = 1; c <= timing::kColumnasProgresiones; ++c) {
                const timing::TListProgPrintCell& celda = info.listado.Celdas[f - 1][c - 1];
                if (!celda.Lleno) continue;
                const int ancho = x[c + 1] - x[c];
                const double puntos = ancho >= 1100 ? 9 : ancho >= 800 ? 7 : 6;
                const bool rx = f <= 12 && timing::ColumnaConMovimiento(c) && celda.Movimiento != 0;
                PintarCeldaConSigno(p, QRect(x[c], y[f], ancho, 420), Q(celda.Texto), puntos, celda.Signo, rx, 35);
              }
            }
            PintarPie(l);
          }};
}

}  // namespace caelumetra::reports::ui
