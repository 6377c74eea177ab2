/*
 * Keeps the number of waiting chests on a button in step with the chest controller. Enemy deaths
 * and opened chests both lead to UpdateUI, which rewrites the text and starts the pulse afresh.
 */
#include "screens/OpenChestButton.h"

#include "engine/ui/Text.h"
#include "foundation/ActionIds.h"
#include "foundation/CExtension.h"
#include "foundation/NumberText.h"
#include "progression/ChestController.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;

void OpenChestButton::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  m_chests = ChestController::Ins();
  if (ChestController* chests = m_chests.Get()) chests->onChestOpened.Add(this, &OpenChestButton::UpdateUI);
}

void OpenChestButton::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
  if (ChestController* chests = m_chests.Get()) chests->onChestOpened.Remove(this, &OpenChestButton::UpdateUI);
  m_chests.Reset();
}

void OpenChestButton::OnDestroy() {
  if (Engine::Text* text = m_chestRemainingCountingTxt.Get()) TweenUltis::KillTween(&text->transform());
}

void OpenChestButton::UpdateUI() {
  // Ends the previous pulse loop first; otherwise every enemy death would add one more loop
  // scaling the same text.
  StopAllRoutines();
  Engine::Text* text = m_chestRemainingCountingTxt.Get();
  if (!text) return;
  const ChestController* chests = ChestController::Ins();
  // Without a controller the count is 0, which also keeps the pulse off.
  const int remaining = chests ? chests->ChestRemaining() : 0;
  CExtension::SetText(text, "x" + NumberText::Grouped(remaining));
  TweenUltis::KillTween(&text->transform());
  // A tween killed midway can leave the text between scale 1 and 1.15, so it is put back to 1,
  // where it stays when no chest is left.
  text->transform().SetLocalScale({1, 1, 1});
  if (remaining > 0)
    StartRoutine(TweenUltis::ScaleBlinkLoop(&text->transform(), 1, kPulseScale, kPulseTime, kPulseRate));
}

}  // namespace Tavrin::Plumeward
