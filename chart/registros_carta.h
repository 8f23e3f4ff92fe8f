#pragma once
// The records in which one chart travels through the whole system: bodies,
// cusps, the chart itself, vectors and the orb record. Index 0 of every body
// and cusp array exists and carries nothing; points are numbered 1..12.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "base/extended.h"
#include "engine/cuerpos.h"

namespace caelumetra::chart {

// Body order, fixed for every table, grid and file that lists bodies: the
// engine's (engine/cuerpos.h), with the Part of Fortune as point 12.
using engine::Cuerpo;
using engine::kSol;
using engine::kLuna;
using engine::kMercurio;
using engine::kVenus;
using engine::kMarte;
using engine::kJupiter;
using engine::kSaturno;
using engine::kUrano;
using engine::kNeptuno;
using engine::kPluton;
using engine::kNodo;
using engine::kFortuna;
using engine::kNumPuntos;
using engine::kTamanoArreglo;

struct RecPlaneta {
  Extended Longitud = 0;            // apparent geocentric ecliptic longitude, [0,360)
  Extended Latitud = 0;             // ecliptic latitude
  Extended Distancia = 0;           // AU; the analytical Moon in km; Pluto and node may leave 0
  Extended AscensionRecta = 0;      // degrees [0,360)
  Extended Declinacion = 0;
  Extended DistanciaMeridiana = 0;  // from the meridian bounding its quadrant, >= 0 ("MD")
  Extended DiferenciaAscensional = 0;      // sin AD = tan(phi) tan(delta) ("AD")
  Extended ProporcionMeridiana = 0;        // MD / SA * 90, 0..90 ("M.D.O.")
  Extended Semiarco = 0;                   // 90 +- AD ("SA")
  Extended Polo = 0;                       // tan pole = tan(phi) MD / SA
  Extended DiferenciaAscensionalPolo = 0;  // sin = tan(pole) tan(delta)
  Extended AscensionOblicua = 0;  // takes the place of the longitude in the ascensional frame
  Extended LongitudCopia = 0;     // the normalised longitude, written when the chart is completed
  std::uint8_t Retrogrado = 0;    // 1 when moving backward in longitude
  std::uint8_t Cuadrante = 0;     // 1..4: 1 = cusp 10 to 1, 2 = 1 to 4, 3 = 4 to 7, 4 = 7 to 10
  std::uint8_t Signo = 0;         // 1..12
  std::string LadoOblicuo;        // "AO" eastern, "DO" western
};

struct RecCasa {
  float Longitud = 0;          // degrees [0,360); a right ascension in the ascensional array
  std::uint8_t Signo = 0;      // 1..12
  std::uint8_t Regente = 0;    // first body whose domicile is the sign, 0 when none
};

using InfoPlanetas = std::vector<RecPlaneta>;
using InfoCasas = std::vector<RecCasa>;

struct TCartaData {
  // Input.
  double TiempoUniversal = 0;  // date-time value in UT
  double FechaCivil = 0;       // date as entered (date part)
  double HoraCivil = 0;        // time of day as entered (fraction)
  double TiempoEfemerides = 0; // UT + Delta T, date-time value (computed)
  double Latitud = 0;          // north positive
  double Longitud = 0;         // WEST positive
  double Zona = 0;             // hours added to UT to give civil time
  std::uint8_t HoraMediaLocal = 0;   // 1 when the zone offset is local mean time
  std::int32_t AnioAstronomico = 0;  // 0, or the true year of dates kept on the proxy year 2000 (before year 1, or a Julian-only 29 February)
  double InterruptorDeltaT = 1.0;    // 1.0 applies Delta T; anything else takes it as 0
  // Computed.
  double DeltaT = 0;                 // seconds
  double DiaJulianoEfemerides = 0;   // Julian day of the ephemeris time
  double Oblicuidad = 0;             // true obliquity
  double TiempoSideral = 0;          // Greenwich apparent sidereal time at UT, hours
  double ARMC = 0;
  double Ascendente = 0;             // copy of ecliptic cusp 1
  double MedioCielo = 0;             // copy of ecliptic cusp 10
  double LongitudSol = 0;            // true longitude (nutation, no aberration)
  double LongitudMediaSol = 0;       // L0 of the equation of time
  double EcuacionTiempo = 0;         // units of 0.4 minute of time
  double ArcoTransposicionEcliptico = 0;
  double ArcoTransposicionAscensional = 0;
  std::string Motor;               // "JPL" or "VSOP87": the ephemeris of every quantity of the chart
  std::string ArchivoEfemerides;   // the JPL file's name, empty for the analytical theories
  std::bitset<kTamanoArreglo> SinPosicion;  // bodies the ephemeris has no position for (fields 0, not to be used)
  InfoPlanetas Planetas;
  InfoCasas CasasEclipticas;      // topocentric houses
  InfoCasas CasasAscensionales;   // equal divisions of right ascension from the ARMC
};

// A chart with fewer than 13 body slots is absent everywhere, never a chart
// at 0 Aries.
inline bool CartaCalculada(const TCartaData& c) {
  return c.Planetas.size() >= static_cast<std::size_t>(kTamanoArreglo);
}

// A body of a computed chart that has a position (not outside the
// ephemeris' tables): views, vectors and searches skip the others.
inline bool TienePosicion(const TCartaData& c, int cuerpo) {
  return CartaCalculada(c) && cuerpo >= 1 && cuerpo < kTamanoArreglo && !c.SinPosicion.test(cuerpo);
}

// Aspect kinds 0..12, angle = 15 degrees x index.
inline constexpr int kNumAspectos = 13;

struct RecVector {
  std::uint8_t Tipo1 = 0;    // 0 body, 1 house cusp
  std::uint8_t Indice1 = 0;  // 1..12
  std::uint8_t Tipo2 = 0;
  std::uint8_t Indice2 = 0;
  std::uint8_t Aspecto = 0;  // 0..12
  float Desviacion = 0;      // |separation - aspect angle|, degrees
  float Fuerza = 0;          // (1 - deviation / orb) x 100, percent
  std::uint8_t Marco = 0;    // 0 ecliptic, 1 ascensional
};
using TVectores = std::vector<RecVector>;

// Orbs by aspect 0..12; an orb <= 0 switches the aspect off.
struct RecTolerancias {
  std::array<Extended, kNumAspectos> TPE{};  // planet-planet, ecliptic ("Ecliptico PP")
  std::array<Extended, kNumAspectos> TCE{};  // with house cusps, ecliptic ("Ecliptico Casas")
  std::array<Extended, kNumAspectos> TPA{};  // ascensional frame ("Asc Planetas-Casas")
};

}  // namespace caelumetra::chart
