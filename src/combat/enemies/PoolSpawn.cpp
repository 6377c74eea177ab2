#include "combat/enemies/PoolSpawn.h"

namespace Tavrin::Plumeward {

// Placeholder until the pool manager lands on main; never committed.
Engine::SceneObject* SpawnFromPool(std::string_view, Engine::Vec3) { return nullptr; }

}  // namespace Tavrin::Plumeward
