#pragma once
// What "Calcular" does before the sweep: checks the choices, picks the
// moving points and the targets from the mode, the pair kind, the focus
// planet and the filter switches, and sets the window and the orbs.

#include <array>
#include <optional>
#include <string>

#include "chart/registros_carta.h"
#include "timing/agenda_barrido.h"
#include "timing/agenda_modos.h"
#include "timing/agenda_relaciones.h"
#include "timing/opciones_direcciones.h"

namespace caelumetra::timing {

// The spans of "Usar Rango Final", in the window's order.
enum class RangoFinal { Dia, Semana, Mes, SeisMeses, Anio, DosAnios, CincoAnios, DiezAnios };
inline constexpr int kNumRangosFinales = 8;
// "1 dia", "1 semana", "1 mes", "6 meses", "1 año", "2 años", "5 años", "10 años".
std::string LeyendaRango(RangoFinal rango);
// The end of the range: `desde` plus the span (1 or 7 days, or 1, 6, 12,
// 24, 60 or 120 calendar months; no span chosen counts as 1 month), or,
// without a span, the day after `hasta`, so that the last day counts.
// Date-time values; a month's end is kept (31 January + 1 month is 28 or
// 29 February).
double FinDeRango(double desde, std::optional<RangoFinal> rango);
double FinDeHasta(double hasta);
// The same day and time `meses` calendar months later (the month's last day
// when it has no such day).
double MesesDespues(double fecha, int meses);

// The choices of the window (or the command line).
struct EntradaAgenda {
  ModoAgenda modo = ModoAgenda::TE;
  ParesAgenda pares = ParesAgenda::PlanetaPlaneta;
  int foco = 0;  // planet 1..12; 0 = none chosen
  // The range: Desde at 00:00 and the end computed by FinDeRango or
  // FinDeHasta, date-time values (the days of the display's time).
  double desde = 0;
  double hasta = 0;
  PuntosAgenda planetas;  // CBP
  PuntosAgenda cuspides;  // CBC
  std::array<bool, 13> aspectos{};  // CBTA
  Extended orbe = 0.5L;       // the orb radio's degrees
  bool orbeAjustado = false;  // the 3' radio: DS and AS take 3' for every point
  // The event place of the transits, north positive, WEST positive.
  double latitudSuceso = 0;
  double longitudSuceso = 0;
  LatitudEnDirecciones latitudDirecciones = LatitudEnDirecciones::ConLatitud;
  // The orbs of the natal vectors that relate cusps to the focus (TA).
  chart::RecTolerancias tolerancias;
};

struct PreparacionAgenda {
  bool ok = false;
  std::string mensaje;  // why not, in Spanish
  // Directions whose range starts before the day of birth: the question to
  // ask before going on (Yes goes on), empty otherwise.
  std::string advertencia;
  SolicitudAgenda solicitud;
};

// Maximum days a direction sweep may cover once widened by 800 days on
// each side (about 32 years).
inline constexpr int kMaximoDiasDirecciones = 12000;

// PrepararAgenda — the sweep's request from the choices.
// Given:     the computed natal chart and the choices.
// Returned:  the request, or the refusal with its message: no chart, no
//            focus, an empty range, no aspect (TA: neither conjunction nor
//            opposition), no moving point or no target the switches allow,
//            missing natal cusps, a widened direction window of more than
//            12 000 days.
// Notes:  1) TE and TA sweep exactly the range. The directions sweep from
//            800 days before it (not before the day of birth) to 800 days
//            after, and keep the intervals that overlap the range.
//         2) The birth moment the directions count from is the natal civil
//            moment (after 1900), else universal time plus the zone.
//         3) In TA only cusps related to the focus planet take part; a pair
//            related by rulership or ecliptic occupation alone is compared
//            in longitude, any other by right ascension (planets against
//            cusps) or oblique ascension (planets against the focus).
PreparacionAgenda PrepararAgenda(const chart::TCartaData& natal, const EntradaAgenda& entrada);

// The birth moment of the directions (note 2 above).
NacimientoAgenda NacimientoDeAgenda(const chart::TCartaData& natal);

}  // namespace caelumetra::timing
