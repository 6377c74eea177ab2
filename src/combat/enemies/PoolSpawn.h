#pragma once
// Takes an object from the pool of `key` (target NONE) at `position`, with no
// rotation. Null, asking nothing, for an empty key or while there is no pool
// manager; null with the pool manager's warning for an unknown key.
#include <string_view>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Plumeward {

Engine::SceneObject* SpawnFromPool(std::string_view key, Engine::Vec3 position);

}  // namespace Tavrin::Plumeward
