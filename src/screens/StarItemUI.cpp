/*
 * Switches a star's image between two sprites; Awake must have found the image before ActiveStar
 * can have an effect.
 */
#include "screens/StarItemUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward {

void StarItemUI::Awake() { m_image = GetComponent<Engine::UiImage>(); }

void StarItemUI::ActiveStar(bool isActive) {
  Engine::UiImage* image = m_image.Get();
  if (!image) return;
  image->SetSprite(isActive ? m_activeStarSp : m_inactiveStarSp);
}

}  // namespace Tavrin::Plumeward
