#include "base/seno_coseno.h"

namespace caelumetra::base {

const TablaSenoCoseno& TablaPiSobre128() {
  // j pi/128 = j kAlto + b, j kAlto exact (35 bits) and b = j (kMedio +
  // kBajo) below 4e-9: sin(a + b) = sin a (1 - b^2/2) + cos a b, the next
  // terms below 1e-26.
  static const TablaSenoCoseno tabla = [] {
    constexpr Extended kAlto = 0.02454369259066879749298095703125L;
    constexpr Extended kResto = 1.5501462093114870555154993780888617038726806640625e-11L +
                                8.9393573845466122501901768893891207585744e-20L;
    TablaSenoCoseno t{};
    for (int j = 0; j < 256; ++j) {
      const Extended a = j * kAlto;
      const Extended b = j * kResto;
      const Extended cosB = 1 - b * b / 2;
      t.seno[j] = std::sin(a) * cosB + std::cos(a) * b;
      t.coseno[j] = std::cos(a) * cosB - std::sin(a) * b;
    }
    return t;
  }();
  return tabla;
}

}  // namespace caelumetra::base
