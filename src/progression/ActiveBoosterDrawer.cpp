/*
 * Empties the grid, takes the active controllers from the manager and instantiates one entry for
 * each. Binding an entry runs its controller's UpdateAction, so the set of active boosters can
 * change while the loop is still going.
 */
#include "progression/ActiveBoosterDrawer.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Helper.h"
#include "progression/ActiveBoosterItem.h"
#include "progression/BoosterManager.h"

namespace Tavrin::Plumeward {

void ActiveBoosterDrawer::Draw() {
  Engine::RectTransform* grid = m_gridRoot.Get();
  if (!grid) return;
  Helper::ClearChilds(&grid->transform());
  // Cleared before the manager is checked, so without a manager both the grid and this list end up
  // empty.
  m_boosterCtrs.clear();
  const BoosterManager* manager = BoosterManager::Ins();
  if (!manager || !m_itemTemplate) return;
  for (BoosterController* controller : manager->GetActiveBoosterCtrs()) m_boosterCtrs.emplace_back(controller);
  // A copy: binding an entry posts on the bus, whose listeners may draw again.
  const std::vector<Engine::Ref<BoosterController>> drawn = m_boosterCtrs;
  for (const auto& ref : drawn) {
    BoosterController* controller = ref.Get();
    // A listener called during an earlier binding may have destroyed this controller.
    if (!controller) continue;
    Engine::SceneObject* entry = m_itemTemplate.Instantiate(&grid->transform());
    if (!entry) continue;
    Helper::AssignToRoot(&grid->transform(), &entry->transform(), {}, {1, 1, 1}, false);
    if (auto* item = entry->GetComponent<ActiveBoosterItem>()) item->UpdateUI(controller);
  }
}

}  // namespace Tavrin::Plumeward
