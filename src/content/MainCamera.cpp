#include "content/MainCamera.h"

#include "camera/CamShake.h"
#include "camera/ViewFitter.h"
#include "content/BattlefieldArt.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Tavrin::Plumeward {

Engine::Camera* CreateMainCamera(Engine::Color background) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Main Camera");
  o->SetTag("MainCamera");
  o->transform().SetLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<Engine::Camera>();
  cam->orthographicSize = 9.6f;
  cam->backgroundColor = background;
  return cam;
}

Engine::Camera* CreateGameplayCamera(Engine::Color background) {
  Engine::SceneObject* rig = Engine::SceneObject::Create("Camera Rig");
  rig->SetActive(false);  // so the shake's enable takes the rest position set here
  auto* shake = rig->AddComponent<CamShake>();
  shake->camTransform = rig;
  Engine::Camera* cam = CreateMainCamera(background);
  cam->transform().SetParent(&rig->transform(), false);
  // The left column of battle units reaches past the design view's edge
  // (to x -5.71 with the widest gun), so the level frames a little wider.
  constexpr float kFramedHalfWidth = 5.75f;
  cam->gameObject().AddComponent<ViewFitter>()->viewSize = {2 * kFramedHalfWidth, 2 * Battlefield::kViewHalfHeight};
  rig->SetActive(true);
  return cam;
}

}  // namespace Tavrin::Plumeward
