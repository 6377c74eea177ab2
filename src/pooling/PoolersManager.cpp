/*
 * Keeps one list of copies per configured pooler, fills the lists at start and after single-mode
 * scene loads, and serves requests from them. Awake builds m_poolerItems from objectPoolers, and
 * WarmPools pairs the two by index, so their order must stay the same. Spawn tries the poolers of
 * a target in turn until one yields a copy. The clearing and roll-back calls hand the lists to
 * static helpers of ObjectPooler.
 */
#include "pooling/PoolersManager.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Tavrin::Cistern {
namespace {

using Engine::Log;
using Engine::SceneObject;

// Tests the object before its children, so a parent wins over a descendant of the same name.
SceneObject* FindNamed(SceneObject& object, std::string_view name) {
  if (object.name() == name) return &object;
  for (Engine::Transform* child : object.transform().children())
    if (SceneObject* found = FindNamed(child->gameObject(), name)) return found;
  return nullptr;
}

// The first object of that name, roots first, depth first below each.
Engine::Transform* FindParent(std::string_view name) {
  std::vector<SceneObject*> roots;
  Engine::World::Current().GetRoots(roots);
  for (SceneObject* root : roots)
    if (SceneObject* found = FindNamed(*root, name)) return &found->transform();
  return nullptr;
}

void WarnNoPooler(PoolerTarget target) {
  Log::Warning("Pooler for ", Engine::EnumName(target), " is Null.Please add it to Pooler Manager!.");
}

void WarnNoKey(PoolerTarget target) { Log::Warning("Pool key does not exist in pooler for ", Engine::EnumName(target)); }

}  // namespace

PoolersManager* PoolersManager::Create(const PoolersSO& table) {
  // Built from a recipe, so that Awake finds the table in place.
  Engine::Prefab("PoolersManager", [&table](SceneObject& root) {
    auto* made = root.AddComponent<PoolersManager>();
    made->dontDestroyOnloadPool = table.dontDestroyOnloadPool;
    made->objectPoolers = table.objectPoolers;
  }).Instantiate();
  return Ins();
}

void PoolersManager::Awake() {
  MakeSingleton(true);
  // A second manager stops here with no items, so it makes no copies of its own.
  if (Ins() != this) return;
  m_poolerItems.clear();
  for (const ObjectPooler& pooler : objectPoolers) m_poolerItems.push_back({pooler.target, {}});
  WarmPools();
}

void PoolersManager::OnEnable() { Engine::SceneManager::Current().sceneLoaded.Add(this, &PoolersManager::OnSceneLoaded); }

void PoolersManager::OnDisable() {
  Engine::SceneManager::Current().sceneLoaded.Remove(this, &PoolersManager::OnSceneLoaded);
}

void PoolersManager::OnSceneLoaded(const Engine::Scene&, Engine::LoadSceneMode mode) {
  // A scene added beside the others destroys no copy.
  if (Ins() == this && mode == Engine::LoadSceneMode::Single) WarmPools();
}

void PoolersManager::WarmPools() {
  std::string unbuilt;
  // objectPoolers is public and may change after Awake built the items; the smaller size keeps
  // both subscripts in range.
  const size_t count = std::min(m_poolerItems.size(), objectPoolers.size());
  for (size_t p = 0; p < count; ++p) {
    PooledList& list = m_poolerItems[p].pooledObjects;
    // This must precede the count below, which dereferences every entry without a check.
    list.DropGone();
    const ObjectPooler& pooler = objectPoolers[p];
    for (size_t i = 0; i < pooler.pools.size(); ++i) {
      const Pool& pool = pooler.pools[i];
      // Counts busy and free copies alike. With a starting quantity of 5 and 3 live copies, the
      // loop below makes 2; with 5 or more live, the pool is skipped before any prefab or parent
      // lookup.
      const auto live = std::count_if(list.begin(), list.end(),
                                      [&pool](const Engine::Ref<Pooler>& entry) { return entry->id == pool.id; });
      if (live >= pool.startingQuantity) continue;
      if (!Engine::PrefabLibrary::Find(pool.poolTemplate)) {
        // Gathered over all poolers, so the warning after the loops is a single line such as "a
        // (x), b (y)".
        unbuilt += (unbuilt.empty() ? "" : ", ") + pool.id + " (" + pool.poolTemplate + ")";
        continue;
      }
      // Looked up once per pool that needs copies, since the search may walk the whole scene. Null
      // is passed on when no parent is named or none is found.
      Engine::Transform* parent = nullptr;
      if (!pool.startingParent.empty()) {
        parent = FindParent(pool.startingParent);
        if (!parent)
          Log::Warning("PoolersManager: no scene object named '", pool.startingParent, "' to hold the copies of pool ",
                       pool.id, "; they go to the scene root");
      }
      for (auto made = live; made < pool.startingQuantity; ++made)
        pooler.CreateStartingCopy(list, static_cast<int>(i), parent);
    }
  }
  if (!unbuilt.empty()) Log::Warning("PoolersManager: no prefab registered, so no copies, for the pools ", unbuilt);
}

