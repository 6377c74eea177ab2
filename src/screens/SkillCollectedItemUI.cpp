/*
 * Drives one HUD skill button from two sources: the game-wide events, which refresh the whole
 * button, and the callbacks of its skill controller, which refresh just the part that changed
 * while the skill runs or cools. Init must come first, since it finds the controller that the
 * refreshes read and the click fires. The button keeps only the amount last shown; times and
 * progress are read from the controller at every refresh. A click merely asks the controller to
 * fire, and the quest count follows from the controller's own callback.
 */
#include "screens/SkillCollectedItemUI.h"

#include <cstdio>
#include <string>

#include "audio/AudioBase.h"
#include "content/GameIcons.h"
#include "data/DataGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/ActionIds.h"
#include "progression/SkillCollectedManager.h"
#include "progression/SkillController.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// Formats with one decimal, so 2.34 gives "2.3". A very large value is cut at 31 characters by
// snprintf instead of running past the buffer.
std::string OneDecimal(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
  return text;
}

}  // namespace

// Both handlers are bound once and kept as members, because the same objects are passed when
// registering and again when removing.
SkillCollectedItemUI::SkillCollectedItemUI()
    : m_OnSkillCollectedUpdate(this, &SkillCollectedItemUI::OnRefresh),
      m_OnRewardDialogClosed(this, &SkillCollectedItemUI::OnRefresh) {}

// Ties the button to one kind of skill. On a first call the controller is stopped before the
// button subscribes, so the stop callbacks do not reach a half-prepared button; the UpdateUI below
// draws the stopped state instead.
void SkillCollectedItemUI::Init(SkillCollectedType skillType) {
  m_skillType = skillType;
  SkillCollectedManager* skills = SkillCollectedManager::Ins();
  m_skillController = skills ? skills->GetSkillController(skillType) : nullptr;
  if (SkillController* controller = m_skillController.Get()) controller->ForceStop();
  if (Engine::UiImage* filled = m_timeCountingFilled.Get())
    if (Engine::Transform* display = filled->transform().parent()) display->gameObject().SetActive(false);
  UpdateUI();
  if (Engine::Button* button = m_btnComp.Get()) {
    // Cleared first so that a repeated Init leaves a single click action.
    button->onClick.Clear();
    button->onClick.Add(this, &SkillCollectedItemUI::TriggerSkill);
  }
  RegisterEvents();
}

// Full refresh. Without a controller it changes nothing, not even whether the button shows.
void SkillCollectedItemUI::UpdateUI() {
  const SkillController* controller = m_skillController.Get();
  if (!controller) return;
  UpdateAmount();
  if (Engine::UiImage* icon = m_skillIcon.Get(); icon && controller->skillStat)
    if (auto sprite = GameIcon(controller->skillStat->skillIcon)) {
      // Reached only when an icon was found; otherwise the image keeps the sprite it had.
      icon->SetSprite(std::move(sprite));
      icon->SetColor(Engine::Color::White());
    }
  UpdateCooldown();
  UpdateTriggerTime();
  // Comes last because UpdateAmount has just renewed m_currentAmount. With 0 charges left the
  // button stays up while cooling, and the refresh at the end of the cooldown hides it.
  gameObject().SetActive(m_currentAmount > 0 || controller->IsCooldown());
}

void SkillCollectedItemUI::UpdateAmount() {
  const SkillCollectedManager* skills = SkillCollectedManager::Ins();
  const int amount = skills ? skills->GetInGameSkillAmount(m_skillType) : 0;
  // The stored amount starts at 0, so a new button holding 2 charges pulses on its first refresh,
  // growing to 1.2 and back in 0.3 seconds each way. An equal or lower amount does not pulse.
  if (amount > m_currentAmount) {
    gameObject().SetActive(true);
    TweenUltis::ScaleBlink(&transform(), 1, kPulseScale, kPulseTime);
  }
  m_currentAmount = amount;
  if (Engine::Text* text = m_amountTxt.Get())
    text->SetText(skills && skills->IsMaxCapacity(m_skillType) ? std::string("Max") : "x" + std::to_string(amount));
}

