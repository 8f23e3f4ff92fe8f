#pragma once
// Dates as the date groups enter them (day, month, year box and an era):
// whether the date exists, its "dd.mm.yyyy" text, whether the program can
// compute it, and moving a date-time by a whole unit for the spin carries.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fecha_hora.h"

namespace caelumetra::database {

struct FechaCivil {
  std::int32_t anio = 0;  // astronomical: 0 is 1 BC, -383 is 384 BC
  int mes = 0;
  int dia = 0;
};

// Day 1..31 that exists in the month; a date before year 1 is checked
// against the same month of the year 2000. The days 5 to 14 October 1582
// do not exist: the calendar in force went from Thursday 4 (Julian) to
// Friday 15 (Gregorian).
bool FechaExiste(const FechaCivil& fecha);
// Why a date does not exist ("" when it does), for the user.
std::string RechazoDeDiaInexistente(const FechaCivil& fecha);

// The astronomical year of the year box: 1 - N before Christ.
std::int32_t AnioAstronomico(int anioCaja, bool antesDeCristo);
// The year box of an astronomical year: 1 - y before Christ.
int AnioDeCaja(std::int32_t anioAstronomico);

// "dd.mm.yyyy"; "" for a date that does not exist or lies before year 1.
std::string TextoFecha(const FechaCivil& fecha);
// Trimmed, split at the first two points, each part trimmed (non-numbers 0);
// a date of year 1 or later that exists.
std::optional<FechaCivil> LeerTextoFecha(std::string_view texto);

// "" when the program can compute the date (at 12:00, in the calendar in
// force); else the Spanish refusal ending in "La fecha no fue aceptada.".
// Year 0 (1 BC) is refused: the data file cannot mark it.
std::string RechazoDeFecha(const FechaCivil& fecha);

enum class UnidadTiempo { Dia, Hora, Minuto, Segundo };
// The date-time moved by `pasos` units, the larger fields and the date
// following (23:59:59 + 1 s is 00:00:00 of the next day); milliseconds kept.
// For dates of year 1 or later.
base::FechaHora MoverFechaHora(const base::FechaHora& valor, UnidadTiempo unidad, int pasos);

}  // namespace caelumetra::database
