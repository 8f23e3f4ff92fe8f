#include "app/ui/impresion_rueda.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

#include "app/ui/controlador_informes.h"
#include "app/ui/rueda_principal.h"
#include "platform/ui/dialogos.h"
#include "reports/ui/ventana_impresion.h"
#include "wheel/ui/vista_rueda.h"

namespace caelumetra::app::ui {
namespace {

// HiMetric units (0.01 mm) in one wheel unit of 1/96 inch.
constexpr double kHiMetricPorUnidad = 2540.0 / 96.0;
// Room kept above the footer, and at the left for the header lines.
constexpr int kAltoPie = 600;
constexpr int kAnchoEncabezado = 9000;
constexpr int kHuecoRueda = 400;

}  // namespace

namespace {

// The lines of one header from `y` at the page's left margin, each line
// longer than `ancho` broken as the panel breaks it; returns the y below
// them.
int PintarBloque(reports::ui::LienzoInforme& l, const std::vector<std::string>& lineas, int y, int ancho) {
  QPainter& p = l.Pintor();
  const int L = reports::ui::AlturaLinea(p);
  const QFontMetrics m(p.font());
  const auto medir = [&m](const std::string& t) { return m.horizontalAdvance(reports::ui::Q(t)); };
  for (const std::string& linea : lineas) {
    for (const std::string& parte : wheel::PartirLinea(linea, ancho, medir)) {
      p.drawText(QRect(reports::ui::kMargen, y, ancho, L), Qt::AlignLeft | Qt::AlignTop, reports::ui::Q(parte));
      y += L;
    }
  }
  return y;
}

}  // namespace

reports::ui::DocumentoInforme DocumentoRueda(const wheel::EncabezadosRueda& encabezados, const std::string& nombre,
                                             const wheel::ui::PintorRueda& pintor) {
  return {reports::ui::Q("Carta | " + nombre), [encabezados, pintor](reports::ui::LienzoInforme& l) {
            using reports::ui::kMargen;
            const double lado = std::max(1, std::min(l.AltoPapel() - 2 * kMargen - kAltoPie, l.AnchoPapel() - 2 * kMargen - kAnchoEncabezado));
            QPainter& p = l.Pintor();
            p.save();
            p.translate(l.AnchoPapel() - kMargen - lado, kMargen);
            p.scale(kHiMetricPorUnidad, kHiMetricPorUnidad);
            const double unidades = lado / kHiMetricPorUnidad;
            pintor(p, QRectF(0, 0, unidades, unidades));
            p.restore();
            // The headers in the column left of the wheel: the inner chart's,
            // a line apart the outer chart's.
            const int ancho = static_cast<int>(l.AnchoPapel() - 2 * kMargen - lado) - kHuecoRueda;
            int y = PintarBloque(l, encabezados.interior, kMargen, ancho);
            if (!encabezados.exterior.empty()) {
              PintarBloque(l, encabezados.exterior, y + reports::ui::AlturaLinea(p), ancho);
            }
            reports::ui::PintarPie(l);
          }};
}

void ImprimirRueda(const ControladorInformes& informes, const TWheelViewGlue& rueda, QWidget* padre) {
  const auto encabezado = informes.EncabezadoNatal();
  if (!encabezado || rueda.Encabezados().interior.empty()) {
    platform::ui::DialogosActuales().Informacion(padre, "Caelumetra", "No hay datos de Carta para imprimir.");
    return;
  }
  const wheel::ui::TVistaRueda* vista = rueda.Vista();
  reports::ui::MostrarInforme(DocumentoRueda(rueda.Encabezados(), (*encabezado)[reports::kNombreVisible],
                                             [vista](QPainter& p, const QRectF& area) { vista->PintarEn(p, area); }),
                              padre);
}

}  // namespace caelumetra::app::ui
