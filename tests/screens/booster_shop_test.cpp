/*
 * Opens the booster shop from its real template and taps its buttons through scripted input, then
 * checks the coins, the running boosters and the HUD list. The fixture builds the input, the event
 * system and a dialog table, and hands the table to the registry that the shop is opened from. A
 * tap goes from the script through the event system to a buy button, and the tests read the
 * entries again afterwards because a purchase changes what they show. Play state is shared by the
 * whole program, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BoosterShopDialogPrefab.h"
#include "content/OutOfCoinDialogPrefab.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameController.h"
#include "progression/BoosterFixture.h"
#include "screens/BoosterShopDialog.h"
#include "screens/BoosterShopItemUI.h"

namespace Tavrin::Plumeward {
namespace {

using Panekit::DialogType;
using Panekit::ShowType;

// The real shop template in a registry, pressed as a player presses it.
class BoosterShopTest : public Testing::BoosterTest {
 protected:
  void SetUp() override {
    BoosterTest::SetUp();
    GameController::Reset();
    // Set before any dialog is built: the button sizes and the tap positions below are measured on
    // this screen.
    Engine::Screen::SetSize(1080, 1920);
    input = std::make_unique<Engine::InputService>(*app, script);
    events = std::make_unique<Engine::EventSystem>(*app);
    Panekit::RegisterGenericDialogTemplates();
    RegisterOutOfCoinDialogTemplate();
    RegisterBoosterShopDialogTemplate();
    // The table is indexed by the dialog type's number, so it gets its full length before single
    // entries are written.
    table.dialogs.assign(17, "");
    table.dialogs[static_cast<size_t>(DialogType::BoosterShop)] = std::string(kBoosterShopDialogTemplate);
    table.dialogs[static_cast<size_t>(DialogType::OutOfCoin)] = std::string(kOutOfCoinDialogTemplate);
    StartRun();
    db = Panekit::CreateDialogRegistry(&table);
  }
  void TearDown() override {
    // Both were built on the app, so they go before the base class takes it down, the event system
    // ahead of the input.
    events.reset();
    input.reset();
    BoosterTest::TearDown();
    GameController::Reset();
  }

  BoosterShopDialog* OpenShop() {
    db->Show(DialogType::BoosterShop, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Pass(1);  // the opening animation
    // Null when some other dialog is current, which is why the tests check the result before they
    // use it.
    return dynamic_cast<BoosterShopDialog*>(db->current.Get());
  }
  std::vector<BoosterShopItemUI*> Entries(const BoosterShopDialog& shop) const {
    std::vector<BoosterShopItemUI*> entries;
    for (Engine::Transform* child : shop.m_gridRoot->transform().children())
      if (child->gameObject().activeSelf() && !child->gameObject().IsDestroying())
        entries.push_back(child->gameObject().GetComponent<BoosterShopItemUI>());
    return entries;
  }
  // Asks about the whole hierarchy, so a button whose parent is switched off counts as not shown.
  static bool Shows(const Engine::Ref<Engine::Button>& button) { return button && button->gameObject().activeInHierarchy(); }
  static std::string Countdown(const BoosterShopItemUI& entry) {
    return entry.m_timerTxt->GetComponent<Engine::Text>()->text();
  }
  // Presses the middle of the button's box on the screen: a box at (100, 200) of 144 by 144 is
  // pressed at (172, 272). Press and release are scripted together, then one frame is played for
  // the event system to act on them.
  void Tap(const Engine::Component& button) {
    const Engine::Rect box = button.GetComponent<Engine::RectTransform>()->screenRect();
    script.PressAt({box.x + box.width / 2, box.y + box.height / 2}).Release().EndFrame();
    Pass(1.0 / 60);
  }

  // The registry is given a pointer to this table, so the table has to live as long as the
  // fixture.
  Panekit::DialogTypesSO table;
  Panekit::DialogDB* db = nullptr;
  // Declared ahead of the input service that reads from it, so it is still there when the service
  // is destroyed.
  Engine::ScriptedInputBackend script;
  std::unique_ptr<Engine::InputService> input;
  std::unique_ptr<Engine::EventSystem> events;
};

TEST_F(BoosterShopTest, ListsTheCheapestFirstAndEqualPricesInTheManagersOrder) {
  BoosterShopDialog* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  std::vector<std::string> listed, prices;
  for (BoosterShopItemUI* entry : Entries(*shop)) {
    listed.push_back(entry->m_descriptionTxt->text());
    prices.push_back(entry->m_priceTxt->text());
    EXPECT_TRUE(Shows(entry->buyingBtn)) << "nothing runs yet";
    const Engine::Rect box = entry->buyingBtn->GetComponent<Engine::RectTransform>()->screenRect();
    // The smallest size allowed for a buy button in each direction, on the 1080 wide screen set
    // above.
    EXPECT_GE(box.width, 144);
    EXPECT_GE(box.height, 144);
  }
  // Prices: damage 50, fire rate 20, coin 50, shield 10.
  EXPECT_EQ(listed, (std::vector<std::string>{"shield", "fire_rate", "damage", "coin"}));
  EXPECT_EQ(prices, (std::vector<std::string>{"10", "20", "50", "50"}));
}

TEST_F(BoosterShopTest, BuyingShowsTheCountdownAtOnceAndTheHudListGetsTheBooster) {
  BuildHudList();
  record->coin = 1234;
  BoosterShopDialog* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_coinCountingTxt->text(), "1234");
  // Opening the shop may post updates of its own, so the count starts here and covers the purchase
  // alone.
  boosterUpdates = 0;
  // Entry 1 is the second cheapest. 1234 coins less 20 leaves the 1214 expected below.
  Tap(*Entries(*shop)[1]->buyingBtn);  // fire rate, 20 coins, 60 s
  EXPECT_EQ(record->coin, 1214);
  EXPECT_EQ(purchases, 1);
  EXPECT_TRUE(IsBoosterActive(BoosterType::DOUBLE_GUN_FIRE_RATE));
  EXPECT_GE(boosterUpdates, 1) << "the bonus receivers hear of it";
  // Fetched afresh, since the entries from before the tap may have been replaced by the purchase.
  const auto entries = Entries(*shop);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_FALSE(Shows(entries[1]->buyingBtn)) << "a running booster is not sold again";
  EXPECT_TRUE(entries[1]->m_timeArea->activeInHierarchy());
  EXPECT_EQ(Countdown(*entries[1]), "01:00");
  EXPECT_TRUE(Shows(entries[0]->buyingBtn));
  EXPECT_EQ(shop->m_coinCountingTxt->text(), "1214");
  EXPECT_EQ(HudCountdowns(), std::vector<std::string>{"01:00"}) << "redrawn on BUY_BOOSTER, after the shop";

  // A tenth of a second past the 60 bought, so the booster is over and not on its last frame.
  Pass(60.1);
  EXPECT_TRUE(Shows(Entries(*shop)[1]->buyingBtn)) << "for sale again once it ends";
  EXPECT_FALSE(Entries(*shop)[1]->m_timeArea->activeInHierarchy());
  EXPECT_FALSE(IsBoosterActive(BoosterType::DOUBLE_GUN_FIRE_RATE));
}

TEST_F(BoosterShopTest, TooFewCoinsReplaceTheShopWithTheOutOfCoinNotice) {
  // One coin short of the cheapest booster, so the refusal is tested right at its limit.
  record->coin = 9;
  BoosterShopDialog* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // Turns false once the dialog is destroyed, which a plain pointer could not tell. It is read
  // only after the wait, when the closing has run its course.
  Engine::Ref<BoosterShopDialog> kept(shop);
  Tap(*Entries(*shop)[0]->buyingBtn);  // shield, 10 coins
  EXPECT_EQ(record->coin, 9);
  EXPECT_EQ(purchases, 0);
  ASSERT_TRUE(db->current);
  EXPECT_EQ(db->current->dialogType, DialogType::OutOfCoin);
  Pass(1);
  EXPECT_FALSE(kept) << "replaced, not stacked";
  EXPECT_EQ(db->dialogs.size(), 1u);
}

TEST_F(BoosterShopTest, TheShopPausesPlayAndGivesBackOnlyThePauseItTook) {
  GameController::SetState(GameState::Playing);
  BoosterShopDialog* shop = OpenShop();
  EXPECT_EQ(GameController::state(), GameState::Pausing);
  shop->Close();
  Pass(1);
  EXPECT_EQ(GameController::state(), GameState::Playing);

  // The shop finds play already paused, so closing it must leave the pause to whoever took it.
  GameController::SetState(GameState::Pausing);  // paused by someone else
  shop = OpenShop();
  shop->Close();
  Pass(1);
  EXPECT_EQ(GameController::state(), GameState::Pausing);
}

TEST_F(BoosterShopTest, OpeningTheShopEndsABoosterWhoseStampRanOutDuringAPause) {
  BuildHudList();
  record->coin = 10;
  ASSERT_TRUE(Buy(BoosterType::INVINCIBLE_SHIELD));  // 30 s
  // Puts the running booster in the HUD list first, so the empty list at the end is a real change.
  drawer->Draw();
  // With the time scale at zero 45 seconds pass, more than the 30 bought, yet nothing ends the
  // booster: its stamp has run out while it still counts as active. Opening the shop is what
  // settles it.
  Engine::Time::SetTimeScale(0);
  Pass(45);
  EXPECT_TRUE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD));
  Engine::Time::SetTimeScale(1);
  BoosterShopDialog* shop = OpenShop();
  EXPECT_FALSE(IsBoosterActive(BoosterType::INVINCIBLE_SHIELD));
  EXPECT_TRUE(Shows(Entries(*shop)[0]->buyingBtn));
  EXPECT_TRUE(HudCountdowns().empty());
}

}  // namespace
}  // namespace Tavrin::Plumeward
