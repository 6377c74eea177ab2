/*
 * Turns the end-of-level events into a panel and the step that follows it. Everything hangs on
 * m_shown: Show sets it from the first outcome, GoOn and BackToMenu read it to choose what a press
 * does, and Hide returns it to None when a level starts. Until that reset, further outcomes are
 * dropped.
 */
#include "screens/LevelOutcomeNotice.h"

#include <string>

#include "data/DataGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;

void LevelOutcomeNotice::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnCompleted);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnGameover);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnStarting);
}

// Mirrors RegisterEvents id for id with the same handler members, so an event added to one needs
// its line in the other.
void LevelOutcomeNotice::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnCompleted);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnGameover);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnStarting);
}

void LevelOutcomeNotice::Show(Outcome outcome) {
  // The battle wall reports every enemy that reaches it; the first report decides.
  if (m_shown != Outcome::None) return;
  m_shown = outcome;
  // Re-armed for each new showing, so that the next level won can pay again.
  m_bonusClaimed = false;
  const GameController* game = GameController::Ins();
  std::string detail;
  if (outcome == Outcome::Cleared) {
    detail = "+" + Helper::BigCurrencyFormat(game ? game->LevelCoinBonus() : 0) + " coins";
  } else {
    detail = game && game->ShieldBroken() ? kShieldBroke : kWallReached;
  }
  if (Engine::Text* title = m_titleTxt.Get()) title->SetText(outcome == Outcome::Cleared ? kClearedTitle : kFailedTitle);
  if (Engine::Text* text = m_detailTxt.Get()) text->SetText(detail);
  if (Engine::Text* caption = m_goOnTxt.Get()) caption->SetText(outcome == Outcome::Cleared ? "NEXT" : "REPLAY");
  if (Engine::SceneObject* panel = m_panel.Get()) panel->SetActive(true);
}

void LevelOutcomeNotice::Hide() {
  m_shown = Outcome::None;
  if (Engine::SceneObject* panel = m_panel.Get()) panel->SetActive(false);
}

void LevelOutcomeNotice::ClaimBonus() {
  if (m_bonusClaimed) return;
  // Set before paying and not cleared by either button: NEXT followed by MENU while the scene is
  // still fading out pays once.
  m_bonusClaimed = true;
  if (GameController* game = GameController::Ins()) game->ClaimLevelBonus(1);
}

void LevelOutcomeNotice::GoOn() {
  switch (m_shown) {
    case Outcome::None:
      return;
    case Outcome::Cleared: {
      ClaimBonus();
      const DataGroup* catalogue = DataGroup::Ins();
      // A missing catalogue counts as the last level passed, which sends the player to the menu.
      const bool lastPassed = !catalogue || catalogue->IsMaxGameLevel();
      Helper::LoadScene(Engine::EnumName(lastPassed ? GameScene::Menu : GameScene::Gameplay), true);
      return;
    }
    case Outcome::Failed:
      // The panel is not hidden here; that is left to OnStarting when the level begins again.
      if (GameController* game = GameController::Ins()) game->Replay();
      return;
  }
}

void LevelOutcomeNotice::BackToMenu() {
  if (m_shown == Outcome::None) return;
  if (m_shown == Outcome::Cleared) ClaimBonus();
  Helper::LoadScene(Engine::EnumName(GameScene::Menu), true);
}

}  // namespace Tavrin::Plumeward
