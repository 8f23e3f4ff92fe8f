#include "base/calendario.h"

#include <cmath>

namespace caelumetra::base {
namespace {

// Meeus 7.1 with the Gregorian term B applied or not.
Extended DiaJulianoMeeus(std::int32_t anio, int mes, Extended dia, bool gregoriano) {
  Extended y = anio;
  Extended m = mes;
  if (mes <= 2) {
    y -= 1;
    m += 12;
  }
  Extended b = 0;
  if (gregoriano) {
    const Extended a = std::floor(y / 100.0L);
    b = 2 - a + std::floor(a / 4.0L);
  }
  return std::floor(365.25L * (y + 4716)) + std::floor(30.6001L * (m + 1)) + dia + b - 1524.5L;
}

}  // namespace

bool EsBisiesto(std::int32_t anio) { return anio % 4 == 0 && !(anio % 100 == 0 && anio % 400 != 0); }

int DiasDelMes(std::int32_t anio, int mes) {
  static constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mes < 1 || mes > 12) return 0;
  return kDias[mes - 1] + ((mes == 2 && EsBisiesto(anio)) ? 1 : 0);
}

Extended DiaJuliano(std::uint16_t anio, int mes, Extended dia) { return DiaJulianoMeeus(anio, mes, dia, true); }

Extended DiaJulianoConAnio(std::int32_t anio, int mes, Extended dia) { return DiaJulianoMeeus(anio, mes, dia, true); }

Extended DiaJulianoCalendarioVigente(std::int32_t anio, int mes, Extended dia) {
  const int diaEntero = static_cast<int>(std::floor(dia));
  const bool gregoriano =
      anio > 1582 || (anio == 1582 && (mes > 10 || (mes == 10 && diaEntero >= 15)));
  return DiaJulianoMeeus(anio, mes, dia, gregoriano);
}

FechaDeCalendario FechaDeDiaJuliano(Extended jd) {
  const Extended j = jd + 0.5L;
  Extended z = std::floor(j);
  const Extended f = j - z;
  if (z > 2299160) {
    const Extended alfa = std::floor((z - 1867216.25L) / 36524.25L);
    z += 1 + alfa - std::floor(alfa / 4);
  }
  const Extended a = z + 1524;
  const Extended bq = std::floor((a - 122.1L) / 365.25L);
  const Extended c = std::floor(365.25L * bq);
  const Extended e = std::floor((a - c) / 30.6001L);
  FechaDeCalendario r;
  r.dia = static_cast<int>(a - c - std::floor(30.6001L * e));
  r.mes = static_cast<int>(e <= 13 ? e - 1 : e - 13);
  r.anio = static_cast<std::int32_t>(r.mes > 2 ? bq - 4716 : bq - 4715);
  r.fraccion = f;
  return r;
}

int DiaDeLaSemana(Extended jd) {
  const auto n = static_cast<long long>(std::floor(jd + 1.5L));
  return static_cast<int>(((n % 7) + 7) % 7);
}

}  // namespace caelumetra::base
