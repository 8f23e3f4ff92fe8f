/*
 * Builds frame rotations about each axis, combines them by matrix product and applies them to
 * vectors, all in Extended. Sines and cosines come from SenoCosenoExtendido.
 */
#include "base/matriz3.h"

#include <cmath>

#include "base/seno_coseno.h"

namespace caelumetra::base {

Matriz3 MatrizIdentidad() { return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }

Matriz3 RotacionX(Extended a) {
  const SenoCosenoExt sc = SenoCosenoExtendido(a);
  const Extended c = sc.coseno, s = sc.seno;
  return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}

Matriz3 RotacionY(Extended a) {
  const SenoCosenoExt sc = SenoCosenoExtendido(a);
  const Extended c = sc.coseno, s = sc.seno;
  return {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
}

Matriz3 RotacionZ(Extended a) {
  const SenoCosenoExt sc = SenoCosenoExtendido(a);
  const Extended c = sc.coseno, s = sc.seno;
  // With the sine above the diagonal the axes turn, not the vector: at 90° the vector (1, 0, 0)
  // becomes (0, −1, 0).
  return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

// r[i][j] is row i of a times column j of b, so applying Producto(a, b) to v equals applying b
// first and then a.
Matriz3 Producto(const Matriz3& a, const Matriz3& b) {
  Matriz3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}

Vector3 Aplicar(const Matriz3& m, const Vector3& v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Vector3 ProductoVectorial(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector3 Normalizado(const Vector3& v) {
  const Extended n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector is returned unchanged rather than divided by zero.
  if (n == 0) return v;
  return {v[0] / n, v[1] / n, v[2] / n};
}

}  // namespace caelumetra::base