Engine::SceneObject* PoolersManager::Spawn(PoolerTarget target, std::string_view poolId, Engine::Vec3 position,
                                           Engine::Vec3 rotation, Engine::Transform* parent) {
  bool anyPooler = false;
  for (const ObjectPooler& pooler : objectPoolers) {
    if (pooler.target != target) continue;
    anyPooler = true;
    PooledList* list = GetPooleds(pooler.target);
    if (!list) continue;
    SceneObject* copy = pooler.Spawn(*list, poolId, position, rotation, parent);
    // A pooler that yields nothing does not end the search; a later one of the same target may
    // have the key.
    if (!copy) continue;
    if (dontDestroyOnloadPool && !copy->transform().parent()) Engine::DontDestroyOnLoad(copy);
    return copy;
  }
  // With no pooler for the target both warnings are logged, this one first; with one, only the key
  // warning is.
  if (!anyPooler) WarnNoPooler(target);
  WarnNoKey(target);
  return nullptr;
}

std::shared_ptr<const Engine::Prefab> PoolersManager::GetPoolTemplate(PoolerTarget target,
                                                                     std::string_view poolId) const {
  const std::vector<const ObjectPooler*> poolers = GetPoolers(objectPoolers, target);
  if (poolers.empty()) WarnNoPooler(target);
  for (const ObjectPooler* pooler : poolers) {
    // The key is tested before its index is used, because the cast to size_t would turn a negative
    // index into a huge subscript.
    if (!pooler->IsPoolerExist(poolId)) continue;
    const Pool& pool = pooler->pools[static_cast<size_t>(pooler->GetPoolIndex(poolId))];
    // An unregistered prefab does not end the search either: the next pooler is tried, and the key
    // warning comes only after the last.
    if (auto prefab = Engine::PrefabLibrary::Find(pool.poolTemplate)) return prefab;
  }
  WarnNoKey(target);
  return nullptr;
}

void PoolersManager::Clear(PoolerTarget target) {
  // Covers every item of the target, whereas GetPooleds stops at the first.
  for (PoolerItem& item : m_poolerItems)
    if (item.target == target) ObjectPooler::ClearPooledObjects(item.pooledObjects);
}

void PoolersManager::ClearAll() {
  for (PoolerItem& item : m_poolerItems) ObjectPooler::ClearPooledObjects(item.pooledObjects);
}

void PoolersManager::RollBackAllToPools() {
  // By index: a copy's OnDisable may hand out or make copies.
  for (size_t i = 0; i < m_poolerItems.size(); ++i) ObjectPooler::BackToPools(m_poolerItems[i].pooledObjects);
}

// The result points into `poolers`, so it must not outlive that vector or be used after the vector
// is resized.
std::vector<const ObjectPooler*> PoolersManager::GetPoolers(const std::vector<ObjectPooler>& poolers,
                                                            PoolerTarget target) {
  std::vector<const ObjectPooler*> found;
  for (const ObjectPooler& pooler : poolers)
    if (pooler.target == target) found.push_back(&pooler);
  return found;
}

// The pointer leads into m_poolerItems and is good only until that vector is rebuilt, as Awake
// does.
PooledList* PoolersManager::GetPooleds(PoolerTarget target) {
  for (PoolerItem& item : m_poolerItems)
    if (item.target == target) return &item.pooledObjects;
  return nullptr;
}

}  // namespace Tavrin::Cistern
