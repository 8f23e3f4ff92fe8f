#include "base/fecha_hora.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "base/calendario.h"

namespace caelumetra::base {
namespace {

constexpr std::int64_t kDiasHasta1899 = -25569;  // 30 Dec 1899 relative to 1 Jan 1970
constexpr std::int64_t kMsPorDia = 86400000;

// Days from 1 January 1970 of a proleptic Gregorian date, exact for any year.
std::int64_t DiasDesdeCivil(std::int64_t y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilDesdeDias(std::int64_t z, std::int32_t& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<std::int32_t>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

}  // namespace

std::optional<double> CodificarFecha(std::int32_t anio, int mes, int dia) {
  if (mes < 1 || mes > 12 || dia < 1 || dia > DiasDelMes(anio, mes)) return std::nullopt;
  return static_cast<double>(DiasDesdeCivil(anio, mes, dia) - kDiasHasta1899);
}

std::optional<double> CodificarFechaHora(const FechaHora& f) {
  const auto fecha = CodificarFecha(f.anio, f.mes, f.dia);
  if (!fecha || f.hora < 0 || f.hora > 23 || f.minuto < 0 || f.minuto > 59 || f.segundo < 0 ||
      f.segundo > 59 || f.milisegundo < 0 || f.milisegundo > 999) {
    return std::nullopt;
  }
  const double hora =
      (((f.hora * 60.0 + f.minuto) * 60.0 + f.segundo) * 1000.0 + f.milisegundo) / static_cast<double>(kMsPorDia);
  return *fecha < 0 ? *fecha - hora : *fecha + hora;
}

FechaHora DecodificarFecha(double valor) {
  FechaHora f;
  CivilDesdeDias(static_cast<std::int64_t>(std::trunc(valor)) + kDiasHasta1899, f.anio, f.mes, f.dia);
  return f;
}

FechaHora DecodificarFechaHora(double valor) {
  std::int64_t dias = static_cast<std::int64_t>(std::trunc(valor));
  std::int64_t ms = std::llround(std::fabs(valor - std::trunc(valor)) * kMsPorDia);
  if (ms >= kMsPorDia) {
    ms -= kMsPorDia;
    dias += 1;
  }
  FechaHora f;
  CivilDesdeDias(dias + kDiasHasta1899, f.anio, f.mes, f.dia);
  f.hora = static_cast<int>(ms / 3600000);
  f.minuto = static_cast<int>(ms / 60000 % 60);
  f.segundo = static_cast<int>(ms / 1000 % 60);
  f.milisegundo = static_cast<int>(ms % 1000);
  return f;
}

Extended FraccionDelDia(double valor) {
  const Extended v = valor;
  return std::fabs(v - std::trunc(v));
}

Extended DiaJulianoDeFechaHora(double valor, std::int32_t anioAstronomico) {
  const FechaHora f = DecodificarFecha(valor);
  const std::int32_t anio = anioAstronomico != 0 ? anioAstronomico + (f.anio - kAnioFechaSustituta) : f.anio;
  return DiaJulianoCalendarioVigente(anio, f.mes, f.dia + FraccionDelDia(valor));
}

ResultadoFechaHora FechaHoraDeDiaJuliano(Extended jd, std::int32_t anioAstronomico) {
  const FechaDeCalendario f = FechaDeDiaJuliano(jd);
  const std::int32_t anio = anioAstronomico != 0 ? kAnioFechaSustituta + (f.anio - anioAstronomico) : f.anio;
  const auto dia = CodificarFecha(anio, f.mes, f.dia);
  if (!dia) {
    return {std::nullopt, "El 29 de febrero de " + std::to_string(f.anio) +
                              " solo existe en el calendario juliano y la fecha-hora no lo puede representar."};
  }
  const double fraccion = static_cast<double>(f.fraccion);
  return {*dia < 0 ? *dia - fraccion : *dia + fraccion, {}};
}

InstanteUniversalCivil UniversalDeCivil(double civil, Extended zonaHoras, std::int32_t anioAstronomico) {
  const Extended jdUniversal = DiaJulianoDeFechaHora(civil, anioAstronomico) - zonaHoras / 24.0L;
  const ResultadoFechaHora universal = FechaHoraDeDiaJuliano(jdUniversal, anioAstronomico);
  if (universal.valor) return {civil, *universal.valor, anioAstronomico};
  // Only a year from 1 on can lack the day; its proxy (2000) has it.
  FechaHora f = DecodificarFechaHora(civil);
  const std::int32_t anio = f.anio;
  f.anio = kAnioFechaSustituta;
  const double civilSustituto = *CodificarFechaHora(f);
  return {civilSustituto, *FechaHoraDeDiaJuliano(jdUniversal, anio).valor, anio};
}

Extended DiaLineal(double valor) {
  const Extended v = valor;
  return std::trunc(v) + std::fabs(v - std::trunc(v));
}

double ValorDeDiaLineal(Extended lineal) {
  if (lineal >= 0) return static_cast<double>(lineal);
  const Extended f = std::floor(lineal);
  return static_cast<double>(f - (lineal - f));
}

double FechaHoraUniversalActual() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // 1 January 1970 is day 25569 of the date-time values.
  return static_cast<double>(ms) / static_cast<double>(kMsPorDia) - static_cast<double>(kDiasHasta1899);
}

double SumarHoras(Extended horas, double valor) { return ValorDeDiaLineal(DiaLineal(valor) + horas / 24.0L); }

DiferenciaDeFechas DiferenciaFechas(double a, double b) {
  if (a < b) std::swap(a, b);
  const FechaHora f2 = DecodificarFechaHora(a);  // the later
  const FechaHora f1 = DecodificarFechaHora(b);
  DiferenciaDeFechas r;
  r.anios = f2.anio - f1.anio;
  if (f2.mes < f1.mes) {
    r.meses += 12;
    r.anios -= 1;
  }
  r.meses += f2.mes - f1.mes;
  if (f2.dia < f1.dia) {
    r.dias += DiasDelMes(f1.anio, f1.mes);
    if (r.meses > 0) {
      r.meses -= 1;
    } else {
      r.anios -= 1;
      r.meses = 11;
    }
  }
  r.dias += f2.dia - f1.dia;
  return r;
}

}  // namespace caelumetra::base
