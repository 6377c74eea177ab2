#pragma once
// A pooler record: the pools of one target, each a key, the prefab its copies are
// built from and how many copies are made at start; and the operations on the
// copies of its pools, which live in a list the pool manager keeps.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "engine/math/Vector.h"
#include "pooling/PoolerItem.h"
#include "pooling/PoolerTarget.h"

namespace Tavrin::Engine {
class SceneObject;
class Transform;
}  // namespace Tavrin::Engine

namespace Tavrin::Cistern {

struct PoolerCategory {
  std::string name;
  std::string id;

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("id", id);
  }
};

struct Pool {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 4> kOptionalKeys{{"poolName", "startingParent", "startingQuantity", "category"}};
  std::string poolName;        // display name
  std::string id;              // the pool key requests use
  std::string poolTemplate;    // name of the prefab its copies are built from
  std::string startingParent;  // name of the scene object the starting copies go under; "" for the scene root
  int startingQuantity = 10;
  std::string category;  // id of one of the pooler's categories; "" for none

  template <class V>
  void Visit(V& v) {
    v("poolName", poolName);
    v("id", id);
    v("poolTemplate", poolTemplate);
    v("startingParent", startingParent);
    v("startingQuantity", startingQuantity);
    v("category", category);
  }
};

class ObjectPooler {
 public:
  std::string id;
  PoolerTarget target = PoolerTarget::NONE;
  std::vector<PoolerCategory> categories;
  std::vector<Pool> pools;

  // A free copy of the pool `poolId` (the first inactive one in the list),
  // activated before it is placed: its enable-time code runs where it lay. It
  // takes `position` and `rotation` (degrees) as LOCAL values under its current
  // parent, then moves under `parent`, when given, keeping them. With no free
  // copy, a new one is built (active when its prefab is), placed the same way
  // but left at the scene root. Null, silently, when no pool has that key or
  // its prefab is not registered.
  Engine::SceneObject* Spawn(PooledList& pooledObjects, std::string_view poolId, Engine::Vec3 position,
                             Engine::Vec3 rotation, Engine::Transform* parent) const;
  bool IsPoolerExist(std::string_view poolId) const;
  // The first pool with that key; 0 when there is none.
  int GetPoolIndex(std::string_view poolId) const;
  // The first inactive copy of that pool in the list; destroyed copies, and
  // copies on their way out, are skipped.
  Engine::SceneObject* GetPool(PooledList& pooledObjects, int poolIndex) const;
  // One more copy of that pool, at its prefab's own placement at the scene
  // root, appended to the list. A copy whose prefab carries a Pooler keeps its
  // id. Null when the prefab is not registered.
  Engine::SceneObject* CreateNewPool(PooledList& pooledObjects, int poolIndex) const;
  // A starting copy: built inactive, so nothing of it runs before it is first
  // handed out, at the origin under `parent` (the scene root when null), its
  // Pooler id always the pool's. Appended to the list.
  Engine::SceneObject* CreateStartingCopy(PooledList& pooledObjects, int poolIndex, Engine::Transform* parent) const;
  // The copies stay in the scene but are no longer handed out.
  static void ClearPooledObjects(PooledList& list);
  // Deactivates every copy of the list that still exists.
  static void BackToPools(const PooledList& list);
  // Pool key -> "<category name>/<pool name>", for every pool with a key.
  std::map<std::string, std::string> GetPoolIds() const;
  // "" when no category has that id.
  std::string GetCategoryName(std::string_view categoryId) const;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("target", target);
    v("categories", categories);
    v("pools", pools);
  }
  // Pool keys must be unique within the pooler: a lookup takes the first match.
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin::Cistern
