/*
 * Writes and reads the primitive values of the session files as little-endian bytes.
 * EscritorBinario appends each value to a growing string, and LectorBinario walks a string view
 * with a position and a failure flag, where every read passes through Tomar. The 80-bit extended
 * format is built and taken apart with frexp and ldexp arithmetic rather than by copying memory,
 * so the bytes do not depend on how the platform lays out long double. A string is an int32 count
 * followed by its bytes, and the reader's Cadena undoes the writer's Cadena.
 */
#include "rectification/codificacion_binaria.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace caelumetra::rectification {
namespace {

// Exponent bias of the x87 format: a field of 16383 stands for 2^0.
constexpr int kSesgo = 16383;
// An all-ones exponent field marks infinity and NaN.
constexpr int kExponenteMaximo = 0x7FFF;

void EscribirLE(std::string& destino, std::uint64_t v, int n) {
  // Appends the n low bytes of v, least significant first: v = 0x0102, n = 4 gives 02 01 00 00.
  for (int i = 0; i < n; ++i) destino.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t LeerLE(const std::uint8_t* p, int n) {
  std::uint64_t v = 0;
  // Runs from the last byte down so that p[0] ends up lowest: bytes 02 01 give 0x0102.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

std::array<std::uint8_t, 10> Empaquetar80(Extended x) {
  std::uint64_t significando = 0;
  int exponente = 0;
  // Uses signbit rather than x < 0, so −0 and a negative NaN keep the sign bit.
  const bool negativo = std::signbit(x);
  if (std::isnan(x)) {
    // Every NaN becomes the quiet NaN (integer bit and top fraction bit set); its payload is not
    // kept.
    significando = 0xC000000000000000ULL;
    exponente = kExponenteMaximo;
  } else if (std::isinf(x)) {
    significando = 0x8000000000000000ULL;
    exponente = kExponenteMaximo;
  } else if (x != 0) {
    int e = 0;
    const Extended m = std::frexp(std::fabs(x), &e);  // |x| = m × 2^e, m in [0.5, 1)
    // Worked example: x = 1 gives m = 0.5 and e = 1, so the field is 16383 and the significand is
    // 0.5 × 2^64 = 0x8000000000000000.
    exponente = e - 1 + kSesgo;
    if (exponente >= kExponenteMaximo) {
      significando = 0x8000000000000000ULL;  // beyond the format: infinity
      exponente = kExponenteMaximo;
    } else if (exponente <= 0) {
      // An x87 denormal: exponent field 0 stands for 2^(1 − bias) with no
      // integer bit.
      significando = static_cast<std::uint64_t>(std::ldexp(m, 64 + exponente - 1));
      // For a field of 0, x = m × 2^(exponente + 16382) = (m × 2^(63 + exponente)) × 2^(1 − 16383
      // − 63), which is what the shift above computes; bits below the last place are truncated by
      // the cast.
      exponente = 0;
    } else {
      // m × 2^64 is a whole number below 2^64 with its top bit set: the
      // significand with its integer bit, exactly (m has at most 64 bits).
      significando = static_cast<std::uint64_t>(std::ldexp(m, 64));
    }
  }
  // Zero-initialised, so a zero of either sign has every byte 0 except possibly the sign bit.
  std::array<std::uint8_t, 10> r{};
  for (int i = 0; i < 8; ++i) r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(significando >> (8 * i));
  // The sign sits in bit 15, above the 15-bit exponent.
  const unsigned alto = static_cast<unsigned>(exponente) | (negativo ? 0x8000u : 0u);
  r[8] = static_cast<std::uint8_t>(alto & 0xFF);
  r[9] = static_cast<std::uint8_t>(alto >> 8);
  return r;
}

Extended Desempaquetar80(const std::uint8_t* b) {
  const std::uint64_t significando = LeerLE(b, 8);
  const unsigned alto = static_cast<unsigned>(b[8]) | (static_cast<unsigned>(b[9]) << 8);
  const bool negativo = (alto & 0x8000u) != 0;
  const int exponente = static_cast<int>(alto & 0x7FFFu);
  Extended valor = 0;
  if (exponente == kExponenteMaximo) {
    // Shifting out the integer bit leaves only the fraction bits, so 0x8000000000000000 is
    // infinity while any other fraction bit gives NaN.
    valor = (significando << 1) == 0 ? std::numeric_limits<Extended>::infinity()
                                     : std::numeric_limits<Extended>::quiet_NaN();
  } else {
    // significand × 2^(e − bias − 63); a denormal counts its exponent as 1.
    const int potencia = (exponente == 0 ? 1 : exponente) - kSesgo - 63;
    // Worked example: significand 2^63 with field 16383 gives potencia = −63, which yields 1.
    valor = std::ldexp(static_cast<Extended>(significando), potencia);
  }
  // The sign is applied last, so −0 and −infinity round-trip.
  return negativo ? -valor : valor;
}

// The uint32 cast writes two's complement: −1 becomes FF FF FF FF.
void EscritorBinario::Int32(std::int32_t v) { EscribirLE(bytes_, static_cast<std::uint32_t>(v), 4); }

// bit_cast writes the IEEE bit pattern unchanged, NaN payloads included.
void EscritorBinario::Single(float v) { EscribirLE(bytes_, std::bit_cast<std::uint32_t>(v), 4); }

void EscritorBinario::Double(double v) { EscribirLE(bytes_, std::bit_cast<std::uint64_t>(v), 8); }

void EscritorBinario::Extendido(Extended v) {
  const auto b = Empaquetar80(v);
  bytes_.append(reinterpret_cast<const char*>(b.data()), b.size());
}

void EscritorBinario::Cadena(std::string_view bytes) {
  Int32(static_cast<std::int32_t>(bytes.size()));
  bytes_.append(bytes);
}

const std::uint8_t* LectorBinario::Tomar(std::size_t n) {
  // Once fallo_ is set, every later call fails even if bytes remain, and a failed call leaves pos_
  // where it was.
  if (fallo_ || n > Restantes()) {
    fallo_ = true;
    return nullptr;
  }
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes_.data() + pos_);
  pos_ += n;
  return p;
}

std::uint8_t LectorBinario::Byte() {
  const std::uint8_t* p = Tomar(1);
  return p != nullptr ? *p : 0;
}

std::int32_t LectorBinario::Int32() {
  const std::uint8_t* p = Tomar(4);
  // Reverses the writer's cast: FF FF FF FF reads as −1.
  return p != nullptr ? static_cast<std::int32_t>(static_cast<std::uint32_t>(LeerLE(p, 4))) : 0;
}

float LectorBinario::Single() {
  const std::uint8_t* p = Tomar(4);
  return p != nullptr ? std::bit_cast<float>(static_cast<std::uint32_t>(LeerLE(p, 4))) : 0.0f;
}

double LectorBinario::Double() {
  const std::uint8_t* p = Tomar(8);
  return p != nullptr ? std::bit_cast<double>(LeerLE(p, 8)) : 0.0;
}

Extended LectorBinario::Extendido() {
  const std::uint8_t* p = Tomar(10);
  return p != nullptr ? Desempaquetar80(p) : 0;
}

std::string LectorBinario::Cadena() {
  const std::int32_t n = Int32();
  // The count is checked against the bytes left before any string is built, so a corrupt count
  // cannot request a huge allocation.
  if (fallo_ || n < 0 || static_cast<std::size_t>(n) > Restantes()) {
    fallo_ = true;
    return {};
  }
  return Bytes(static_cast<std::size_t>(n));
}

std::string LectorBinario::Bytes(std::size_t n) {
  const std::uint8_t* p = Tomar(n);
  return p != nullptr ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

std::size_t LectorBinario::Cuenta(std::size_t bytesPorElemento) {
  const std::int32_t n = Int32();
  // Divides the bytes left instead of multiplying n, so the check cannot overflow. With 40 bytes
  // left and 12 per element, at most 3 are allowed and 4 fails. A size of 0 skips this bound.
  if (fallo_ || n < 0 || (bytesPorElemento > 0 && static_cast<std::size_t>(n) > Restantes() / bytesPorElemento)) {
    fallo_ = true;
    return 0;
  }
  return static_cast<std::size_t>(n);
}

}  // namespace caelumetra::rectification
