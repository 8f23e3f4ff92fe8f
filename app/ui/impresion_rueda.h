#pragma once
// "Imprimir Carta": the wheel as it is on the screen beside the headers of
// its charts and above the footer, in the reports' print window.

#include <string>

#include "reports/ui/lienzo_informe.h"
#include "wheel/encabezados_rueda.h"
#include "wheel/ui/exportar_rueda.h"

class QWidget;

namespace caelumetra::app::ui {

class ControladorInformes;
class TWheelViewGlue;

// One landscape page: the inner chart's header at the top left and, for a
// double wheel, the outer chart's below it; the wheel as large as the page
// height allows at the right; the footer at the bottom. The wheel is drawn
// in its own units (1/96 inch) so that its fonts and lines keep their
// proportions to the radii. `nombre` is the chart's display name, for the
// caption "Carta | <name>".
reports::ui::DocumentoInforme DocumentoRueda(const wheel::EncabezadosRueda& encabezados, const std::string& nombre,
                                             const wheel::ui::PintorRueda& pintor);

// Opens the print window of the wheel shown; a message instead when no
// chart is calculated.
void ImprimirRueda(const ControladorInformes& informes, const TWheelViewGlue& rueda, QWidget* padre);

}  // namespace caelumetra::app::ui
