/*
 * Tests the key before looking up the pool manager, then returns whatever the manager's Spawn
 * gives, so callers must check for null.
 */
#include "combat/enemies/PoolSpawn.h"

#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {

Engine::SceneObject* SpawnFromPool(std::string_view key, Engine::Vec3 position) {
  if (key.empty()) return nullptr;
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins();
  return pools ? pools->Spawn(Cistern::PoolerTarget::NONE, key, position) : nullptr;
}

}  // namespace Tavrin::Plumeward
