/*
 * Draws a count label from the catalogue and keeps it current through action events. Start and
 * OnEnable both lead to Begin, which draws first and registers second, and each event runs Refresh
 * again. OnDisable ends the pulse and removes the same two handler members that were registered.
 */
#include "screens/QuestBtnUI.h"

#include <string>

#include "data/DataGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/ActionIds.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void QuestBtnUI::Start() {
  m_started = true;
  Begin();
}

void QuestBtnUI::OnEnable() {
  // An enabling that comes before Start is skipped, because Start runs Begin itself; without the
  // flag the first enabling could register the handlers twice.
  if (m_started) Begin();
}

void QuestBtnUI::Begin() {
  Refresh();
  RegisterEvents();
}

void QuestBtnUI::OnDisable() {
  StopBlinking();
  TweenUltis::KillAllTweens();
  UnregisterEvents();
}

void QuestBtnUI::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::UPDATE_QUEST, m_OnUpdateQuest);
}

void QuestBtnUI::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyBooster);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::UPDATE_QUEST, m_OnUpdateQuest);
}

void QuestBtnUI::Refresh() {
  // Ends the earlier pulse before drawing, or each event would start one more routine on the same
  // transform.
  StopBlinking();
  Engine::Text* text = m_claimableCountingTxt.Get();
  if (!text) return;
  const DataGroup* catalogue = DataGroup::Ins();
  const int count = catalogue ? catalogue->QuestClaimableCounting() : 0;
  text->gameObject().SetActive(count > 0);
  if (count <= 0) return;
  text->SetText("x" + std::to_string(count));
  StartRoutine(TweenUltis::ScaleBlinkLoop(&text->transform(), kInScale, kOutScale, kPulseTime, kPulseRate));
}

void QuestBtnUI::StopBlinking() {
  StopAllRoutines();
  if (Engine::Text* text = m_claimableCountingTxt.Get()) {
    TweenUltis::KillTween(&text->transform());
    // A pulse can be cut at any size, so the label goes back to scale 1.
    text->transform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace Tavrin::Plumeward
