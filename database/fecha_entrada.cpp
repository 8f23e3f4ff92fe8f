/*
 * Checks and converts the dates typed in the chart dialog. RechazoDeDiaInexistente explains a day
 * missing from the data file's Gregorian numbering, and FechaExiste, TextoFecha and LeerTextoFecha
 * lean on it. The year helpers convert between the dialog's year box with its BC flag and
 * astronomical years, RechazoDeFecha tests the permitted range and the installed ephemerides, and
 * MoverFechaHora steps a date-time by whole units of time.
 */
#include "database/fecha_entrada.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/calendario.h"
#include "chart/rango_permitido.h"
#include "engine/efemerides_instaladas.h"

namespace caelumetra::database {
namespace {

std::string_view Recortar(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

// Takes the whole trimmed text as an integer; anything else, including an empty text or overflow,
// gives 0, which later fails as a day, month or year.
int Numero(std::string_view t) {
  t = Recortar(t);
  int valor = 0;
  const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
  return error == std::errc() && fin == t.data() + t.size() ? valor : 0;
}

constexpr std::string_view kNoAceptada = "La fecha no fue aceptada.";

}  // namespace

bool FechaExiste(const FechaCivil& f) { return RechazoDeDiaInexistente(f).empty(); }

std::string RechazoDeDiaInexistente(const FechaCivil& f) {
  static constexpr const char* kMeses[] = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                                           "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  if (f.mes < 1 || f.mes > 12) return "Elija el mes de la fecha.";
  // Years before 1 take their month lengths from base::kAnioFechaSustituta.
  const std::int32_t anio = f.anio < 1 ? base::kAnioFechaSustituta : f.anio;
  const int dias = base::DiasDelMes(anio, f.mes);
  if (f.dia < 1 || f.dia > dias) {
    // The Julian calendar, in force until 1582, has 29 February every fourth year.
    const int diasJuliano = f.mes == 2 && f.anio >= 1 && f.anio < 1582 && f.anio % 4 == 0 ? 29 : dias;
    if (f.dia == 29 && diasJuliano == 29) {
      return "El 29 de febrero de " + std::to_string(f.anio) +
             " solo existe en el calendario juliano; el archivo de datos numera los días con el gregoriano, que no "
             "lo tiene. La fecha no fue aceptada.";
    }
    return "El " + std::to_string(f.dia) + " de " + kMeses[f.mes - 1] + " no existe: " + kMeses[f.mes - 1] +
           (f.anio >= 1 ? " de " + std::to_string(f.anio) : std::string()) + " tiene " + std::to_string(dias) +
           " días. La fecha no fue aceptada.";
  }
  // Days 5 to 14 of October 1582 are refused even though the Gregorian numbering has them.
  if (f.anio == 1582 && f.mes == 10 && f.dia > 4 && f.dia < 15) {
    return "El " + std::to_string(f.dia) +
           " de octubre de 1582 no existe: el calendario pasó del jueves 4 (juliano) al viernes 15 de octubre "
           "(gregoriano). La fecha no fue aceptada.";
  }
  return {};
}

// Box year 1 with BC gives 0 and 384 BC gives -383; AnioDeCaja inverts it.
std::int32_t AnioAstronomico(int anioCaja, bool antesDeCristo) { return antesDeCristo ? 1 - anioCaja : anioCaja; }

int AnioDeCaja(std::int32_t anioAstronomico) { return anioAstronomico < 1 ? 1 - anioAstronomico : anioAstronomico; }

std::string TextoFecha(const FechaCivil& f) {
  // Only years from 1 with an existing day get text; any other date gives "".
  if (f.anio < 1 || !FechaExiste(f)) return {};
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2d.%.2d.%.4d", f.dia, f.mes, static_cast<int>(f.anio));
  return texto;
}

// The parts are split at the first two dots and may have any width, so "5.3.2001" gives 5 March
// 2001; extra text after the year makes it 0 and fails.
std::optional<FechaCivil> LeerTextoFecha(std::string_view texto) {
  texto = Recortar(texto);
  const auto p1 = texto.find('.');
  if (p1 == std::string_view::npos) return std::nullopt;
  const auto p2 = texto.find('.', p1 + 1);
  if (p2 == std::string_view::npos) return std::nullopt;
  const FechaCivil f{Numero(texto.substr(p2 + 1)), Numero(texto.substr(p1 + 1, p2 - p1 - 1)),
                     Numero(texto.substr(0, p1))};
  if (f.anio < 1 || !FechaExiste(f)) return std::nullopt;
  return f;
}

std::string RechazoDeFecha(const FechaCivil& f) {
  // Astronomical year 0 is refused before any range check.
  if (f.anio == 0) {
    return "El año \"1 AC\" no está soportado por una limitación interna.\r\n"
           "Probá con \"2 AC\" o un año posterior.\r\n" +
           std::string(kNoAceptada);
  }
  // The Julian day at noon of the date, in the calendar in force. Refusal texts fall back from the
  // ephemerides' range to their out-of-range text, then to the chart rule's.
  const Extended jd = base::DiaJulianoCalendarioVigente(f.anio, f.mes, f.dia + 0.5L);
  const auto efemerides = engine::EfemeridesInstaladas();
  if (chart::DiaJulianoPermitido(jd) && efemerides->AceptaDiaJuliano(jd)) return {};
  std::string texto = efemerides->TextoRango();
  if (texto.empty()) texto = efemerides->TextoFueraDeRango();
  if (texto.empty()) texto = chart::TextoFueraDeRangoPermitido("La fecha");
  return texto + "\r\n" + std::string(kNoAceptada);
}

base::FechaHora MoverFechaHora(const base::FechaHora& v, UnidadTiempo unidad, int pasos) {
  const std::optional<double> dia = base::CodificarFecha(v.anio, v.mes, v.dia);
  // A date that cannot be encoded is returned unchanged.
  if (!dia) return v;
  long long segundos = static_cast<long long>(std::llround(*dia)) * 86400LL + v.hora * 3600LL + v.minuto * 60LL +
                       v.segundo;
  // Dia is 86400 seconds, Hora 3600, Minuto 60, and any other unit one second.
  const long long unidadSegundos = unidad == UnidadTiempo::Dia    ? 86400
                                   : unidad == UnidadTiempo::Hora ? 3600
                                   : unidad == UnidadTiempo::Minuto ? 60
                                                                    : 1;
  segundos += unidadSegundos * pasos;
  long long dias = segundos / 86400;
  long long resto = segundos % 86400;
  // Floor division keeps the time of day positive: -1 second gives dias -1 and resto 86399, that
  // is 23:59:59 of the day before.
  if (resto < 0) {
    resto += 86400;
    --dias;
  }
  base::FechaHora r = base::DecodificarFecha(static_cast<double>(dias));
  r.hora = static_cast<int>(resto / 3600);
  r.minuto = static_cast<int>(resto % 3600 / 60);
  r.segundo = static_cast<int>(resto % 60);
  // Milliseconds stay as they were, since steps are whole seconds.
  r.milisegundo = v.milisegundo;
  return r;
}

}  // namespace caelumetra::database
