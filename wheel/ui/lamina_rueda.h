#pragma once
// A wheel with its charts' headers on one picture, as "Exportar Rueda..."
// writes it: the headers in the side panel's font at the top, the wheel
// below them (wheel/encabezados_rueda.h).

#include <QRectF>

#include "wheel/encabezados_rueda.h"
#include "wheel/ui/exportar_rueda.h"

class QPainter;

namespace caelumetra::wheel::ui {

// Draws in `area` (the painter's units) the headers and, through `rueda`,
// the wheel; returns where the wheel went.
QRectF PintarLamina(QPainter& p, const QRectF& area, const EncabezadosRueda& encabezados, const PintorRueda& rueda);

}  // namespace caelumetra::wheel::ui
