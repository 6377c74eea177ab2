#include "progression/ActiveBoosterItem.h"

#include "content/GameIcons.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "foundation/TimerText.h"

namespace Tavrin::Plumeward {

void ActiveBoosterItem::UpdateUI(BoosterController* boosterCtr) {
  if (!boosterCtr || !boosterCtr->stat) return;
  if (Engine::UiImage* icon = m_boosterIcon.Get())
    if (auto sprite = GameIcon(boosterCtr->stat->icon)) icon->SetSprite(std::move(sprite));
  Bind(*boosterCtr);
}

void ActiveBoosterItem::OnBoosterEnded() {
  if (TimerText* timer = m_timerTxt.Get()) timer->gameObject().SetActive(false);
  // Off at once, so it hears no more of its booster before it is gone.
  gameObject().SetActive(false);
  Engine::Destroy(&gameObject());
}

}  // namespace Tavrin::Plumeward
