#pragma once
// Reader of one JPL Development Ephemeris file in the binary little-endian
// form JPL distributes for Linux (DE421, DE430, DE431, DE441...): records of
// 1018 doubles; record 0 the header, record 1 the constant values, records
// 2, 3... the Chebyshev blocks in time order. The reader evaluates the
// polynomials of one instant and turns the barycentric vectors into apparent
// geocentric ecliptic coordinates of date (light time, precession, the
// file's nutation; no aberration, which the selection layer adds).
//
// Errors are exceptions (std::runtime_error, texts starting "DE431: "), the
// only ones in the core: the file set probes every file before it hands
// instants to a reader, so an error here means a damaged file or a caller
// asking outside the file's range.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/extended.h"
#include "base/matriz3.h"

namespace caelumetra::engine {

// Where one item's coefficients sit in a data block.
struct UbicacionItemJPL {
  std::int32_t primerCoeficiente = 0;  // 1-based index into the block
  std::int32_t coeficientes = 0;       // per component and sub-interval (N)
  std::int32_t subintervalos = 0;      // per block (S)
};

// Items of a data block.
enum ItemJPL : int {
  kItemMercurio = 0,
  kItemVenus = 1,
  kItemBaricentroTierraLuna = 2,
  kItemMarte = 3,
  kItemJupiter = 4,
  kItemSaturno = 5,
  kItemUrano = 6,
  kItemNeptuno = 7,
  kItemPluton = 8,
  kItemLunaGeocentrica = 9,
  kItemSolJPL = 10,
  kItemNutaciones = 11,  // delta psi, delta epsilon, radians
  kItemLibraciones = 12, // not evaluated
};
inline constexpr int kItemsEvaluables = 12;

struct CabeceraJPL {
  double inicio = 0;          // Julian day (TDB) of the first block's start
  double fin = 0;             // Julian day of the last block's end
  double longitudBloque = 0;  // days
  std::int32_t numeroConstantes = 0;
  double unidadAstronomica = 0;  // km
  double razonTierraLuna = 0;    // Earth/Moon mass ratio
  std::array<UbicacionItemJPL, 13> items{};
  std::int32_t numeroDE = 0;
};

// Apparent geocentric ecliptic coordinates of date.
struct PosicionEclipticaJPL {
  Extended longitud = 0;   // degrees, [0,360)
  Extended latitud = 0;    // degrees
  Extended distancia = 0;  // AU (the Moon too)
};

// Nutation and obliquity of date as the file gives them, degrees.
struct OrientacionJPL {
  Extended nutacionLongitud = 0;
  Extended nutacionOblicuidad = 0;
  Extended oblicuidadMedia = 0;
  Extended oblicuidadVerdadera = 0;
};

class TDE431Reader {
 public:
  static constexpr int kValoresPorRegistro = 1018;
  static constexpr std::int64_t kBytesPorRegistro = kValoresPorRegistro * 8;
  static constexpr int kMaximoCoeficientes = 32;

  // Opens the file for reading and reads the header and the constants.
  // Throws std::runtime_error when the file cannot be opened or is shorter
  // than those two records.
  explicit TDE431Reader(const std::filesystem::path& archivo);

  const CabeceraJPL& Cabecera() const { return cabecera_; }
  // The values of record 1 (NCON of them, NCON clamped to 0..1018).
  const std::vector<double>& Constantes() const { return constantes_; }

  // The checks a file must pass before instants are asked of it: NCON
  // 1..1018, a positive block length, an end after the start, both within
  // 1e8 days of day 0, every item
  // triple inside a record (N <= 32, S >= 1 for an item with coefficients),
  // and a file long enough for every block the header announces.
  bool CabeceraCoherente() const;
  // Bytes of a file that holds exactly the header, the constants and every
  // block the header's span announces: what a downloaded file must measure.
  std::uintmax_t LongitudAnunciada() const {
    return static_cast<std::uintmax_t>(2 + bloquesAnunciados_) * kBytesPorRegistro;
  }
  bool TieneNutaciones() const { return cabecera_.items[kItemNutaciones].coeficientes > 0; }

  // Every block that serves an instant of [desde, hasta] inside the file's
  // span can be read and holds only finite values. False, without throwing,
  // for a damaged block: the caller then leaves those instants to the
  // analytical theories. Remembers the last interval found sound.
  bool IntervaloLegible(Extended desde, Extended hasta);

  // Item 0..11 at a Julian day (TDB): bodies in AU, equatorial ICRF;
  // nutations in radians (third component 0).
  base::Vector3 EvaluarItem(int item, Extended jd);
  // Barycentric Earth: Earth-Moon barycentre - Moon/(1 + EMRAT).
  base::Vector3 PosicionTierra(Extended jd);
  // Body in chart order minus one: 0 Sun, 1 Moon, 2 Mercury .. 9 Pluto.
  base::Vector3 PosicionBaricentrica(int cuerpo, Extended jd);
  // Geocentric, light time applied (the Moon's too), true ecliptic and
  // equinox of date, without aberration. A file without nutations turns
  // with the analytical nutation and mean obliquity, as the obliquity of
  // the instant then does.
  PosicionEclipticaJPL PosicionAparente(int cuerpo, Extended jd);

  OrientacionJPL Orientacion(Extended jd);
  Extended OblicuidadJPL(Extended jd);  // true obliquity, degrees
  Extended NutacionJPL(Extended jd);    // delta psi, degrees

 private:
  // Throws for an unreadable block or one holding a value that is not finite.
  void LeerBloque(std::int64_t bloque);
  std::int64_t BloqueDe(Extended jd) const;
  // J2000 equator -> true ecliptic of date, kept for the last instant asked.
  const base::Matriz3& MatrizEclipticaDeFecha(Extended jd);

  std::ifstream archivo_;
  std::filesystem::path ruta_;
  std::uintmax_t tamano_ = 0;
  CabeceraJPL cabecera_;
  // Blocks the header's span announces, at least 1; what the file holds
  // may be less (CabeceraCoherente tells).
  std::int64_t bloquesAnunciados_ = 1;
  std::vector<double> constantes_;
  std::array<double, kValoresPorRegistro> bloque_{};
  std::int64_t bloqueEnMemoria_ = -1;
  std::int64_t legiblesDesde_ = 0;
  std::int64_t legiblesHasta_ = -1;
  Extended jdMatriz_ = 0;
  bool hayMatriz_ = false;
  base::Matriz3 matriz_{};
};

}  // namespace caelumetra::engine
