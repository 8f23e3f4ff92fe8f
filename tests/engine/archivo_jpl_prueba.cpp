/*
 * Builds in-memory JPL ephemeris files for tests. Little-endian writers store doubles and 32-bit
 * integers at fixed byte positions, and PonerUbicacion stores an item's three integers.
 * BytesArchivoJPL lays out a header record, a constants record and one record per block. It writes
 * each block's start and end before the test's callback fills in the coefficients.
 */
#include "tests/engine/archivo_jpl_prueba.h"

#include <bit>
#include <cstring>

namespace caelumetra::pruebas {

void PonerDouble(std::string& bytes, std::size_t posicion, double valor) {
  std::uint64_t v = std::bit_cast<std::uint64_t>(valor);
  // The least significant byte is written first, so the layout does not depend on the host.
  // posicion + 8 must already lie inside bytes, because operator[] does not grow the string.
  for (int i = 0; i < 8; ++i, v >>= 8) bytes[posicion + i] = static_cast<char>(v & 0xFF);
}

void PonerInt32(std::string& bytes, std::size_t posicion, std::int32_t valor) {
  std::uint32_t v = std::bit_cast<std::uint32_t>(valor);
  for (int i = 0; i < 4; ++i, v >>= 8) bytes[posicion + i] = static_cast<char>(v & 0xFF);
}

void PonerUbicacion(std::string& bytes, int item, const engine::UbicacionItemJPL& u) {
  // Items 0..11 in one table, the librations after the DE number.
  const std::size_t posicion = item < 12 ? kPosItemsJPL + 12 * item : 2844;
  PonerInt32(bytes, posicion, u.primerCoeficiente);
  PonerInt32(bytes, posicion + 4, u.coeficientes);
  PonerInt32(bytes, posicion + 8, u.subintervalos);
}

int IndiceCoeficiente(const engine::UbicacionItemJPL& u, int componentes, int k, int c, int j) {
  // primerCoeficiente counts from 1. For Mercury {3, 14, 4}, the first coefficient of the first
  // component in the first sub-interval has index 2, right after the two block bounds.
  return u.primerCoeficiente - 1 + u.coeficientes * (componentes * k + c) + j;
}

std::string BytesArchivoJPL(const DisenoArchivoJPL& d, const CoeficientesBloque& coeficientes) {
  std::string bytes((2 + d.bloques) * kBytesRegistro, '\0');
  const char titulo[] = "JPL Planetary Ephemeris DE430/LE430 (archivo de prueba)";
  std::memcpy(bytes.data(), titulo, sizeof titulo - 1);
  for (std::size_t i = 0; i < d.constantes.size(); ++i) {
    // 1000 + i with its first digit dropped gives three zero-padded digits, so the names run
    // CON000, CON001, and so on, six bytes apart from byte 252.
    const std::string nombre = "CON" + std::to_string(1000 + i).substr(1);
    std::memcpy(bytes.data() + 252 + 6 * i, nombre.data(), nombre.size());
    PonerDouble(bytes, kBytesRegistro + 8 * i, d.constantes[i]);
  }
  PonerDouble(bytes, kPosInicioJPL, d.inicio);
  // With the defaults, 2451536.5 + 3 * 32 = 2451632.5.
  PonerDouble(bytes, kPosFinJPL, d.inicio + d.bloques * d.longitudBloque);
  PonerDouble(bytes, kPosLongitudBloqueJPL, d.longitudBloque);
  PonerInt32(bytes, kPosNumeroConstantesJPL, static_cast<std::int32_t>(d.constantes.size()));
  PonerDouble(bytes, kPosUnidadAstronomicaJPL, d.unidadAstronomica);
  PonerDouble(bytes, kPosRazonTierraLunaJPL, d.razonTierraLuna);
  PonerInt32(bytes, 2840, d.numeroDE);
  for (int item = 0; item < 13; ++item) PonerUbicacion(bytes, item, d.items[item]);

  std::array<double, kValoresRegistro> registro;
  for (int b = 0; b < d.bloques; ++b) {
    // Clearing each block first means the callback only sees the two bounds, and any coefficient
    // it leaves alone stays 0.
    registro.fill(0);
    registro[0] = d.inicio + b * d.longitudBloque;
    registro[1] = registro[0] + d.longitudBloque;
    coeficientes(b, registro);
    for (int i = 0; i < kValoresRegistro; ++i) PonerDouble(bytes, (2 + b) * kBytesRegistro + 8 * i, registro[i]);
  }
  return bytes;
}

}  // namespace caelumetra::pruebas