void SkillCollectedItemUI::UpdateCooldown() {
  const SkillController* controller = m_skillController.Get();
  if (!controller) return;
  if (Engine::Text* text = m_cooldownTxt.Get()) text->SetText(OneDecimal(controller->CooldownTime()));
  if (Engine::UiImage* shade = m_skillCooldownImg.Get()) {
    shade->gameObject().SetActive(controller->IsCooldown());
    shade->SetFillAmount(controller->cooldownProgress());
  }
}

// Runs on each active-time update as well as in the full refresh, so the bar and its display
// follow the controller without redrawing the count or the icon.
void SkillCollectedItemUI::UpdateTriggerTime() {
  const SkillController* controller = m_skillController.Get();
  Engine::UiImage* filled = m_timeCountingFilled.Get();
  if (!controller || !filled) return;
  filled->SetFillAmount(controller->TriggerProgress());
  if (Engine::Transform* display = filled->transform().parent()) display->gameObject().SetActive(controller->IsTriggered());
}

void SkillCollectedItemUI::TriggerSkill() {
  SkillController* controller = m_skillController.Get();
  if (!controller) return;
  controller->Trigger();
  if (AudioBase* audio = AudioBase::Ins(); audio && controller->skillStat)
    audio->PlaySound(controller->skillStat->triggerSoundFx);
}

// Counted here and not in TriggerSkill, so a click that the controller ignores does not advance
// the quests.
void SkillCollectedItemUI::OnSkillTriggered() {
  if (DataGroup* catalogue = DataGroup::Ins()) catalogue->UpdateQuests(QuestType::UseSkill, 1, true);
}

void SkillCollectedItemUI::RegisterEvents() {
  // Removing first keeps one subscription per event when this runs again for the same controller;
  // a doubled one would advance the quests by two for one firing.
  UnregisterEvents();
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::REWARD_DIALOG_CLOSED, m_OnRewardDialogClosed);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::SKILL_COLLECTED_UPDATE, m_OnSkillCollectedUpdate);
  if (SkillController* controller = m_skillController.Get()) {
    controller->OnSkillTriggered().Add(this, &SkillCollectedItemUI::OnSkillTriggered);
    controller->OnCooldown().Add(this, &SkillCollectedItemUI::UpdateCooldown);
    controller->OnSkillTriggerUpdate().Add(this, &SkillCollectedItemUI::UpdateTriggerTime);
    controller->OnCooldownStop().Add(this, &SkillCollectedItemUI::UpdateUI);
    controller->OnStop().Add(this, &SkillCollectedItemUI::UpdateUI);
  }
}

void SkillCollectedItemUI::UnregisterEvents() {
  // This also runs on destruction, when the dispatcher may no longer exist, so its presence is
  // checked before the handlers are removed.
  if (ActionEventDispatcher::ActionEventDispatcher::Ins()) {
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::REWARD_DIALOG_CLOSED, m_OnRewardDialogClosed);
    ActionManagerExtension::RemoveActionEvent(this, GameplayAction::SKILL_COLLECTED_UPDATE, m_OnSkillCollectedUpdate);
  }
  if (SkillController* controller = m_skillController.Get()) {
    controller->OnSkillTriggered().Remove(this, &SkillCollectedItemUI::OnSkillTriggered);
    controller->OnCooldown().Remove(this, &SkillCollectedItemUI::UpdateCooldown);
    controller->OnSkillTriggerUpdate().Remove(this, &SkillCollectedItemUI::UpdateTriggerTime);
    controller->OnCooldownStop().Remove(this, &SkillCollectedItemUI::UpdateUI);
    controller->OnStop().Remove(this, &SkillCollectedItemUI::UpdateUI);
  }
}

// Finishes a running pulse, so the button ends at scale 1 and does not reappear partly enlarged.
void SkillCollectedItemUI::OnDisable() { Engine::Tweens::Complete(&transform()); }

}  // namespace Tavrin::Plumeward
