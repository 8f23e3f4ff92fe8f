#include "database/ui/textos_zona.h"

#include "database/zona_horaria.h"

namespace caelumetra::database::ui {

QString TextoUtc(double horas) {
  const auto p = SplitOffset(horas);
  if (!p) return "UTC?";
  return QString::asprintf("UTC%s%d:%.2d", horas < 0 ? "-" : "+", std::abs(p->horas), p->minutos);
}

QString TextoZonaValidada(const ZonaEnLinea& r, const base::FechaHora& f, bool conHora) {
  QString t = "TZ validada: " + TextoUtc(r.horas) + "  (" + QString::fromStdString(r.fuente) + ")\r\n" +
              QString::asprintf("Fecha consultada: %.2d/%.2d/%.4d", f.dia, f.mes, static_cast<int>(f.anio));
  if (conHora) t += QString::asprintf("  hora: %.2d:%.2d", f.hora, f.minuto);
  t += ")";
  if (!r.mensaje.empty()) t += "\r\n\r\n" + QString::fromStdString(r.mensaje);
  return t;
}

QString TextoZonaDeLaBase(const OffsetDeLugar& r, const base::FechaHora& f) {
  QString t = "TZ para esta fecha: " + TextoUtc(r.desfase) + "  (" + QString::fromStdString(r.fuente) + ")\r\n" +
              QString::asprintf("Fecha consultada: %.2d/%.2d/%.4d  hora: %.2d:%.2d)", f.dia, f.mes,
                                static_cast<int>(f.anio), f.hora, f.minuto);
  if (r.desfasesPosibles.size() == 2) {
    t += "\r\nEsa hora tiene dos lecturas: " + TextoUtc(r.desfasesPosibles[0]) + " o " +
         TextoUtc(r.desfasesPosibles[1]) + ".";
  }
  if (r.referencia) {
    t += QString::asprintf("\r\nZona de la ciudad más cercana del atlas: %s (%s, a %.0f km).",
                           r.zona.c_str(), r.referencia->ciudad.nombre.c_str(), r.referencia->kilometros);
  }
  return t;
}

QString TextoZonaNoValidada(const ZonaEnLinea& r) {
  return "No se pudo validar la TZ online.\r\nRevise Internet / geonames_user.txt.\r\n" +
         QString::fromStdString(r.mensaje);
}

}  // namespace caelumetra::database::ui
