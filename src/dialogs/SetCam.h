#pragma once
// Keeps a kept canvas pointed at the main camera: each scene brings its own
// camera, so after every scene load the canvas is pointed at the new one.
#include "engine/core/SceneManager.h"
#include "foundation/Singleton.h"

namespace Tavrin::Panekit {

class SetCam : public Singleton<SetCam> {
 public:
  // Points the canvas on `object` (if any) at the current main camera (none
  // when there is no main camera).
  static void PointAtMainCamera(Engine::SceneObject& object);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);
};

}  // namespace Tavrin::Panekit
