/*
 * Builds a square star image that starts inactive: the recipe gives StarItemUI both icons and
 * shows the off one at once, so the star has a picture before its state is set.
 */
#include "content/StarItemPrefab.h"

#include "content/GameIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "screens/StarItemUI.h"

namespace Tavrin::Plumeward {

Engine::Prefab StarItemPrefab(float size) {
  return Engine::Prefab("Star", [size](Engine::SceneObject& root) {
    root.AddComponent<Engine::RectTransform>()->SetSizeDelta({size, size});
    auto* image = root.AddComponent<Engine::UiImage>();
    // Pointer hits pass through the star to what lies behind it.
    image->raycastTarget = false;
    auto* star = root.AddComponent<StarItemUI>();
    star->m_activeStarSp = GameIcon("star_on");
    star->m_inactiveStarSp = GameIcon("star_off");
    image->SetSprite(star->m_inactiveStarSp);
  });
}

}  // namespace Tavrin::Plumeward
