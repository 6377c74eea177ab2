#pragma once
// An orthographic camera. Screen points are pixels with y up from the bottom
// left; viewport points run 0..1 over the view.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class Camera : public Component {
 public:
  // The first enabled camera whose object is tagged "MainCamera", or null.
  static Camera* main();

  float orthographicSize = 5;  // half the visible height in world units
  Color backgroundColor = Color::Hex(0x203040);

  // Screen width over height unless set explicitly.
  float aspect() const;
  void SetAspect(float aspect) { m_aspect = aspect; }
  void ResetAspect() { m_aspect = 0; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

 private:
  float m_aspect = 0;
};

}  // namespace Tavrin::Engine
