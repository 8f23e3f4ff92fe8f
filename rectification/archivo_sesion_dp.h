#pragma once
// The bytes of a rectification session file (".rdp", version 2), and the
// version files beside it. Layout, every number little-endian (see
// codificacion_binaria.h for the primitives):
//   "RDP1", int32 2, byte state, string person, chart block, byte key,
//   extended custom factor, int32 house-system code, extended global orb,
//   int32 option bits, int32 E + E events, int32 M + M midpoints
//   (3 × int32), int32 C + C candidates, int32 G + G groups.
// Chart block: 7 doubles (UT, civil date, civil time, ephemeris time,
//   latitude, longitude, zone), byte local-mean-time flag, int32
//   astronomical year, 13 doubles (ΔT switch, ΔT, Julian day, obliquity,
//   sidereal time, ARMC, Ascendant, Midheaven, Sun longitude, Sun mean
//   longitude, equation of time, both transposition arcs), then int32 +
//   body blocks (13 extended, bool retrograde, byte quadrant, byte sign,
//   string side), int32 + ecliptic cusp blocks and int32 + ascensional cusp
//   blocks (single longitude, byte sign, byte reserved, byte ruler).
// Event: int32 id, string name, double date, extended orb, bool locked.
// Candidate: byte, int32 (significator), byte, int32 (promissor), byte
//   aspect, byte converse, extended deviation, extended dARMC, double time,
//   int32 event, bool selected, bool disabled, int32 group.
// Group: int32 id, int32 + candidates, double mean time, extended mean
//   dARMC, extended dispersion, int32 distinct events, int32 quality.
// Text is Windows-1252 in the file, UTF-8 in the session.

#include <string>
#include <string_view>

#include "rectification/sesion_dp.h"

namespace caelumetra::rectification {

inline constexpr std::string_view kMagicSesionDP = "RDP1";
inline constexpr std::int32_t kVersionSesionDP = 2;

struct BytesSesionDP {
  bool ok = false;
  std::string bytes;
  std::string mensaje;  // Spanish: a text Windows-1252 cannot hold
};

// The file's bytes for a session.
BytesSesionDP BytesDeSesion(const TRectifDPSesion& sesion);

// SesionDeBytes — reads a whole file's bytes into `destino` (its path is
// not touched): every field in layout order into a new session, which
// replaces `destino` only when everything was read.
// Returned:  !ok with the Spanish reason for a wrong magic, an old or
//            unknown version, a file that ends early, a count or string
//            length beyond the bytes left, or a value no session can hold
//            (a date that is not one, a deviation or dARMC that is not a
//            number, a key beyond 3); `destino` is then unchanged. Bytes
//            after the last group are ignored. Option bits above 5 are
//            dropped.
ResultadoSesionDP SesionDeBytes(std::string_view bytes, TRectifDPSesion& destino);

}  // namespace caelumetra::rectification
