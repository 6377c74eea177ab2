/*
 * Fits a phone's object to the camera in one pass at each enable, reading its shape from its
 * current scale. Every check that fails returns early, so the scale is written only once all
 * values are usable.
 */
#include "camera/ResolutionFitter.h"

#include <cmath>

#include "camera/DeviceTypeChecker.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

namespace Tavrin::Plumeward {

void ResolutionFitter::OnEnable() {
  if (DeviceTypeChecker::GetDeviceType() != ENUM_Device_Type::Phone) return;
  m_cam = Engine::Camera::main();
  const Engine::Camera* cam = m_cam.Get();
  if (!cam) return;
  Engine::Transform& t = transform();
  const Engine::Vec3 scale = t.localScale();
  const float r = scale.x / scale.y;
  // A zero y makes r infinite or NaN and a zero x makes it 0; either would spoil the division w /
  // r below.
  if (!std::isfinite(r) || r == 0) {
    Engine::Log::Warning("ResolutionFitter: '", gameObject().name(), "' has a scale of ", scale.x, " x ", scale.y,
                         ", no shape to fit; left as it is");
    return;
  }
  const Engine::Vec3 camPos = cam->transform().position();
  t.SetPosition({camPos.x, camPos.y, 0});

  const Engine::Vec3 bottomLeft = cam->ViewportToWorldPoint({0, 0, 0});
  const Engine::Vec3 topRight = cam->ViewportToWorldPoint({cam->rect.width, cam->rect.height, 0});
  const float w = topRight.x * kUnitsPerWorldUnit - bottomLeft.x * kUnitsPerWorldUnit;
  const float h = topRight.y * kUnitsPerWorldUnit - bottomLeft.y * kUnitsPerWorldUnit;
  // Written negated so that NaN sides also stop here, before w / h.
  if (!(w > 0) || !(h > 0)) return;
  Engine::Vec3 fitted{w, w / r, scale.z};
  if (w / h > r) {
    // With r = 1, an area of 2000 x 1000 gives 745 x 745; at 1000 x 200 the margin does not fit,
    // so it gives 200 x 200.
    const bool roomForMargin = h * r > kMargin && h > kMargin;
    fitted = roomForMargin ? Engine::Vec3{h * r - kMargin, h - kMargin, scale.z} : Engine::Vec3{h * r, h, scale.z};
  }
  if (fitted.z == 0) fitted.z = 1;
  t.SetLocalScale(fitted);
}

}  // namespace Tavrin::Plumeward
