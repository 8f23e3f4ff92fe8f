#pragma once
// The primitive encodings of the rectification session files, the same on
// every platform: little-endian integers, IEEE single and double, the x87
// 80-bit extended format packed and unpacked bit by bit (so a platform whose
// long double has 64 bits writes and reads the same bytes), and strings as
// an int32 byte count followed by the bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/extended.h"

namespace caelumetra::rectification {

// Empaquetar80 — x as the ten bytes of an x87 extended: the 64-bit
// significand with its explicit integer bit (bytes 0..7, least significant
// first), then the 15-bit exponent (bias 16383) with the sign in the top
// bit (bytes 8..9). Zeros keep their sign; infinities and NaN get their
// x87 forms (a NaN is the quiet NaN). A value below the smallest normal is
// written as an x87 denormal.
std::array<std::uint8_t, 10> Empaquetar80(Extended x);
// Desempaquetar80 — the value of ten such bytes. Exponent 0 is a denormal
// (or zero); exponent 0x7FFF is an infinity when the fraction bits are
// zero, else NaN; an integer bit the format wants set but finds clear
// (an "unnormal") is read by its plain value. Where long double has fewer
// bits the value is rounded to the nearest, and one beyond its range
// becomes an infinity or zero.
Extended Desempaquetar80(const std::uint8_t* bytes);

class EscritorBinario {
 public:
  void Byte(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void Bool(bool v) { Byte(v ? 1 : 0); }
  void Int32(std::int32_t v);
  void Single(float v);
  void Double(double v);
  void Extendido(Extended v);
  // int32 count, then the bytes as they are (already in the file's code page).
  void Cadena(std::string_view bytes);
  void Bytes(std::string_view bytes) { bytes_.append(bytes); }

  const std::string& Contenido() const { return bytes_; }

 private:
  std::string bytes_;
};

// Reads from a byte buffer without ever passing its end: a read that would
// fails, the reader remembers it and every later read gives zeros. Counts
// and string lengths are checked against the bytes left before anything is
// allocated.
class LectorBinario {
 public:
  explicit LectorBinario(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t Byte();
  bool Bool() { return Byte() != 0; }
  std::int32_t Int32();
  float Single();
  double Double();
  Extended Extendido();
  // A string's bytes; a negative count or one beyond the bytes left fails.
  std::string Cadena();
  // Four raw bytes (the magic).
  std::string Bytes(std::size_t n);
  // A count of records of at least `bytesPorElemento` bytes each: negative,
  // or more than the bytes left can hold, fails (and gives 0).
  std::size_t Cuenta(std::size_t bytesPorElemento);

  bool Fallo() const { return fallo_; }
  std::size_t Restantes() const { return bytes_.size() - pos_; }

 private:
  const std::uint8_t* Tomar(std::size_t n);

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool fallo_ = false;
};

}  // namespace caelumetra::rectification
