/*
 * Rebuilds a row of level stars from a template.
 */
#include "screens/StarRow.h"

#include "engine/core/SceneObject.h"
#include "foundation/Helper.h"
#include "screens/ListEntry.h"
#include "screens/StarItemUI.h"

namespace Tavrin::Plumeward {

void DrawStars(Engine::Transform* row, const Engine::Prefab& starTemplate, int level, int maxLevel) {
  if (!row || !starTemplate) return;
  Helper::ClearChilds(row);
  for (int i = 0; i < maxLevel; ++i) {
    Engine::SceneObject* star = AddEntry(row, starTemplate);
    // With level 2 of 3, indices 0 and 1 are active and 2 is not. A level above maxLevel simply
    // activates them all.
    if (auto* item = star ? star->GetComponent<StarItemUI>() : nullptr) item->ActiveStar(i < level);
  }
}

}  // namespace Tavrin::Plumeward
