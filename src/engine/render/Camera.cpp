/*
 * Maps points between world, viewport and screen space for an orthographic camera, and keeps the
 * list of enabled cameras that main() searches. Screen conversions go through viewport space, so
 * the world scale is worked out only in the viewport pair, from orthographicSize and aspect().
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Tavrin::Engine {

Camera* Camera::main() {
  for (Camera* c : s_live)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::OnEnable() { s_live.push_back(this); }
void Camera::OnDisable() { std::erase(s_live, this); }

Rect Camera::pixelRect() const {
  auto sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  return {rect.x * sw, rect.y * sh, rect.width * sw, rect.height * sh};
}

float Camera::aspect() const {
  // Zero or less means no override, which is why ResetAspect() just stores 0.
  if (m_aspect > 0) return m_aspect;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform().position();
  // With size 5 and aspect 2 the view is 20 by 10 units, so viewport x 0.75 lies 5 units right of
  // the camera.
  float h = orthographicSize * 2, w = h * aspect();
  return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  Rect r = pixelRect();
  // A rect without area would divide by zero, so the view's centre stands in.
  if (r.width <= 0 || r.height <= 0) return ViewportToWorldPoint({0.5f, 0.5f, s.z});
  return ViewportToWorldPoint({(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
  Vec3 v = WorldToViewportPoint(p);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

}  // namespace Tavrin::Engine
