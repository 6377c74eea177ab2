#pragma once
// Small pool tables over a probe prefab registered in the prefab library.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "pooling/ObjectPooler.h"
#include "pooling/Pooler.h"
#include "pooling/PoolersSO.h"

namespace Tavrin::Testing {

// Records what the engine told it and what it saw of its own Pooler.
struct PoolProbe : Engine::Component {
  int awakes = 0;
  int enables = 0;
  std::string keyAtAwake;
  Engine::Vec3 localAtEnable;
  void Awake() override {
    ++awakes;
    if (auto* pooler = GetComponent<Cistern::Pooler>()) keyAtAwake = pooler->id;
  }
  void OnEnable() override {
    ++enables;
    localAtEnable = transform().localPosition();
  }
};

inline constexpr const char* kProbePrefab = "PoolTestProbe";
// A name no test registers.
inline constexpr const char* kMissingPrefab = "PoolTestNeverRegistered";

// The probe prefab stands at (7, 7): a copy made on demand starts there.
inline void RegisterProbePrefab() {
  Engine::PrefabLibrary::Register(kProbePrefab, [](Engine::SceneObject& root) {
    root.AddComponent<PoolProbe>();
    root.transform().SetLocalPosition({7, 7, 0});
  });
}

inline Cistern::Pool ProbePool(std::string id, int quantity, std::string prefab = kProbePrefab) {
  Cistern::Pool pool;
  pool.poolName = id + " pool";
  pool.id = std::move(id);
  pool.poolTemplate = std::move(prefab);
  pool.startingQuantity = quantity;
  return pool;
}

inline Cistern::ObjectPooler Pooler(std::vector<Cistern::Pool> pools,
                                    Cistern::PoolerTarget target = Cistern::PoolerTarget::NONE) {
  Cistern::ObjectPooler pooler;
  pooler.id = "test";
  pooler.target = target;
  pooler.pools = std::move(pools);
  return pooler;
}

inline Cistern::PoolersSO Table(std::vector<Cistern::ObjectPooler> poolers) {
  Cistern::PoolersSO table;
  table.objectPoolers = std::move(poolers);
  return table;
}

}  // namespace Tavrin::Testing
