#pragma once
// An orthographic camera looking down the z axis; its rotation is ignored.
// Screen points are pixels with y up from the bottom left of the screen;
// viewport points run 0..1 over the camera's rect. The z of a viewport or
// screen point is a distance in front of the camera, so world and viewport
// conversions are exact inverses.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Screen.h"

namespace Tavrin::Engine {

class Camera : public Component {
 public:
  // The first enabled camera (in the order they were enabled) whose object is
  // tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera, in the order they were enabled.
  static const std::vector<Camera*>& allCameras() { return s_live; }

  float orthographicSize = 5;  // half the visible height in world units
  Color backgroundColor = Color::Hex(0x203040);
  Rect rect{0, 0, 1, 1};       // part of the screen drawn into, 0..1 from the bottom left

  // Screen width over height (of the camera's rect) unless set explicitly.
  float aspect() const;
  void SetAspect(float aspect) { m_aspect = aspect; }
  void ResetAspect() { m_aspect = 0; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  // The camera's rect in screen pixels (y up from the bottom left).
  Rect pixelRect() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  float m_aspect = 0;
  static inline std::vector<Camera*> s_live;
};

}  // namespace Tavrin::Engine
