/*
 * Follows scene loads while enabled and gives the canvas on its own object the main camera of that
 * moment.
 */
#include "dialogs/SetCam.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Tavrin::Panekit {

void SetCam::PointAtMainCamera(Engine::SceneObject& object) {
  if (Engine::Canvas* canvas = object.GetComponent<Engine::Canvas>()) canvas->worldCamera = Engine::Camera::main();
}

void SetCam::OnEnable() { Engine::SceneManager::Current().sceneLoaded.Add(this, &SetCam::OnSceneLoaded); }

// Names the same method as the Add in OnEnable, so disabling undoes it.
void SetCam::OnDisable() { Engine::SceneManager::Current().sceneLoaded.Remove(this, &SetCam::OnSceneLoaded); }

void SetCam::OnSceneLoaded(const Engine::Scene&, Engine::LoadSceneMode) { PointAtMainCamera(gameObject()); }

}  // namespace Tavrin::Panekit
