#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace Tavrin::Engine {

Camera* Camera::main() {
  std::vector<SceneObject*> roots;
  World::Current().GetRoots(roots);
  for (SceneObject* r : roots) {
    std::vector<Camera*> cams;
    r->GetComponentsInChildren(cams);
    for (Camera* c : cams)
      if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

float Camera::aspect() const {
  if (m_aspect > 0) return m_aspect;
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 p) const {
  Vec3 c = transform().position();
  float h = orthographicSize * 2, w = h * aspect();
  return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint({s.x / pixelWidth(), s.y / pixelHeight(), s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
  Vec3 v = WorldToViewportPoint(p);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

}  // namespace Tavrin::Engine
