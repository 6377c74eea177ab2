#pragma once
// The real gameplay scene over the real catalogue (see GameScenesFixture.h).
// Dialog templates the game does not register yet get a plain stand-in, so
// that a test can see which dialog type a screen opened.
#include <gtest/gtest.h>

#include <string>

#include "combat/enemies/Actor.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "support/GameScenesFixture.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Testing {

class GameplaySceneTest : public GameScenesTest {
 protected:
  void SetUp() override {
    GameScenesTest::SetUp();
    StandInForMissingDialogs();
  }

  void LoadGameplay() {
    Load(Plumeward::GameScene::Gameplay);
    ASSERT_NE(Plumeward::GameController::Ins(), nullptr);
  }
  static Panekit::DialogDB& Dialogs() { return *Panekit::DialogDB::Ins(); }
  // Every enemy out there dies of one big hit.
  static void KillEveryEnemy() {
    Onrush::Onrush_WaveController* wave = Plumeward::GameController::Ins()->CurWave();
    for (const auto& enemy : wave->enemyRemainings)
      if (Engine::SceneObject* o = enemy.Get(); o && o->activeInHierarchy())
        o->GetComponent<Plumeward::Actor>()->TakeDamage(1e9f);
  }
  // Kills until the level is over (won), at most 40 s of play.
  void WinTheLevel() {
    for (int i = 0; i < 60 * 40 && !Plumeward::GameController::IsPausing(); ++i) {
      KillEveryEnemy();
      Step();
    }
    ASSERT_TRUE(Plumeward::GameController::IsPausing());
  }

 private:
  void StandInForMissingDialogs() {
    for (const std::string& name : catalogue->dialogs.dialogs)
      if (!name.empty() && !Panekit::DialogTemplates::Find(name))
        Panekit::DialogTemplates::Register(name, [](Engine::SceneObject& root) {
          root.AddComponent<Engine::RectTransform>();
          root.AddComponent<Panekit::Dialog>();
        });
  }
};

}  // namespace Tavrin::Testing
