/*
 * Chooses a drop by weight and spawns it from its pool. UpdateSpawnRates copies the table's
 * weights, GetCollectableItemIndex walks that copy, and SpawnCollectable uses the result as a row
 * of the table itself, so the copy must keep the table's order.
 */
#include "progression/CollectableManager.h"

#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "pooling/PoolersManager.h"
#include "progression/Collectable.h"

namespace Tavrin::Plumeward {

void CollectableManager::UpdateSpawnRates() {
  // Returns before the clear, so weights read earlier stay in place when the table is missing or
  // empty.
  if (!m_dataSO || m_dataSO->collectableItems.empty()) return;
  m_spawnRates.clear();
  for (const CollectableItem& item : m_dataSO->collectableItems) m_spawnRates.push_back(item.spawnRate);
}

int CollectableManager::GetCollectableItemIndex() const {
  if (m_spawnRates.empty()) return 0;
  float total = 0;
  for (float rate : m_spawnRates) total += rate;
  const float r = Engine::Random::Range(0.0f, total);
  float start = 0;
  for (size_t i = 0; i < m_spawnRates.size(); ++i) {
    const float end = start + m_spawnRates[i];
    // Weights 0.5, 0.25 and 0.25 give the spans [0, 0.5), [0.5, 0.75) and [0.75, 1), so r = 0.6
    // picks row 1. A weight of 0 has an empty span and is passed over.
    if (start <= r && r < end) return static_cast<int>(i);
    start = end;
  }
  return 0;
}

void CollectableManager::SpawnCollectable(Engine::Vec3 spawnPoint, int bonusMultier) {
  if (!m_dataSO || m_dataSO->collectableItems.empty()) return;
  auto* pools = Cistern::PoolersManager::Ins();
  if (!pools) return;
  const size_t row = static_cast<size_t>(GetCollectableItemIndex());
  // The index comes from the copied weights, so it is checked against the table's present size.
  if (row >= m_dataSO->collectableItems.size()) return;
  Engine::SceneObject* drop =
      pools->Spawn(Cistern::PoolerTarget::NONE, m_dataSO->collectableItems[row].poolKey, spawnPoint);
  if (!drop) return;
  if (auto* collectable = drop->GetComponent<Collectable>()) collectable->Init(bonusMultier);
}

}  // namespace Tavrin::Plumeward
