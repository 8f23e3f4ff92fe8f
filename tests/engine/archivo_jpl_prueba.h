#pragma once
// Writer of JPL DE files for the tests: the binary little-endian layout of
// JPL's Linux files (records of 1018 doubles: header, constants, blocks),
// with the coefficients a test chooses, so that what the reader evaluates
// can be checked against what was written.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lector_jpl.h"

namespace caelumetra::pruebas {

inline constexpr int kValoresRegistro = engine::TDE431Reader::kValoresPorRegistro;
inline constexpr std::size_t kBytesRegistro = engine::TDE431Reader::kBytesPorRegistro;

// Byte offsets of the header fields in record 0.
inline constexpr std::size_t kPosInicioJPL = 2652;
inline constexpr std::size_t kPosFinJPL = 2660;
inline constexpr std::size_t kPosLongitudBloqueJPL = 2668;
inline constexpr std::size_t kPosNumeroConstantesJPL = 2676;
inline constexpr std::size_t kPosUnidadAstronomicaJPL = 2680;
inline constexpr std::size_t kPosRazonTierraLunaJPL = 2688;
inline constexpr std::size_t kPosItemsJPL = 2696;

// Item layout of DE430 and DE431 (first coefficient, N, S for items 0..12).
inline constexpr std::array<engine::UbicacionItemJPL, 13> kUbicacionesDE430 = {{{3, 14, 4},
                                                                                {171, 10, 2},
                                                                                {231, 13, 2},
                                                                                {309, 11, 1},
                                                                                {342, 8, 1},
                                                                                {366, 7, 1},
                                                                                {387, 6, 1},
                                                                                {405, 6, 1},
                                                                                {423, 6, 1},
                                                                                {441, 13, 8},
                                                                                {753, 11, 2},
                                                                                {819, 10, 4},
                                                                                {899, 10, 4}}};

struct DisenoArchivoJPL {
  double inicio = 2451536.5;  // JD of the first block's start
  double longitudBloque = 32;
  int bloques = 3;
  double unidadAstronomica = 149597870.7;   // km (DE430)
  double razonTierraLuna = 81.3005690741906;  // DE430
  std::int32_t numeroDE = 430;
  std::vector<double> constantes = {430, 2451536.5, 149597870.7};  // NCON = size
  std::array<engine::UbicacionItemJPL, 13> items = kUbicacionesDE430;
};

// Fills a block's coefficients, registro[2..1017]; the block's first and
// last Julian day are already in registro[0] and registro[1].
using CoeficientesBloque = std::function<void(int bloque, std::array<double, kValoresRegistro>& registro)>;

// The whole file: header (end = start + bloques * longitudBloque),
// constants, and the blocks.
std::string BytesArchivoJPL(const DisenoArchivoJPL& diseno, const CoeficientesBloque& coeficientes);

// Little-endian fields written over a file's bytes, to spoil a header.
void PonerDouble(std::string& bytes, std::size_t posicion, double valor);
void PonerInt32(std::string& bytes, std::size_t posicion, std::int32_t valor);
void PonerUbicacion(std::string& bytes, int item, const engine::UbicacionItemJPL& ubicacion);

// Index in a block of coefficient j of component c in sub-interval k.
int IndiceCoeficiente(const engine::UbicacionItemJPL& u, int componentes, int k, int c, int j);

}  // namespace caelumetra::pruebas
