#pragma once
// A 2D affine map (x, y) -> (a x + c y + tx, b x + d y + ty): how a UI rect's
// local points land on the screen through its parents' positions, rotations
// and scales.
#include <cmath>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {

struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate, then rotate counterclockwise by `degrees`, then scale: T * R * S.
  static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this after `inner`: (this * inner)(p) = this(inner(p)).
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float Determinant() const { return a * d - b * c; }
  // False (and `out` untouched) when the map squashes everything onto a line.
  bool Inverse(Affine2D& out) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
};

}  // namespace Tavrin::Engine
