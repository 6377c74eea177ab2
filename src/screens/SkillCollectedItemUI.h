#pragma once
// One collected-skill button of the HUD. Init(kind) takes the kind's
// controller from the skill manager, force-stops it (every level starts with
// nothing active or cooling, timers loaded), hides the active-time display,
// refreshes and makes the click fire the skill.
//
// Refresh: the count ("x{0}", or "Max" at capacity; a count above the one
// last shown pulses the button), the icon, the cooldown (seconds left "f1"
// over a radial shade falling from 1 to 0, shown while cooling) and the
// active time (a bar, shown while active). The button shows while it holds a
// charge or cools, and hides otherwise.
//
// It refreshes on SKILL_COLLECTED_UPDATE and REWARD_DIALOG_CLOSED, at the end
// of the cooldown and at the end of the active time (which takes a charge);
// every firing advances the UseSkill quests by one. These subscriptions live
// from Init to the button's destruction, hidden or not; the controller's
// are dropped by the engine if the controller goes first.
#include "data/UserDataRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Button;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class SkillController;

class SkillCollectedItemUI : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static constexpr float kPulseScale = 1.2f, kPulseTime = 0.3f;

  SkillCollectedItemUI();

  Engine::Ref<Engine::UiImage> m_skillIcon;
  Engine::Ref<Engine::UiImage> m_skillCooldownImg;
  Engine::Ref<Engine::Text> m_amountTxt;
  Engine::Ref<Engine::Text> m_cooldownTxt;
  // Its parent is the active-time display.
  Engine::Ref<Engine::UiImage> m_timeCountingFilled;
  Engine::Ref<Engine::Button> m_btnComp;

  void Init(SkillCollectedType skillType);
  void UpdateUI();
  // Fires the skill (ignored by it while active or cooling) and plays its
  // trigger sound either way.
  void TriggerSkill();

  SkillCollectedType skillType() const { return m_skillType; }
  int currentAmount() const { return m_currentAmount; }

  void RegisterEvents() override;
  void UnregisterEvents() override;
  void OnDisable() override;
  void OnDestroy() override { UnregisterEvents(); }

 private:
  void UpdateAmount();
  void UpdateCooldown();
  void UpdateTriggerTime();
  void OnSkillTriggered();
  void OnRefresh(const Engine::Payload&) { UpdateUI(); }

  SkillCollectedType m_skillType = SkillCollectedType::FreezeAllEnemy;
  Engine::Ref<SkillController> m_skillController;
  int m_currentAmount = 0;
  ActionEventDispatcher::EventHandler m_OnSkillCollectedUpdate;
  ActionEventDispatcher::EventHandler m_OnRewardDialogClosed;
};

}  // namespace Tavrin::Plumeward
