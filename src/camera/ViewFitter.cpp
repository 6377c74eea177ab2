/*
 * Sizes an orthographic camera from Awake and again each frame, through the same Fit.
 */
#include "camera/ViewFitter.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tavrin::Plumeward {

void ViewFitter::Awake() {
  m_cam = GetComponent<Engine::Camera>();
  Fit();
}

void ViewFitter::Update() { Fit(); }

void ViewFitter::Fit() {
  Engine::Camera* cam = m_cam.Get();
  if (!cam || Engine::Screen::width() <= 0 || Engine::Screen::height() <= 0) return;
  // orthographicSize is half the visible height: at 9:21 the default view needs 10.8 / 0.4286 =
  // 25.2 units of height, so 12.6.
  cam->orthographicSize = std::max(viewSize.y, viewSize.x / cam->aspect()) * 0.5f;
}

}  // namespace Tavrin::Plumeward
