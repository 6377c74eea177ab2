/*
 * Drives the gun selection panel inside the loaded gameplay scene and checks what it draws and
 * what it writes to the user record. The tests set up the record, the gun stats or the board, make
 * the panel react through UpdateUI, a click or a posted action event, then read texts, stars and
 * buttons back by object name. Record, gun stats and board are reached through singletons, so the
 * panel and the tests work on the same data. Expected prices come from the DataGroup call at run
 * time, not from fixed numbers.
 */
#include <gtest/gtest.h>

#include "board/BoardController.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/GunStatSO.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "screens/GunSelectionUI.h"
#include "screens/HudNotice.h"
#include "screens/StarItemUI.h"
#include "support/GameplaySceneFixture.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Panekit::DialogType;


// The panel of the real gameplay scene, on a first run with guns 0 to 2 unlocked.
class GunSelectionTest : public Testing::GameplaySceneTest {
 protected:
  void SetUp() override {
    GameplaySceneTest::SetUp();
    // Unlocked before the scene loads, so the panel finds guns 0 to 2 open from its start; the
    // browsing test counts on gun 3 staying locked.
    for (int id = 0; id <= 2; ++id) record().UpdateGunUnlocked(id, true);
    LoadGameplay();
    panel = Find("Gun Selection")->GetComponent<GunSelectionUI>();
    ASSERT_NE(panel, nullptr);
  }
  static UserDataHandler& record() { return *UserDataHandler::Ins(); }
  static GunStatSO& Gun(int id) { return DataGroup::Ins()->gunShopData->gunStats[static_cast<size_t>(id)]; }
  // Reads the stat at each call, so the value taken before a purchase differs from the one taken
  // after it.
  static int RealPrice(int id) {
    return DataGroup::Ins()->GetRealGunPrice(Gun(id).buyingPrice, PassiveSkillType::REDUCE_BUYING_PRICE);
  }
  // The stars under the grid now (those of an earlier draw go at the frame's end).
  std::vector<StarItemUI*> Stars() const {
    std::vector<StarItemUI*> stars;
    for (Engine::Transform* child : Find("Stars")->transform().children())
      if (!child->gameObject().IsDestroying()) stars.push_back(child->gameObject().GetComponent<StarItemUI>());
    return stars;
  }

  // The price shown on a button of the panel.
  static std::string PriceOn(const std::string& button) {
    // The search stays under the one button because the buy and the upgrade button each have a
    // child named "Price".
    return FindUnder(Find(button)->transform(), "Price")->GetComponent<Engine::Text>()->text();
  }

  GunSelectionUI* panel = nullptr;
};

TEST_F(GunSelectionTest, BrowsingStopsAtTheFirstLockedGunAndAtTheFirstGun) {
  struct Step {
    bool next;
    int shown;
  };
  panel->UpdateUI(0);
  // From gun 0, Prev stays at 0, Next goes to 1 and 2, the third Next is held at 2 by locked gun
  // 3, and Prev returns to 1.
  for (Step s : {Step{false, 0}, Step{true, 1}, Step{true, 2}, Step{true, 2}, Step{false, 1}}) {
    Click(s.next ? "Next Gun" : "Prev Gun");
    EXPECT_EQ(panel->selectedIndex(), s.shown);
    EXPECT_EQ(record().gunSelectedIndex, s.shown) << "remembered in the record";
    EXPECT_EQ(TextOf("Gun Number"), "0" + std::to_string(s.shown + 1));
  }
}

TEST_F(GunSelectionTest, TheGunShownIsTheOneTheRecordRemembers) {
  // SetUp has already loaded the scene once, so after this second load the test looks the panel up
  // again instead of using the field.
  record().gunSelectedIndex = 2;
  LoadGameplay();
  EXPECT_EQ(Find("Gun Selection")->GetComponent<GunSelectionUI>()->selectedIndex(), 2);
  EXPECT_EQ(TextOf("Gun Number"), "03");
}

TEST_F(GunSelectionTest, AGunOfLevelTwoOfFiveShowsFiveStarsTheFirstTwoActive) {
  Gun(1).level = 2;
  Gun(1).maxLevel = 5;
  panel->UpdateUI(1);
  const std::vector<StarItemUI*> stars = Stars();
  ASSERT_EQ(stars.size(), 5u);
  // With equal sprites the loop below would pass whichever stars were active.
  ASSERT_NE(stars[0]->m_activeStarSp, stars[0]->m_inactiveStarSp);
  for (size_t i = 0; i < stars.size(); ++i)
    EXPECT_EQ(stars[i]->GetComponent<Engine::UiImage>()->sprite(),
              i < 2 ? stars[i]->m_activeStarSp : stars[i]->m_inactiveStarSp)
        << i;
}

