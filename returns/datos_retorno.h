#pragma once
// The return input record, built from the active chart before a return is
// searched, and the birth instant every return starts from.

#include <cstdint>
#include <optional>

#include "base/extended.h"
#include "chart/registros_carta.h"
#include "database/registros_datos.h"

namespace caelumetra::returns {

struct DatosRetorno {
  std::uint8_t NacimientoUTValido = 0;  // 1 when NacimientoUT is later than 1800-01-01
  double NacimientoUT = 0;              // birth instant, universal time, date-time value
  std::uint8_t LugarDado = 1;           // always 1
  double Latitud = 0;                   // natal, north positive
  double Longitud = 0;                  // natal, WEST positive
  std::uint8_t CivilDado = 0;           // 1 when NacimientoCivil is to be used
  double NacimientoCivil = 0;           // the chart's civil date plus civil time, date-time value
  double Zona = 0;                      // the chart's zone offset, hours east positive
  std::uint8_t ObjetivoSolDado = 0;     // 1 when the chart has its bodies
  Extended ObjetivoSol = 0;             // the natal Sun's apparent longitude, [0,360)
};

// The stored chart a record without a valid birth UT falls back on, with
// its birth place when the file has it.
struct PersonaRetorno {
  database::TPersona persona;
  std::optional<database::TAgeLocation> lugar;
};

// Julian day (UT) of 1800-01-01 00:00: no birth instant before it gives a
// return.
inline constexpr Extended kPrimerNacimiento = 2378496.5L;

// DatosRetornoDeCarta — the record of a chart.
// Given:     natal  the chart record (its input fields; its bodies when
//                   computed)
// Returned:  the birth UT: the chart's universal time when later than
//            1800-01-01, else its ephemeris time less Delta T when that is
//            (the flag says whether either was); the natal place, the civil
//            birth moment and zone offset, and the natal Sun's longitude
//            when the chart is computed.
DatosRetorno DatosRetornoDeCarta(const chart::TCartaData& natal);

// InstanteNacimiento — the birth instant of the returns, Julian day (UT).
// Given:     datos    the return input record
//            persona  optional: the stored chart and its birth place, for a
//                     record without a valid birth UT
// Returned:  1) the record's birth UT; but when a civil birth moment c
//               later than 1800-01-01 and an offset z (|z| >= 1e-9) are
//               given, g = c − z/24 is taken instead when it lies within
//               11 hours of the UT, or within 30 minutes of UT + 12 hours
//               (a birth time entered on the wrong half of the clock);
//            2) without a valid birth UT, the person's stored birth moment
//               less the offset every chart takes (ResolveChartOffset:
//               the birth place's zone history at that local time; with no
//               place, the record's natal place and the chart's own offset);
//            nullopt when the instant found is not later than 1800-01-01,
//            when the stored local time happened twice or never in its
//            place's zone and no offset was typed, or there is none.
std::optional<Extended> InstanteNacimiento(const DatosRetorno& datos, const PersonaRetorno* persona = nullptr);

}  // namespace caelumetra::returns
