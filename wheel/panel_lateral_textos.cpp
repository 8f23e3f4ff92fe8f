#include "wheel/panel_lateral_textos.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/calendario.h"
#include "base/fecha_hora.h"
#include "base/formato_angulos.h"
#include "database/zona_horaria.h"
#include "platform/texto.h"
#include "timing/encabezado_progresiones.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::wheel {
namespace {

constexpr const char* kDiasSemana[7] = {"domingo", "lunes", "martes", "miercoles", "jueves", "viernes", "sabado"};
constexpr const char* kMeses[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                    "jul", "ago", "sep", "oct", "nov", "dic"};
constexpr const char* kEspacioDuro = "\u00A0";
constexpr int kSegundosDia = 86400;

std::string Formato(const char* plantilla, auto... valores) {
  char texto[160];
  std::snprintf(texto, sizeof texto, plantilla, valores...);
  return texto;
}

// "hh:nn:ss am/pm" on the 12-hour clock (00:30 is 12:30:00 am).
std::string HoraDoce(int segundosDia) {
  const int h = segundosDia / 3600, m = segundosDia / 60 % 60, s = segundosDia % 60;
  const int doce = h % 12 == 0 ? 12 : h % 12;
  return Formato("%.2d:%.2d:%.2d %s", doce, m, s, h < 12 ? "am" : "pm");
}

// "dd° mm' ss.sss\" X" of |x|, milliseconds rounded with every carry.
std::string AnguloConMilisegundos(double x, const char* hemisferio) {
  const base::GradosMinutosSegundos g = base::DescomponerGrados(x, 1000);
  return Formato("%.2d° %.2d' %.2d.%.3d\" %s", g.grados, g.minutos, g.segundos, g.fraccion, hemisferio);
}

}  // namespace

std::string TextoFecha(std::int32_t anioAstronomico, double fecha) {
  if (fecha == 0) return "Fecha: (sin fecha)";
  const double dia = std::trunc(fecha);
  const base::FechaHora f = base::DecodificarFecha(dia);
  const int semana = base::DiaDeLaSemana(base::DiaJulianoDeFechaHora(dia, anioAstronomico));
  const std::string inicio = std::string("Fecha: ") + kDiasSemana[semana] + ", ";
  const char* mes = f.mes >= 1 && f.mes <= 12 ? kMeses[f.mes - 1] : "";
  if (anioAstronomico < 0) {
    return inicio + Formato("%.2d-%s-%.4d AC", f.dia, mes, static_cast<int>(std::abs(anioAstronomico) + 1));
  }
  const std::int32_t anio = anioAstronomico > 0 ? anioAstronomico : f.anio;
  return inicio + Formato("%.2d-%s-%.4d", f.dia, mes, static_cast<int>(anio));
}

std::string TextoHora(bool horaMediaLocal, double zona, double horaLocal) {
  const base::FechaHora t = base::DecodificarFechaHora(horaLocal);
  const int local = t.hora * 3600 + t.minuto * 60 + t.segundo;
  int universal = (local - static_cast<int>(std::lround(zona * 3600))) % kSegundosDia;
  if (universal < 0) universal += kSegundosDia;
  return std::string(horaMediaLocal ? "LMT" : "HL") + ": " + HoraDoce(local) + ", TU: " + HoraDoce(universal);
}

std::string TextoLugar(const std::string& lugar, const std::string& lineaRespaldo, const std::string& pais) {
  std::string texto(platform::Recortar(lugar));
  if (texto.empty()) {
    const std::string_view respaldo = platform::Recortar(lineaRespaldo);
    if (respaldo.starts_with("Lugar:")) texto = std::string(platform::Recortar(respaldo.substr(6)));
    if (texto.empty()) texto = "(sin lugar)";
  }
  const std::string_view nacion = platform::Recortar(pais);
  if (!nacion.empty()) texto += std::string(",") + kEspacioDuro + std::string(nacion);
  return texto;
}

std::string TextoCoordenadas(bool oestePositivo, bool horaMediaLocal, double latitud, double longitud, double zona) {
  const bool oeste = oestePositivo ? longitud >= 0 : longitud < 0;
  return "Lat: " + AnguloConMilisegundos(latitud, latitud >= 0 ? "N" : "S") +
         ", Lon: " + AnguloConMilisegundos(longitud, oeste ? "W" : "E") + (horaMediaLocal ? " (TZ: LMT " : " (TZ: ") +
         database::FormatOffset(zona) + ")";
}

std::string TextoEdad(const chart::TCartaData& natal, double ahora) {
  if (natal.TiempoUniversal == 0 || !timing::FechaValida(ahora)) return {};
  const timing::EdadCarta e = timing::EdadDeCarta(natal, ahora);
  if (e.diasTranscurridos < 0) return {};
  return Formato("%lld años, %lld meses, %lld días", e.anios, e.meses, e.dias);
}

bool HoraMediaLocalDeCarta(const chart::TCartaData& carta) { return carta.HoraMediaLocal != 0; }

}  // namespace caelumetra::wheel
