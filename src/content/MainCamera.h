#pragma once
// The scenes' camera: orthographic, 9.6 units of half height (the portrait
// view spans x -5.4 .. 5.4, y -9.6 .. 9.6 at 1080 x 1920), at (0, 0, -10),
// tagged "MainCamera".
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Camera;
}

namespace Tavrin::Plumeward {

Engine::Camera* CreateMainCamera(Engine::Color background);

// The level's camera: the same, keeping the whole battlefield view on any
// screen (taller than 9.6 half units where the screen is narrower than 9:16),
// under a "Camera Rig" holder at the origin that carries the scene's CamShake:
// a shake moves the holder, never the camera's own placement.
Engine::Camera* CreateGameplayCamera(Engine::Color background);

}  // namespace Tavrin::Plumeward
