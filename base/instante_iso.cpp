/*
 * Parses and prints civil instants and converts them to and from Julian days. LeerInstanteIso
 * reads a signed year of four to six digits, fixed two-digit fields and any decimal seconds. It
 * then checks each field against the calendar in force, including the ten days dropped in October
 * 1582. TextoIso prints the instant to the millisecond. InstanteDeDiaJuliano rounds a Julian day
 * to the millisecond and carries a rounded-up full day into the next date.
 */
#include "base/instante_iso.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/calendario.h"

namespace caelumetra::base {
namespace {

// Only ASCII digits pass, so from_chars never sees a sign. A field that runs past the end of the
// text fails before any digit is read.
bool LeerEnteroFijo(std::string_view t, std::size_t pos, std::size_t digitos, int& valor) {
  if (pos + digitos > t.size()) return false;
  for (std::size_t i = pos; i < pos + digitos; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return std::from_chars(t.data() + pos, t.data() + pos + digitos, valor).ec == std::errc{};
}

// Days of the month in the calendar in force (Julian leap rule before 1582).
int DiasDelMesVigente(std::int32_t anio, int mes) {
  // Years before 1582 follow the Julian rule of every fourth year, so 1500 and year 0 have 29
  // February; later years go to DiasDelMes.
  if (anio < 1582 && mes == 2) return (anio % 4 == 0) ? 29 : 28;
  return DiasDelMes(anio, mes);
}

}  // namespace

ResultadoInstante LeerInstanteIso(std::string_view texto) {
  const std::string error = "Instante no válido: \"" + std::string(texto) +
                            "\" (se espera AAAA-MM-DDTHH:MM:SS[.fff], año astronómico).";
  std::size_t pos = 0;
  int signo = 1;
  if (!texto.empty() && (texto[0] == '-' || texto[0] == '+')) {
    signo = texto[0] == '-' ? -1 : 1;
    pos = 1;
  }
  // The first '-' after the sign ends the year, which must have 4 to 6 digits: "-0043-03-15T..."
  // reads 43 and signs it to −43.
  const std::size_t guion = texto.find('-', pos);
  if (guion == std::string_view::npos || guion - pos < 4 || guion - pos > 6) return {std::nullopt, error};
  InstanteCivil r;
  int anio = 0;
  if (!LeerEnteroFijo(texto, pos, guion - pos, anio)) return {std::nullopt, error};
  r.anio = signo * anio;
  pos = guion + 1;
  if (!LeerEnteroFijo(texto, pos, 2, r.mes) || texto.size() < pos + 14 || texto[pos + 2] != '-' ||
      !LeerEnteroFijo(texto, pos + 3, 2, r.dia) || (texto[pos + 5] != 'T' && texto[pos + 5] != ' ') ||
      !LeerEnteroFijo(texto, pos + 6, 2, r.hora) || texto[pos + 8] != ':' ||
      !LeerEnteroFijo(texto, pos + 9, 2, r.minuto) || texto[pos + 11] != ':') {
    return {std::nullopt, error};
  }
  int segundos = 0;
  if (!LeerEnteroFijo(texto, pos + 12, 2, segundos)) return {std::nullopt, error};
  r.segundo = segundos;
  pos += 14;
  if (pos < texto.size()) {
    // A trailing '.' with no digits is rejected. Each following digit adds its value at a tenth of
    // the previous scale, with no limit on how many digits are read.
    if (texto[pos] != '.' || pos + 1 == texto.size()) return {std::nullopt, error};
    Extended escala = 0.1L;
    for (++pos; pos < texto.size(); ++pos) {
      if (texto[pos] < '0' || texto[pos] > '9') return {std::nullopt, error};
      r.segundo += (texto[pos] - '0') * escala;
      escala /= 10;
    }
  }
  if (r.mes < 1 || r.mes > 12 || r.dia < 1 || r.dia > DiasDelMesVigente(r.anio, r.mes) || r.hora > 23 ||
      r.minuto > 59 || r.segundo >= 60) {
    return {std::nullopt, error};
  }
  // The 5th to the 14th of October 1582 pass the month check but never existed. The message quotes
  // the date part, guion + 6 characters, from the year through the day.
  if (r.anio == 1582 && r.mes == 10 && r.dia > 4 && r.dia < 15) {
    return {std::nullopt, "La fecha " + std::string(texto.substr(0, guion + 6)) +
                              " no existe: el 4 de octubre de 1582 (juliano) siguio el 15 de octubre (gregoriano)."};
  }
  return {r, {}};
}

std::string TextoIso(const InstanteCivil& i) {
  char texto[64];
  // Seconds that round up to 60 are shown as 59.999: the instant stays on its minute.
  const long long milis = std::min(std::llround(i.segundo * 1000.0L), 59999LL);
  const int s = static_cast<int>(milis / 1000);
  const int ms = static_cast<int>(milis % 1000);
  // The sign is printed separately so the year pads to four digits: −43 prints as -0043.
  const char* signo = i.anio < 0 ? "-" : "";
  const int anio = i.anio < 0 ? -i.anio : i.anio;
  if (ms == 0) {
    std::snprintf(texto, sizeof texto, "%s%04d-%02d-%02dT%02d:%02d:%02d", signo, anio, i.mes, i.dia, i.hora, i.minuto, s);
  } else {
    std::snprintf(texto, sizeof texto, "%s%04d-%02d-%02dT%02d:%02d:%02d.%03d", signo, anio, i.mes, i.dia, i.hora,
                  i.minuto, s, ms);
  }
  return texto;
}

Extended DiaConFraccion(const InstanteCivil& i) {
  return i.dia + (i.hora + (i.minuto + i.segundo / 60.0L) / 60.0L) / 24.0L;
}

Extended DiaJulianoDeInstante(const InstanteCivil& i) {
  return DiaJulianoCalendarioVigente(i.anio, i.mes, DiaConFraccion(i));
}

InstanteCivil InstanteDeDiaJuliano(Extended jd) {
  FechaDeCalendario f = FechaDeDiaJuliano(jd);
  long long milis = std::llround(f.fraccion * 86400000.0L);
  if (milis >= 86400000LL) {
    // floor(jd + 0.5) + 0.5 is the midnight that jd falls just short of, because Julian days begin
    // at noon: 2451544.4999999999 becomes 2451545.5 at 00:00:00.
    f = FechaDeDiaJuliano(std::floor(jd + 0.5L) + 0.5L);
    milis = 0;
  }
  InstanteCivil r;
  r.anio = f.anio;
  r.mes = f.mes;
  r.dia = f.dia;
  r.hora = static_cast<int>(milis / 3600000);
  r.minuto = static_cast<int>(milis / 60000 % 60);
  r.segundo = static_cast<Extended>(milis % 60000) / 1000.0L;
  return r;
}

}  // namespace caelumetra::base
