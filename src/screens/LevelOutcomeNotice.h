#pragma once
// The plain end-of-level notice, until the level dialogs exist. On the bus's
// game state Completed it shows "Level cleared" with the level's bonus, paid
// once (x1) by whichever button is pressed: NEXT goes on to the level now
// current (the menu after the last one), MENU goes home. On Gameover it shows
// "Level failed" with the cause: REPLAY restarts the level in place, MENU goes
// home. A level (re)starting hides it. Scene changes go through the fader.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class SceneObject;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class LevelOutcomeNotice : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static constexpr std::string_view kClearedTitle = "Level cleared";
  static constexpr std::string_view kFailedTitle = "Level failed";
  static constexpr std::string_view kShieldBroke = "The shield broke";
  static constexpr std::string_view kWallReached = "An enemy reached the wall";

  enum class Outcome { None, Cleared, Failed };

  // Set by the builder; the panel is built hidden.
  Engine::Ref<Engine::SceneObject> m_panel;
  Engine::Ref<Engine::Text> m_titleTxt;
  Engine::Ref<Engine::Text> m_detailTxt;
  Engine::Ref<Engine::Text> m_goOnTxt;  // the caption of the go-on button: NEXT or REPLAY

  Outcome shown() const { return m_shown; }

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

  // The go-on button: the next level, or the same one again.
  void GoOn();
  void BackToMenu();

 private:
  void Show(Outcome outcome);
  void Hide();
  // The won level's bonus, once per showing.
  void ClaimBonus();
  void OnCompleted(const Engine::Payload&) { Show(Outcome::Cleared); }
  void OnGameover(const Engine::Payload&) { Show(Outcome::Failed); }
  void OnStarting(const Engine::Payload&) { Hide(); }

  Outcome m_shown = Outcome::None;
  bool m_bonusClaimed = false;
  ActionEventDispatcher::EventHandler m_OnCompleted{this, &LevelOutcomeNotice::OnCompleted};
  ActionEventDispatcher::EventHandler m_OnGameover{this, &LevelOutcomeNotice::OnGameover};
  ActionEventDispatcher::EventHandler m_OnStarting{this, &LevelOutcomeNotice::OnStarting};
};

}  // namespace Tavrin::Plumeward
