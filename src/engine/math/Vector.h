/*
 * Provides small float structs whose operators work component by component, most of them returning
 * new values that can be chained or used in constant expressions. Vec2 converts implicitly to Vec3
 * with z at 0, while going back takes an explicit XY. Distance is built on subtraction and Length.
 */
#pragma once
// Plain value types for positions, directions and colours. 32-bit floats, as a
// phone GPU and the physics engine use them.
#include <cmath>

namespace Tavrin::Engine {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact, with no tolerance: results that differ by rounding are unequal, and a NaN component
  // makes a vector unequal to itself.
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root; compare it with a squared limit, such as 25 for a length of 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // Zero for vectors too short to have a direction.
  Vec2 Normalized() const {
    float len = Length();
    // {3, 4} has length 5 and gives {0.6, 0.8}; {0, 0} fails the test, so nothing is divided by
    // zero. A NaN length fails it too and gives zero.
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
  }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as 2D code mixes both

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float len = Length();
    return len > 1e-5f ? Vec3{x / len, y / len, z / len} : Vec3{};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 One() { return {1, 1, 1}; }

  // Authored data spells a position as {"x":..,"y":..,"z":..}; an absent axis keeps its value.
  template <class V>
  void Visit(V& v) {
    // The members go out by reference, so the same three calls serve the JSON writer and the
    // reader.
    v("x", x);
    v("y", y);
    v("z", z);
  }
};

struct Color {
  // Opaque white unless set.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB and an alpha in 0..1.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xFF8000 gives r 255/255 = 1, g 128/255, about 0.502, and b 0. Bits above the low 24 are
    // masked off; alpha passes through unclamped.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
};

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
inline constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

}  // namespace Tavrin::Engine
