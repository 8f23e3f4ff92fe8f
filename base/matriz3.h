#pragma once
// 3-vectors and 3x3 rotation matrices in extended precision. Rotations are
// of the coordinate frame (the convention of the IAU and of Meeus): R1, R2,
// R3 turn the axes about x, y and z by a positive angle in radians.

#include <array>

#include "base/extended.h"

namespace caelumetra::base {

using Vector3 = std::array<Extended, 3>;
using Matriz3 = std::array<Vector3, 3>;

Matriz3 MatrizIdentidad();
Matriz3 RotacionX(Extended angulo);
Matriz3 RotacionY(Extended angulo);
Matriz3 RotacionZ(Extended angulo);
Matriz3 Producto(const Matriz3& a, const Matriz3& b);
Vector3 Aplicar(const Matriz3& m, const Vector3& v);
Vector3 ProductoVectorial(const Vector3& a, const Vector3& b);
Vector3 Normalizado(const Vector3& v);

}  // namespace caelumetra::base
