#include "timing/encabezado_progresiones.h"

#include <cmath>
#include <cstdio>

#include "base/fecha_hora.h"
#include "base/formato_angulos.h"
#include "platform/texto.h"
#include "timing/calcular_direcciones.h"
#include "timing/constantes_direcciones.h"
#include "timing/direccion_secundaria.h"
#include "timing/tiempo_direcciones.h"

namespace caelumetra::timing {
namespace {

constexpr const char* kSalto = "\r\n";

std::string Formato(const char* plantilla, auto... valores) {
  char texto[160];
  std::snprintf(texto, sizeof texto, plantilla, valores...);
  return texto;
}

// Age in years, months and days and the elapsed days, counted from the
// list's birth moment. Charts before year 1 have no calendar date to
// subtract, so their age is cut from the elapsed days by mean years and
// months.
std::string LineaEdad(const chart::TCartaData& natal, double objetivo) {
  const MomentoCarta nacimiento = NacimientoDeLista(natal);
  const Extended dias = DiaJulianoDeMomento({objetivo, 0}) - DiaJulianoDeMomento(nacimiento);
  long long anios = 0, meses = 0, diasRestantes = 0;
  if (natal.AnioAstronomico != 0) {
    anios = static_cast<long long>(std::trunc(dias / kAnioTropico));
    meses = static_cast<long long>(std::trunc((dias - anios * kAnioTropico) / kMesMedio));
    diasRestantes = static_cast<long long>(std::trunc(dias - anios * kAnioTropico - meses * kMesMedio));
  } else {
    const base::DiferenciaDeFechas d = base::DiferenciaFechas(objetivo, nacimiento.FechaHora);
    anios = d.anios;
    meses = d.meses;
    diasRestantes = d.dias;
  }
  return Formato("Edad: %lld %s %lld meses %lld %s [%.4f %s]", anios, "años", meses, diasRestantes, "días",
                 static_cast<double>(dias), "días");
}

std::string TextoFechaProgresada(const base::InstanteCivil& i, bool anioAstronomico) {
  const std::string mes = AbreviaturaMes(i.mes);
  if (!anioAstronomico) return Formato("%s %.2d %.4d", mes.c_str(), i.dia, static_cast<int>(i.anio));
  // Before year 1 the years are counted before Christ: 0 is 1 AC, -1 is 2 AC.
  if (i.anio > 0) return Formato("%.2d %s %d", i.dia, mes.c_str(), static_cast<int>(i.anio));
  return Formato("%.2d %s %d AC", i.dia, mes.c_str(), static_cast<int>(1 - i.anio));
}

std::string TextoHoraProgresada(const base::InstanteCivil& i) {
  return Formato("%.2d:%.2d:%.2d TU", i.hora, i.minuto, static_cast<int>(i.segundo));
}

}  // namespace

std::string TituloListadoProgresiones(const std::string& nombre) {
  const std::string_view recortado = platform::Recortar(nombre);
  if (recortado.empty()) return "Listado de Progresiones";
  return "Listado de Progresiones | " + nombre;
}

std::string InformacionProgresiones(const TCalculoCarta& c) {
  const chart::TCartaData& natal = c.Natal;
  if (!chart::CartaCalculada(natal) || !FechaValida(c.MomentoTransito)) return {};
  const Extended arcoPrimario = ArcoPrimarioDeLista(c);
  const Extended arcoSolar = ArcoSolarDeConjunto(c);
  std::string fecha, hora;
  if (const auto progresado = FechaDireccionSecundaria(natal, c.MomentoTransito)) {
    fecha = TextoFechaProgresada(*progresado, natal.AnioAstronomico != 0);
    hora = TextoHoraProgresada(*progresado);
  }
  // Each arc is shown only with the frames it directs: a birth the
  // directions cannot serve (before year 100) gets neither.
  const std::string textoArcoPrimario =
      chart::CartaCalculada(c.DirPrimariaDirecta) ? base::FormatoGrados(arcoPrimario) : std::string();
  const std::string textoArcoSolar =
      chart::CartaCalculada(c.DirSecundaria) ? base::FormatoGrados(arcoSolar) : std::string();
  std::string t = LineaEdad(natal, c.MomentoTransito);
  t += kSalto + std::string("Arco Dirección Primaria: ") + textoArcoPrimario;
  t += kSalto + std::string("Arco Solar: ") + textoArcoSolar;
  t += kSalto + std::string("Fecha Dirección Secundaria: ") + fecha;
  t += kSalto + std::string("Hora Dirección Secundaria: ") + hora;
  return t;
}

std::string AbreviaturaMes(int mes) {
  static constexpr const char* kMeses[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                             "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
  return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
}

}  // namespace caelumetra::timing
