/*
 * Lays agenda events out for a timeline and computes its axis ticks. LineaTiempo makes one row per
 * key (moving kind, moving index, target kind, target index, aspect). It first collects the keys
 * in an ordered map, then numbers rows in key order, then puts each event's bar into its row and
 * sorts each row by start. MarcasTiempo picks the finest calendar unit whose tick count fits the
 * limit, walks aligned dates in local time, and converts each tick back to universal time.
 */
#include "timing/agenda_linea_tiempo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "base/fecha_hora.h"
#include "chart/tipos_vector.h"
#include "timing/agenda_textos.h"

namespace caelumetra::timing {
namespace {

// Indexed by month minus one.
const char* const kMeses[12] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};

enum class Unidad { Dia, Semana, Mes, Trimestre, Anio, Lustro, Decada };

// The first day of `f`'s month plus `meses` months.
base::FechaHora PrimeroDeMes(base::FechaHora f, int meses) {
  // Counting months from year zero turns year carry into integer division. Example: November 2024
  // plus 3 gives total 2024*12+10+3 = 24301, so year 2025, month 24301%12+1 = 2.
  const int total = f.anio * 12 + (f.mes - 1) + meses;
  base::FechaHora r;
  r.anio = total / 12;
  r.mes = total % 12 + 1;
  r.dia = 1;
  return r;
}

}  // namespace

LineaTiempoAgenda LineaTiempo(const TArrEventos& eventos, double desde, double hasta) {
  LineaTiempoAgenda l;
  l.desde = desde;
  l.hasta = hasta;
  // Planets (0) before cusps (1), each in point order, then target and aspect.
  std::map<std::tuple<int, int, int, int, int>, std::size_t> filas;
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    const TEventoAgenda& e = eventos[i];
    const auto clave = std::make_tuple(static_cast<int>(e.MovilEsCuspide), e.IndiceMovil,
                                       static_cast<int>(e.BlancoEsCuspide), e.IndiceBlanco, e.Aspecto);
    // try_emplace adds a key only once; the 0 is a placeholder that the numbering loop overwrites.
    filas.try_emplace(clave, 0);
  }
  std::size_t n = 0;
  // Map iteration is in key order, so the row index matches each row's position in l.filas.
  for (auto& [clave, indice] : filas) {
    indice = n++;
    FilaLineaTiempo f;
    f.movilCuspide = std::get<0>(clave) != 0;
    f.movil = std::get<1>(clave);
    f.blancoCuspide = std::get<2>(clave) != 0;
    f.blanco = std::get<3>(clave);
    f.aspecto = std::get<4>(clave);
    // The aspect angle is truncated to an integer for the label.
    f.etiqueta = NombrePuntoAgenda(f.movil, f.movilCuspide) + " " +
                 std::to_string(static_cast<int>(chart::AnguloVector(f.aspecto))) + "\u00b0 " +
                 NombrePuntoAgenda(f.blanco, f.blancoCuspide);
    l.filas.push_back(std::move(f));
  }
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    const TEventoAgenda& e = eventos[i];
    const auto clave = std::make_tuple(static_cast<int>(e.MovilEsCuspide), e.IndiceMovil,
                                       static_cast<int>(e.BlancoEsCuspide), e.IndiceBlanco, e.Aspecto);
    // Every key was inserted in the first pass, so at() always finds it. The bar keeps the event's
    // index i.
    l.filas[filas.at(clave)].barras.push_back({e.Inicio, e.Partil, e.Fin, MarcaRetrogrado(e), i});
  }
  for (FilaLineaTiempo& f : l.filas) {
    // stable_sort keeps bars with equal starts in their event order.
    std::stable_sort(f.barras.begin(), f.barras.end(),
                     [](const BarraLineaTiempo& a, const BarraLineaTiempo& b) { return a.inicio < b.inicio; });
  }
  return l;
}

