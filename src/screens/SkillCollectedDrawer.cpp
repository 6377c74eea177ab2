/*
 * Rebuilds the HUD's skill buttons by emptying the grid and making one template copy per entry of
 * the skill manager, each told its kind through Init.
 */
#include "screens/SkillCollectedDrawer.h"

#include "engine/ui/RectTransform.h"
#include "foundation/Helper.h"
#include "progression/SkillCollectedManager.h"
#include "screens/SkillCollectedItemUI.h"

namespace Tavrin::Plumeward {

void SkillCollectedDrawer::Draw() {
  const SkillCollectedManager* skills = SkillCollectedManager::Ins();
  Engine::RectTransform* grid = m_gridRoot.Get();
  // Checked before the grid is cleared, so a missing template or manager leaves the present
  // buttons where they are.
  if (!skills || !grid || !m_template) return;
  Engine::Transform& root = grid->transform();
  Helper::ClearChilds(&root);
  for (const auto& [type, count] : skills->SkillCollecteds()) {
    Engine::SceneObject* copy = m_template.Instantiate(&root);
    if (!copy) continue;
    Helper::AssignToRoot(&root, &copy->transform(), {}, {1, 1, 1}, false);
    if (auto* item = copy->GetComponent<SkillCollectedItemUI>()) item->Init(type);
  }
}

}  // namespace Tavrin::Plumeward