TEST_F(GunSelectionTest, AGunAtItsTopLevelSaysMaxAndItsUpgradeTakesNoPress) {
  Engine::SceneObject* coin = FindUnder(Find("Upgrade Gun")->transform(), "Coin");
  ASSERT_NE(coin, nullptr);
  Gun(0).level = Gun(0).maxLevel;
  panel->UpdateUI(0);
  EXPECT_EQ(PriceOn("Upgrade Gun"), "Max");
  EXPECT_FALSE(coin->activeSelf()) << "no price, no coin";
  EXPECT_FALSE(Find("Upgrade Gun")->GetComponent<Engine::Button>()->interactable);
  // Upgrade is called directly, past the disabled button, and with no coins, so a missing check
  // for the top level would show up as the out-of-coin dialog.
  record().coin = 0;
  panel->Upgrade();
  EXPECT_FALSE(Dialogs().IsShowing()) << "a maxed gun is not a shortage of coins";

  Gun(0).level = 1;
  panel->UpdateUI(0);
  EXPECT_TRUE(coin->activeSelf()) << "a price again, and its coin";
}

TEST_F(GunSelectionTest, BuyingTheShownGunChargesItAndShowsItsRisenPrice) {
  panel->UpdateUI(1);
  record().coin = 100000;
  // Taken before the click, since the purchase raises the price and the charge must be the old
  // one.
  const int price = RealPrice(1);
  Click("Buy Gun");
  EXPECT_EQ(record().coin, 100000 - price);
  EXPECT_GT(RealPrice(1), price);
  EXPECT_EQ(PriceOn("Buy Gun"), Helper::BigCurrencyFormat(RealPrice(1)));
}

TEST_F(GunSelectionTest, TooFewCoinsShowTheOutOfCoinNotice) {
  record().coin = 0;
  Click("Buy Gun");
  EXPECT_TRUE(Dialogs().IsShowing(DialogType::OutOfCoin));
}

TEST_F(GunSelectionTest, ABuyOnAFullBoardSaysSoAndChargesNothing) {
  BoardController* board = BoardController::Ins();
  while (!board->IsAllNodeFull()) board->PlaceItem(0);
  // Plenty of coins, so only the full board can refuse the purchase.
  record().coin = 100000;
  Click("Buy Gun");
  EXPECT_EQ(record().coin, 100000);
  EXPECT_FALSE(Dialogs().IsShowing());
  EXPECT_TRUE(Find("Board Full Notice")->activeSelf());
  EXPECT_EQ(TextOf("Notice Text"), GunSelectionUI::kBoardFull);
  StepSeconds(HudNotice::kShowSeconds + 0.1);
  EXPECT_FALSE(Find("Board Full Notice")->activeSelf());
}

TEST_F(GunSelectionTest, AnAutoSpawnedUnitOfGunFourShowsGunFour) {
  // Gun 4 lies beyond the guns SetUp unlocked, so the event moves the panel where Next would have
  // stopped; id 4 reads as "05".
  ActionManagerExtension::PostActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, 4);
  EXPECT_EQ(panel->selectedIndex(), 4);
  EXPECT_EQ(TextOf("Gun Number"), "05");
}

TEST_F(GunSelectionTest, AnUpgradeRedrawsTheUpgradePrice) {
  record().coin = 100000;
  const std::string before = TextOf("Gun Number");
  Click("Upgrade Gun");
  EXPECT_EQ(PriceOn("Upgrade Gun"),
            Helper::BigCurrencyFormat(
                DataGroup::Ins()->GetRealGunPrice(Gun(0).upgradePrice, PassiveSkillType::REDUCE_UPGRADE_PRICE)));
  // An upgrade changes how many stars are active, not how many there are.
  EXPECT_EQ(Stars().size(), static_cast<size_t>(Gun(0).maxLevel));
  EXPECT_EQ(TextOf("Gun Number"), before);
}

}  // namespace
}  // namespace Tavrin::Plumeward
