#pragma once
// The quest button's count: "x" and the number of quests waiting to be
// claimed, pulsing while there are any, hidden when there are none. Redrawn
// when it first starts and whenever it is enabled again (so a builder may set
// its fields after adding it), and on BUY_BOOSTER and UPDATE_QUEST, which it
// listens to from then until it is disabled. Disabled, it
// stops its pulse and every running tween of the game (the screen it sits on
// is going) and removes its handlers.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class QuestBtnUI : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  // The pulse: to 1.3 and on to 1.2, 0.35 s each, every 0.8 s of game time.
  static constexpr float kInScale = 1.3f, kOutScale = 1.2f, kPulseTime = 0.35f, kPulseRate = 0.1f;

  Engine::Ref<Engine::Text> m_claimableCountingTxt;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void Refresh();

 private:
  void OnQuestsChanged(const Engine::Payload&) { Refresh(); }
  void StopBlinking();
  void Begin();

  bool m_started = false;

  ActionEventDispatcher::EventHandler m_OnBuyBooster{this, &QuestBtnUI::OnQuestsChanged};
  ActionEventDispatcher::EventHandler m_OnUpdateQuest{this, &QuestBtnUI::OnQuestsChanged};
};

}  // namespace Tavrin::Plumeward
