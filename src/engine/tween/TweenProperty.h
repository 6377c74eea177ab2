#pragma once
// What a tween animates, without allocation: a target held by handle, and a
// getter/setter pair over a value of up to four floats (float, Vec2, Vec3, Color).
// Components and scene objects are targets themselves; a transform is reached
// through its scene object, so it dies with it.
#include <array>
#include <concepts>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

using TweenFloats = std::array<float, 4>;

template <class V>
struct TweenValue;

template <>
struct TweenValue<float> {
  static TweenFloats Pack(float v) { return {v, 0, 0, 0}; }
  static float Unpack(const TweenFloats& f) { return f[0]; }
};
template <>
struct TweenValue<Vec2> {
  static TweenFloats Pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
  static Vec2 Unpack(const TweenFloats& f) { return {f[0], f[1]}; }
};
template <>
struct TweenValue<Vec3> {
  static TweenFloats Pack(Vec3 v) { return {v.x, v.y, v.z, 0}; }
  static Vec3 Unpack(const TweenFloats& f) { return {f[0], f[1], f[2]}; }
};
template <>
struct TweenValue<Color> {
  static TweenFloats Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
  static Color Unpack(const TweenFloats& f) { return {f[0], f[1], f[2], f[3]}; }
};

enum class TweenTargetKind : uint8_t { None, SceneObject, Component };

struct TweenTarget {
  ObjectId id;
  TweenTargetKind kind = TweenTargetKind::None;
};

template <class T>
struct TweenTargetOf;

template <class T>
requires std::derived_from<T, Component>
struct TweenTargetOf<T> {
  static TweenTarget Of(const T& t) { return {t.Id(), TweenTargetKind::Component}; }
  static T& From(Object& o) { return static_cast<T&>(o); }
};
template <>
struct TweenTargetOf<SceneObject> {
  static TweenTarget Of(const SceneObject& o) { return {o.Id(), TweenTargetKind::SceneObject}; }
  static SceneObject& From(Object& o) { return static_cast<SceneObject&>(o); }
};
template <>
struct TweenTargetOf<Transform> {
  static TweenTarget Of(const Transform& t) { return {t.gameObject().Id(), TweenTargetKind::SceneObject}; }
  static Transform& From(Object& o) { return static_cast<SceneObject&>(o).transform(); }
};

template <class T>
concept TweenTargetType = requires(const T& t) {
  TweenTargetOf<T>::Of(t);
};

// Function pointers are kept as void(*)() and cast back by the thunks that know
// their real type (the one function pointer type every other converts through).
using RawFunction = void (*)();

struct TweenProperty {
  void (*read)(const TweenProperty&, Object&, TweenFloats&) = nullptr;
  void (*write)(const TweenProperty&, Object&, const TweenFloats&) = nullptr;
  RawFunction get = nullptr;
  RawFunction set = nullptr;
};

template <TweenTargetType T, class V>
TweenProperty MakeTweenProperty(V (*get)(const T&), void (*set)(T&, V)) {
  using Get = V (*)(const T&);
  using Set = void (*)(T&, V);
  TweenProperty p;
  p.get = reinterpret_cast<RawFunction>(get);
  p.set = reinterpret_cast<RawFunction>(set);
  p.read = [](const TweenProperty& self, Object& o, TweenFloats& out) {
    out = TweenValue<V>::Pack(reinterpret_cast<Get>(self.get)(TweenTargetOf<T>::From(o)));
  };
  p.write = [](const TweenProperty& self, Object& o, const TweenFloats& in) {
    reinterpret_cast<Set>(self.set)(TweenTargetOf<T>::From(o), TweenValue<V>::Unpack(in));
  };
  return p;
}

}  // namespace Tavrin::Engine
