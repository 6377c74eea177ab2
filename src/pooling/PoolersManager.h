#pragma once
// The pool manager, kept across scene loads. A request names a target and a
// pool key and gets an inactive copy of that pool, activated and placed, or a
// new copy when every copy is busy. A copy goes back to its pool by being
// deactivated: every inactive copy is free.
//
// Warm-up: the copies live in the scenes (at the scene root, or under their
// pool's starting parent), so a scene load destroys them. At creation and
// after every single-mode scene load the manager drops the entries whose
// copies are gone and tops every pool up to its starting quantity, so that
// play only activates and moves copies. Copies are built from the prefab library by the pool's
// prefab name; a pool whose prefab is not registered gets none, and each
// warm-up names such pools in one warning line.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/math/Vector.h"
#include "foundation/Singleton.h"
#include "pooling/ObjectPooler.h"
#include "pooling/PoolerItem.h"
#include "pooling/PoolersSO.h"

namespace Tavrin::Engine {
class Prefab;
}

namespace Tavrin::Cistern {

class PoolersManager : public Singleton<PoolersManager> {
 public:
  // Makes the manager over a copy of `table`, warmed, and returns the live
  // manager: an earlier one keeps its place.
  static PoolersManager* Create(const PoolersSO& table);

  bool dontDestroyOnloadPool = false;  // handed-out copies survive scene loads
  std::vector<ObjectPooler> objectPoolers;

  // A copy of the pool `poolId` of the poolers of `target`, searched in order,
  // placed as ObjectPooler::Spawn says; null, with a warning, when none can be
  // had. With dontDestroyOnloadPool, a copy at the scene root is kept across
  // loads (one under a parent goes with its parent's scene).
  Engine::SceneObject* Spawn(PoolerTarget target, std::string_view poolId, Engine::Vec3 position,
                             Engine::Vec3 rotation = {}, Engine::Transform* parent = nullptr);
  // The prefab copies of that pool are built from; the same lookups and
  // warnings as Spawn, building nothing.
  std::shared_ptr<const Engine::Prefab> GetPoolTemplate(PoolerTarget target, std::string_view poolId) const;
  // Forgets the copies of the poolers of `target` (they stay in the scene).
  void Clear(PoolerTarget target);
  void ClearAll();
  // Deactivates every copy, returning all of them to their pools.
  void RollBackAllToPools();
  // The poolers of `target`, in order.
  static std::vector<const ObjectPooler*> GetPoolers(const std::vector<ObjectPooler>& poolers, PoolerTarget target);
  // The copies of the first pooler of `target`: every pooler of one target
  // hands out and grows from this one list. Null when there is none.
  PooledList* GetPooleds(PoolerTarget target);
  const std::vector<PoolerItem>& poolerItems() const { return m_poolerItems; }

  // Drops the entries whose copies are gone and tops every pool up to its
  // starting quantity of live copies, busy or free.
  void WarmPools();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);

  std::vector<PoolerItem> m_poolerItems;  // one per pooler, in the same order
};

}  // namespace Tavrin::Cistern
