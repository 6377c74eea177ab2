#include "content/MainCamera.h"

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

}  // namespace Tavrin::Plumeward
