/*
 * Copies sit in one vector and are indexed per key. Indexing gives each copy its rank and a share
 * of its pool's mark, so that the copy can lower the mark itself when it is disabled, while
 * FirstFree moves the same mark forward. Erasing entries shifts positions, so DropGone rebuilds
 * the index.
 */
#include "pooling/PooledList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Tavrin::Cistern {

void PooledList::emplace_back(Pooler* copy) {
  m_entries.emplace_back(copy);
  Index(m_entries.size() - 1);
}

void PooledList::Index(size_t position) {
  Pooler* copy = m_entries[position].Get();
  if (!copy) return;
  auto found = m_pools.find(std::string_view(copy->id));
  if (found == m_pools.end()) found = m_pools.emplace(copy->id, PoolCopies{}).first;
  PoolCopies& pool = found->second;
  // The rank counts within the pool: for keys A, B, A the third copy has position 2 but rank 1.
  copy->m_rank = pool.positions.size();
  copy->m_firstFree = pool.firstFree;
  pool.positions.push_back(static_cast<uint32_t>(position));
  // A copy may come in free: listed inactive, or built so.
  *pool.firstFree = std::min(*pool.firstFree, copy->m_rank);
}

Engine::SceneObject* PooledList::FirstFree(std::string_view key) {
  const auto found = m_pools.find(key);
  if (found == m_pools.end()) return nullptr;
  PoolCopies& pool = found->second;
  size_t& first = *pool.firstFree;
  for (; first < pool.positions.size(); ++first) {
    const Pooler* pooler = m_entries[pool.positions[first]].Get();
    if (!pooler) continue;
    Engine::SceneObject& copy = pooler->gameObject();
    // One on its way out would vanish in the hands of whoever took it.
    if (!copy.activeInHierarchy() && !copy.IsBeingDestroyed()) return &copy;
  }
  return nullptr;
}

void PooledList::DropGone() {
  std::erase_if(m_entries, [](const Engine::Ref<Pooler>& entry) { return !entry; });
  // Index then gives every remaining copy a fresh mark in place of its old one.
  m_pools.clear();
  for (size_t i = 0; i < m_entries.size(); ++i) Index(i);
}

void PooledList::clear() {
  // Copies that live on must let go of the mark, so that their OnDisable no longer touches it.
  for (const auto& entry : m_entries)
    if (Pooler* copy = entry.Get()) copy->m_firstFree.reset();
  m_entries.clear();
  m_pools.clear();
}

}  // namespace Tavrin::Cistern