std::vector<MarcaTiempo> MarcasTiempo(double desde, double hasta, int maximo, double desfaseHoras) {
  std::vector<MarcaTiempo> marcas;
  // Returns no marks for an empty or reversed range, a limit below 1, or non-finite ends. The
  // negated comparison also rejects NaN.
  if (!(hasta > desde) || maximo < 1 || !std::isfinite(desde) || !std::isfinite(hasta)) return marcas;
  const double dias = hasta - desde;
  // Example: a 400-day range with maximo 20 gives 400 days and 57 weeks, both too many, then 13.1
  // months, so months are chosen.
  const auto cabe = [&](double diasPorMarca) { return dias / diasPorMarca <= maximo; };
  // If even decades overflow the limit, decades are used anyway, so very long ranges can exceed
  // maximo.
  Unidad u = Unidad::Decada;
  for (const auto& [unidad, largo] : {std::pair{Unidad::Dia, 1.0}, {Unidad::Semana, 7.0}, {Unidad::Mes, 30.44},
                                      {Unidad::Trimestre, 91.3}, {Unidad::Anio, 365.25}, {Unidad::Lustro, 1826.2},
                                      {Unidad::Decada, 3652.4}}) {
    if (cabe(largo)) {
      u = unidad;
      break;
    }
  }
  const double localDesde = HoraLocalAgenda(desde, desfaseHoras), localHasta = HoraLocalAgenda(hasta, desfaseHoras);
  // The offset is read back from HoraLocalAgenda's result, so subtracting it undoes exactly what
  // that function applied.
  const double desfase = localDesde - desde;  // the offset actually applied, in days
  const auto anadir = [&](double local, std::string texto, bool mayor) {
    // Ticks are generated from aligned dates at or before the range start, so the ones outside the
    // local range are dropped here.
    if (local < localDesde || local > localHasta) return;
    marcas.push_back({local - desfase, std::move(texto), mayor});
  };
  const base::FechaHora inicio = base::DecodificarFecha(localDesde);
  if (u == Unidad::Dia || u == Unidad::Semana) {
    const double paso = u == Unidad::Dia ? 1 : 7;
    // Steps start at the local midnight on or before the range start, not at a weekday. In week
    // mode, a tick is major when it falls in a month's first seven days.
    for (double d = std::floor(localDesde); d <= localHasta; d += paso) {
      const base::FechaHora f = base::DecodificarFecha(d);
      const bool mayor = f.dia == 1 || (u == Unidad::Semana && f.dia <= 7);
      anadir(d, mayor ? std::to_string(f.dia) + " " + kMeses[f.mes - 1] : std::to_string(f.dia), mayor);
    }
    return marcas;
  }
  const int meses = u == Unidad::Mes ? 1 : u == Unidad::Trimestre ? 3 : u == Unidad::Anio ? 12
                    : u == Unidad::Lustro ? 60 : 120;
  base::FechaHora f = PrimeroDeMes(inicio, 0);
  // Year units align to multiples of 1, 5 or 10 years (2023 gives 2020 for lustros). Quarter
  // alignment maps month 5 to 5-(4%3) = 4, that is April.
  if (meses >= 12) {
    f.mes = 1;
    f.anio -= f.anio % (meses / 12);
  } else {
    f.mes -= (f.mes - 1) % meses;
  }
  // The counter bounds the walk. It also stops at the first date past the range or one
  // CodificarFecha rejects.
  for (int k = 0; k < 100000; ++k) {
    const auto v = base::CodificarFecha(f.anio, f.mes, 1);
    if (!v || *v > localHasta) break;
    const std::string anio = std::to_string(f.anio);
    if (meses >= 12) {
      anadir(*v, anio, true);
    } else {
      // January ticks carry the year and are major; other months show only their abbreviation.
      anadir(*v, f.mes == 1 ? std::string(kMeses[0]) + " " + anio : kMeses[f.mes - 1], f.mes == 1);
    }
    f = PrimeroDeMes(f, meses);
  }
  return marcas;
}

}  // namespace caelumetra::timing
