/*
 * Follows one booster from its purchase into a loaded level: it is bought before the gameplay
 * scene exists, then looked for on the shield and in the HUD list.
 */
#include <gtest/gtest.h>

#include "combat/shield/Shield.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/time/WallClock.h"
#include "progression/ActiveBoosterDrawer.h"
#include "progression/BoosterManager.h"
#include "support/GameplaySceneFixture.h"

namespace Tavrin::Plumeward {
namespace {

class BoosterHudSceneTest : public Testing::GameplaySceneTest {
 protected:
  void SetUp() override {
    // The clock is fixed so that the booster can't age while the scene loads. It is set before the
    // base SetUp and cleared after the base TearDown, so all that the base builds or tears down
    // reads the same time.
    Engine::WallClock::SetOverride([] { return 1'800'000'000.0; });
    GameplaySceneTest::SetUp();
  }
  void TearDown() override {
    GameplaySceneTest::TearDown();
    Engine::WallClock::ClearOverride();
  }
};

TEST_F(BoosterHudSceneTest, AnInvincibleShieldBoughtInTheMenuHoldsFromTheLevelsStartAndIsListed) {
  UserDataHandler::Ins()->coin = 5000;
  BoosterController* booster = BoosterManager::Ins()->GetBoosterCtr(BoosterType::INVINCIBLE_SHIELD);
  ASSERT_NE(booster, nullptr);
  bool bought = false;
  // The shop's success redraw binds its entries, which runs UpdateAction.
  DataGroup::Ins()->BuyBooster(booster, [&] { bought = true, booster->UpdateAction(); }, [] {});
  ASSERT_TRUE(bought);
  LoadGameplay();
  Step(3);
  Shield* shield = GameController::Ins()->CurShield();
  ASSERT_NE(shield, nullptr);
  ASSERT_TRUE(GameController::IsPlaying());
  // The rate must stay exactly 1 after a hit of a million, so even a small loss fails the test.
  shield->TakeDamage(1e6f);
  EXPECT_EQ(shield->DurabilityRemainingRate(), 1) << "the shield's receiver never heard of the booster";
  Engine::SceneObject* list = Find("Active Boosters");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->transform().childCount(), 1) << "the running booster in the HUD list";
}

}  // namespace
}  // namespace Tavrin::Plumeward
