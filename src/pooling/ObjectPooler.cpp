/*
 * Hands out copies of prefabs by pool key, reusing inactive ones before building more. Spawn
 * resolves the key to an index, asks GetPool for a free copy and falls back to CreateNewPool;
 * starting copies and new ones are both built by AppendCopy, which records them in the caller's
 * list. The pooler itself holds only the pool definitions, so its operations are const and the
 * list passed in carries all the changing state. A copy returns to its pool simply by being
 * deactivated.
 */
#include "pooling/ObjectPooler.h"

#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"

namespace Tavrin::Cistern {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

// Null when the pool's prefab is not registered. The Pooler is in place before
// anything of the copy wakes, so its own Awake and OnEnable can read the key.
SceneObject* AppendCopy(const Pool& pool, PooledList& list, bool starting, Engine::Transform* parent) {
  const auto prefab = Engine::PrefabLibrary::Find(pool.poolTemplate);
  if (!prefab || !*prefab) return nullptr;
  // A temporary prefab wraps the registered recipe, so the steps added below run while the copy is
  // being built rather than after it has woken. The lambda captures by reference, which holds
  // because the copy is instantiated before this function returns.
  const Engine::Prefab copy(prefab->name(), [&](SceneObject& root) {
    prefab->recipe()(root);
    auto* pooler = root.GetComponent<Pooler>();
    if (!pooler) {
      pooler = root.AddComponent<Pooler>();
      pooler->id = pool.id;
    }
    // A starting copy takes the pool's key even when its prefab brought a Pooler with another id,
    // which the branch above leaves alone.
    if (starting) {
      pooler->id = pool.id;
      root.transform().SetRotationZ(0);
      root.SetActive(false);
    }
  });
  SceneObject* made = starting ? copy.Instantiate(Vec3{}, parent) : copy.Instantiate();
  list.emplace_back(made->GetComponent<Pooler>());
  return made;
}

void Place(SceneObject& object, Vec3 position, Vec3 rotation) {
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalEulerAngles(rotation);
}

}  // namespace

SceneObject* ObjectPooler::Spawn(PooledList& pooledObjects, std::string_view poolId, Vec3 position, Vec3 rotation,
                                 Engine::Transform* parent) const {
  // GetPoolIndex answers 0 both for the first pool and for an unknown key, so without this check a
  // mistyped key would hand out copies of the first pool.
  if (!IsPoolerExist(poolId)) return nullptr;
  const int index = GetPoolIndex(poolId);
  if (SceneObject* free = GetPool(pooledObjects, index)) {
    free->SetActive(true);
    Place(*free, position, rotation);
    // False keeps the local values just set: a copy placed at (1, 0, 0) ends one unit along the
    // parent's x axis, wherever the parent stands.
    if (parent) free->transform().SetParent(parent, false);
    return free;
  }
  SceneObject* made = CreateNewPool(pooledObjects, index);
  if (made) Place(*made, position, rotation);
  return made;
}

bool ObjectPooler::IsPoolerExist(std::string_view poolId) const {
  for (const Pool& pool : pools)
    if (pool.id == poolId) return true;
  return false;
}

int ObjectPooler::GetPoolIndex(std::string_view poolId) const {
  for (size_t i = 0; i < pools.size(); ++i)
    if (pools[i].id == poolId) return static_cast<int>(i);
  return 0;
}

SceneObject* ObjectPooler::GetPool(PooledList& pooledObjects, int poolIndex) const {
  // Only an empty pool list is caught here; the index itself must already be a valid position in
  // pools, as it is after Spawn's key check.
  if (pooledObjects.empty() || pools.empty()) return nullptr;
  return pooledObjects.FirstFree(pools[static_cast<size_t>(poolIndex)].id);
}

SceneObject* ObjectPooler::CreateNewPool(PooledList& pooledObjects, int poolIndex) const {
  if (pools.empty()) return nullptr;
  return AppendCopy(pools[static_cast<size_t>(poolIndex)], pooledObjects, false, nullptr);
}

SceneObject* ObjectPooler::CreateStartingCopy(PooledList& pooledObjects, int poolIndex,
                                              Engine::Transform* parent) const {
  if (pools.empty()) return nullptr;
  return AppendCopy(pools[static_cast<size_t>(poolIndex)], pooledObjects, true, parent);
}

void ObjectPooler::ClearPooledObjects(PooledList& list) { list.clear(); }

void ObjectPooler::BackToPools(const PooledList& list) {
  // By index: a copy's OnDisable may hand out or make copies of the same list.
  for (size_t i = 0; i < list.size(); ++i)
    if (Pooler* pooler = list[i].Get()) pooler->gameObject().SetActive(false);
}

std::map<std::string, std::string> ObjectPooler::GetPoolIds() const {
  std::map<std::string, std::string> ids;
  // With duplicate keys emplace keeps the first entry, the same pool a lookup by key finds. A pool
  // without a matching category gets a text that begins with the slash, such as "/Coin".
  for (const Pool& pool : pools)
    if (!pool.id.empty()) ids.emplace(pool.id, GetCategoryName(pool.category) + "/" + pool.poolName);
  return ids;
}

std::string ObjectPooler::GetCategoryName(std::string_view categoryId) const {
  for (const PoolerCategory& category : categories)
    if (category.id == categoryId) return category.name;
  return "";
}

void ObjectPooler::Validate(const Plumeward::AssetCheck& check) const {
  check.Known("target", target);
  std::vector<std::string> categoryIds;
  for (size_t i = 0; i < categories.size(); ++i) {
    const auto entry = check.Field("categories").Element(i);
    entry.NotEmpty("id", categories[i].id);
    // The id joins the list only after this check, so each entry is compared with earlier ones and
    // not with itself. The finished list then serves the pools' category references below.
    entry.Unique("id", categories[i].id, categoryIds, "category");
    categoryIds.push_back(categories[i].id);
  }
  std::vector<std::string> keys;
  for (size_t i = 0; i < pools.size(); ++i) {
    const auto& pool = pools[i];
    const auto entry = check.Field("pools").Element(i);
    entry.NotEmpty("id", pool.id);
    entry.Unique("id", pool.id, keys, "pool");
    entry.NotEmpty("poolTemplate", pool.poolTemplate);
    entry.NonNegative("startingQuantity", pool.startingQuantity);
    if (!pool.category.empty()) entry.Reference("category", pool.category, categoryIds, "category");
    keys.push_back(pool.id);
  }
}

}  // namespace Tavrin::Cistern
