/*
 * Drives the repair and upgrade buttons against a working shield and checks the price texts, the
 * bar's fill, the coins and the dialog that result. The fixture builds both buttons by hand on top
 * of the shield fixture, wires in their labels and runs one frame before a test body starts. A
 * test then damages the shield, presses a button or posts on the bus, and reads the widgets back
 * through small helpers. The buttons redraw on events, so a test that edits the stat record
 * directly has to call UpdateUI or post an event before it looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/ShieldFixture.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "content/OutOfCoinDialogPrefab.h"
#include "content/ShieldHud.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/ImageFilled.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::RectTransform;
using Engine::Text;
using Panekit::DialogType;
using Panekit::ShowType;

// The inherited shield starts at level 3 with durability 100, a repair price of 80 and an upgrade
// price of 125; the numbers expected below are worked out from these.
class ShieldButtonsTest : public Testing::ShieldTest {
 protected:
  void SetUp() override {
    ShieldTest::SetUp();
    Panekit::RegisterGenericDialogTemplates();
    RegisterOutOfCoinDialogTemplate();
    // DialogType is the index into this table, so it gets its full length first and the
    // out-of-coin entry is then written in place. The templates are registered above, before the
    // registry is created from the table.
    table.dialogs.assign(17, "MessageDialog");
    table.dialogs[1] = "";
    table.dialogs[static_cast<size_t>(DialogType::OutOfCoin)] = std::string(kOutOfCoinDialogTemplate);
    dialogs = Panekit::CreateDialogRegistry(&table);

    auto* repairRect = RectTransform::Create("Repair");
    repair = repairRect->gameObject().AddComponent<RepairShieldButton>();
    repair->repairPriceText = NewText("Price", repairRect);
    auto* barRect = RectTransform::Create("Bar", repairRect);
    bar = barRect->gameObject().AddComponent<ImageFilled>();
    auto* fill = RectTransform::Create("Fill", barRect)->gameObject().AddComponent<Engine::UiImage>();
    fill->type = Engine::ImageType::Filled;
    bar->SetFilledImage(fill);
    repair->durabilityBar = bar;
    // The label and the bar are assigned before the button gets its shield, so whatever it draws
    // from here on has somewhere to go. The upgrade button below follows the same order.
    repair->SetShield(shield);

    auto* upgradeRect = RectTransform::Create("Upgrade");
    upgrade = upgradeRect->gameObject().AddComponent<UpgradeShieldButton>();
    upgrade->durabilityGainText = NewText("Gain", upgradeRect);
    upgrade->upgradePriceText = NewText("Price", upgradeRect);
    coin = RectTransform::Create("Coin", upgradeRect);
    upgrade->priceCoin = &coin->gameObject();
    upgrade->SetShield(shield);
    Step();
  }

  static Text* NewText(std::string name, RectTransform* parent) {
    return RectTransform::Create(std::move(name), parent)->gameObject().AddComponent<Text>();
  }

  std::string RepairPrice() const { return repair->repairPriceText->text(); }
  std::string Gain() const { return upgrade->durabilityGainText->text(); }
  std::string UpgradePrice() const { return upgrade->upgradePriceText->text(); }
  // With no dialog, or a dialog without a title, this gives an empty text, so a failed expectation
  // is reported instead of a null pointer being followed.
  std::string CurrentDialogTitle() const {
    const Panekit::Dialog* dialog = dialogs->current.Get();
    return dialog && dialog->title ? dialog->title->text() : "";
  }

  // The registry is given this object's address, so it is a field: a local of SetUp would be gone
  // by the time a test shows a dialog.
  Panekit::DialogTypesSO table;
  Panekit::DialogDB* dialogs = nullptr;
  RepairShieldButton* repair = nullptr;
  ImageFilled* bar = nullptr;
  UpgradeShieldButton* upgrade = nullptr;
  RectTransform* coin = nullptr;
};

TEST_F(ShieldButtonsTest, TheRepairButtonShowsThePriceAndWhatIsLeftAfterEveryChange) {
  EXPECT_EQ(RepairPrice(), "80");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);

  shield->TakeDamage(30);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.7f) << "after a hit";

  SetCoins(1000);
  repair->Repair();
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1) << "after a repair";
  EXPECT_EQ(RepairPrice(), "110") << "the raised repair price";
  EXPECT_EQ(record->coin, 920);

  shield->TakeDamage(50);
  // The bar stands at 50 / 100 here. Level 4 raises full durability to 200 and refills it, which
  // is why the bar reads 1 without a second repair.
  upgrade->Upgrade();
  EXPECT_EQ(RepairPrice(), "90") << "an upgrade sets the repair price back, at the new level";
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);

  repair->gameObject().SetActive(false);
  shield->TakeDamage(20);
  repair->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1) << "a hidden button does not listen";
  // The hit taken while hidden still counted: 200 - 20 - 20 = 160, and 160 / 200 = 0.8. Showing
  // the button again does not redraw the bar; the next hit does, and brings the missed one in with
  // it.
  shield->TakeDamage(20);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f) << "and listens again once shown";
}

TEST_F(ShieldButtonsTest, TheBarEmptiesWhenTheShieldBreaks) {
  shield->TakeDamage(30);
  // 90 is more than the 70 left. A breaking hit posts Gameover and no SHIELD_HITTED, so the bar
  // cannot rely on the hit event alone to empty. The check accepts a fill below 0 as well as
  // exactly 0.
  shield->TakeDamage(90);
  ASSERT_TRUE(GameController::IsGameover());
  EXPECT_LE(bar->fillAmount(), 0) << "no durability shown on a broken shield";
}

TEST_F(ShieldButtonsTest, TheUpgradeButtonShowsTheGainAndPriceAndMaxAtTheTop) {
  EXPECT_EQ(Gain(), "+100");
  EXPECT_EQ(UpgradePrice(), "125");
  EXPECT_TRUE(coin->gameObject().activeSelf());

  // A tenth of 125 is 12.5, which rounds to 12, so the price becomes 113.
  GivePriceSkill(0.1f);
  bus->PostEvent(GameplayAction::UPGRADE_SKILL);
  EXPECT_EQ(UpgradePrice(), "113") << "a skill upgrade reduces the price";

  SetCoins(1000);
  upgrade->Upgrade();
  EXPECT_EQ(stat.level, 4);
  EXPECT_EQ(Gain(), "+125");
  EXPECT_EQ(UpgradePrice(), "185");

  upgrade->Upgrade();
  ASSERT_TRUE(stat.IsMaxLevel());
  EXPECT_EQ(UpgradePrice(), "Max");
  EXPECT_EQ(Gain(), "");
  EXPECT_FALSE(coin->gameObject().activeSelf()) << "no price, no coin";

  // 1000 - 113 - 185 leaves 702 coins, so the unchanged balance comes from the level limit and not
  // from being short of money.
  const int coins = record->coin;
  upgrade->Upgrade();
  EXPECT_EQ(record->coin, coins) << "nothing to buy at the top";
  EXPECT_FALSE(dialogs->IsShowing());
}

TEST_F(ShieldButtonsTest, GainsShowAsTheirFloatsDefaultText) {
  struct Case {
    float durabilityUp;
    float factor;
    int level;
    const char* expected;
  };
  // The three rows fit durabilityUp / factor × (level + 1) / 2: 100 / 2 × 2 / 2 = 50, 30 / 2 × 1 /
  // 2 = 7.5 and 10 / 3 × 1 / 2 = 1.6666667.
  const Case cases[] = {
      {100, 2, 1, "+50"}, {30, 2, 0, "+7.5"}, {10, 3, 0, "+1.6666667"},  // not the digits of the double it widens to
  };
  for (const Case& c : cases) {
    stat.durabilityUp = c.durabilityUp;
    stat.durabilityUpFactor = c.factor;
    stat.level = c.level;
    upgrade->UpdateUI();
    EXPECT_EQ(Gain(), c.expected);
  }
}

TEST_F(ShieldButtonsTest, PricesOfFiveDigitsOrMoreTakeTheShortForm) {
  struct Case {
    int price;
    const char* expected;
  };
  const Case cases[] = {{9999, "9999"}, {12345, "12.35K"}, {100000, "100K"}, {1234567, "1.23M"}};
  for (const Case& c : cases) {
    stat.repairPrice = c.price;
    // With no rise per level the repair price equals the row's price, so both labels can be held
    // against one expected text. Init has to run before the event, or the labels would be redrawn
    // from the old prices.
    stat.repairPriceUp = 0;
    stat.upgradePrice = c.price;
    shield->Init();
    bus->PostEvent(GameState::Starting);  // as a level start or a replay does
    EXPECT_EQ(RepairPrice(), c.expected);
    EXPECT_EQ(UpgradePrice(), c.expected);
  }
}

TEST_F(ShieldButtonsTest, TooFewCoinsOpenTheOutOfCoinDialogInPlaceOfAnyOther) {
  // 10 coins are short of both the repair at 80 and the upgrade at 125.
  SetCoins(10);
  shield->TakeDamage(30);
  repair->Repair();
  EXPECT_TRUE(dialogs->IsShowing(DialogType::OutOfCoin));
  EXPECT_EQ(CurrentDialogTitle(), kOutOfCoinTitle);
  EXPECT_EQ(record->coin, 10);
  EXPECT_FLOAT_EQ(shield->durability(), 70);

  StepSeconds(1);  // a dialog closes once it has opened
  dialogs->CloseCurrent();
  // This mode yields to a dialog already on screen, so the assertion after it also proves that the
  // first dialog has closed.
  dialogs->Show(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  ASSERT_TRUE(dialogs->IsShowing(DialogType::Message));
  StepSeconds(1);
  upgrade->Upgrade();
  EXPECT_TRUE(dialogs->IsShowing(DialogType::OutOfCoin)) << "it replaces the dialog on screen";
  EXPECT_EQ(dialogs->dialogs.size(), 1u);
  EXPECT_EQ(stat.level, 3);
}

TEST_F(ShieldButtonsTest, WhenFirstStartedTheButtonsTakeTheGameControllersShield) {
  Engine::SceneObject* level = Engine::SceneObject::Create("Game");
  // The object is inactive while the controller is added, so m_curShield is already set when the
  // controller comes alive.
  level->SetActive(false);
  level->AddComponent<GameController>()->m_curShield = shield;
  level->SetActive(true);
  const ShieldButtons hud = BuildShieldButtons(Engine::Canvas::Create("HUD")->transform());
  Step();
  EXPECT_EQ(hud.repair->shield(), shield);
  EXPECT_EQ(hud.upgrade->shield(), shield);
  EXPECT_EQ(hud.repair->repairPriceText->text(), "80");
  EXPECT_EQ(hud.upgrade->upgradePriceText->text(), "125");
}

TEST_F(ShieldButtonsTest, WithoutAShieldTheButtonsShowNothingAndPressesDoNothing) {
  repair->SetShield(nullptr);
  upgrade->SetShield(nullptr);
  // The labels are blanked by hand so that a later redraw by a button without a shield would be
  // noticed.
  repair->repairPriceText->SetText("");
  upgrade->upgradePriceText->SetText("");
  // With no coins and a damaged shield, a press that still reached the shield would open the
  // out-of-coin dialog.
  SetCoins(0);
  shield->TakeDamage(30);
  repair->Repair();
  upgrade->Upgrade();
  bus->PostEvent(GameState::Starting);
  EXPECT_EQ(RepairPrice(), "");
  EXPECT_EQ(UpgradePrice(), "");
  EXPECT_FALSE(dialogs->IsShowing());

  repair->SetShield(shield);
  // Destruction is completed by the following step; the button still holds its reference and has
  // to report it as null.
  Engine::Destroy(&shield->gameObject());
  Step();
  EXPECT_EQ(repair->shield(), nullptr) << "a shield gone since is no shield";
  repair->Repair();
  bus->PostEvent(GameState::Starting);
  EXPECT_FALSE(dialogs->IsShowing());
}

}  // namespace
}  // namespace Tavrin::Plumeward
