/*
 * Works the shop dialog by taps in loaded game scenes and checks entries, coins, board and
 * pausing. A test first writes levels, unlocks or coins into the shared data, then opens the shop
 * from the menu or over a level, and reads the entry components found by walking the live scene.
 * An upgrade or a purchase redraws the page, so entries are looked up again after such a tap. The
 * last test follows the pause as an out-of-coin notice takes the shop's place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/Node.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogTemplates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/GunShopItemUI.h"
#include "screens/MainUIAnim.h"
#include "screens/ShopDialog.h"
#include "screens/SkillShopItemUI.h"
#include "screens/StarItemUI.h"
#include "screens/TabButton.h"
#include "screens/TabController.h"
#include "support/GameScenesFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Panekit::DialogDB;
using Panekit::DialogType;

class ShopDialogTest : public Testing::GameScenesTest {
 protected:
  UserDataHandler& Record() { return *UserDataHandler::Ins(); }
  // Gives a reference into the shared data, so a write made before opening shows in the entries.
  // The id is used directly as an index and must be in range.
  GunStatSO& Gun(int id) { return DataGroup::Ins()->gunShopData->gunStats[static_cast<size_t>(id)]; }
  PassiveSkillSO& Skill(int id) { return DataGroup::Ins()->skillShopData->skillStats[static_cast<size_t>(id)]; }

  void OpenFromMenu() {
    Load(GameScene::Menu);
    // Stepping through the intro's own length lets the menu arrive at its final layout before the
    // tap. A failed ASSERT in this helper ends the helper alone; the calling test runs on.
    StepSeconds(Find("Main UI")->GetComponent<MainUIAnim>()->IntroLength());
    Tap("Shop");
    StepSeconds(0.6);
    ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::ShopDialog));
  }
  void OpenInLevel() {
    Load(GameScene::Gameplay);
    // Goes straight to the dialog table with no button tap, so a test starts with the shop open
    // over a level that has a board.
    DialogDB::Ins()->Show(DialogType::ShopDialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    StepSeconds(0.6);
    ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::ShopDialog));
  }
  void OpenSkills() {
    // The selected tab is asked for anew on each pass because a tap changes it. This lands on the
    // skills when they are the one tab not selected.
    for (TabButton* tab : TabController::Ins()->tabButtons())
      if (tab != TabController::Ins()->selectedTab()) Tap(&tab->gameObject());
  }
  // As a finger would, once the list has settled at its start.
  void ScrollToTheEnd() {
    StepSeconds(0.3);
    // Position 0 is the end of the list. It is set after the wait, since a list still settling at
    // its start could move back, and two frames follow before anything is tapped.
    for (Engine::ScrollRect* list : Entries<Engine::ScrollRect>()) list->SetVerticalNormalizedPosition(0);
    Step(2);
  }
  // The entries of the shown page, in list order, without those on their way out.
  template <class Item>
  static std::vector<Item*> Entries() {
    // The walk takes children in sibling order, so entry i is the i-th row, which the tests pair
    // with gun or skill i. The pointers are good until the next redraw.
    std::vector<Item*> items;
    std::vector<SceneObject*> roots;
    Engine::World::Current().GetRoots(roots);
    for (SceneObject* root : roots) Collect(root->transform(), items);
    return items;
  }
  template <class Item>
  static void Collect(Engine::Transform& t, std::vector<Item*>& items) {
    // Returning before the children leaves out the whole subtree. After a redraw the old rows may
    // still hang in the tree, and counting them would shift every index.
    if (t.gameObject().IsDestroying() || !t.gameObject().activeInHierarchy()) return;
    if (auto* item = t.gameObject().GetComponent<Item>()) items.push_back(item);
    for (Engine::Transform* child : t.children()) Collect(*child, items);
  }
  // Each star of the entry's row: lit or not.
  template <class Item>
  static std::vector<bool> Stars(const Item& item) {
    // A star counts as lit when its image holds the very sprite object set as its active one.
    // Stars being destroyed are skipped, so level 2 of 5 reads as two true and three false.
    std::vector<bool> lit;
    for (Engine::Transform* child : item.m_starGrid->transform().children()) {
      if (child->gameObject().IsDestroying()) continue;
      const auto* star = child->gameObject().GetComponent<StarItemUI>();
      lit.push_back(child->gameObject().GetComponent<Engine::UiImage>()->sprite() == star->m_activeStarSp);
    }
    return lit;
  }
  // An unset reference reads as not shown and is never followed.
  static bool Shown(const Engine::Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(ShopDialogTest, EveryGunHasAnEntryShowingItsLevelAsStarsOrALockWhileLocked) {
  // The levels and the unlock are written before the shop opens, so the entries are drawn from
  // them. Gun 0 needs no unlock here, which is why ids 0 and 2 are the open ones below. The
  // printed number is the id plus one in two digits: 0 gives "01" and 2 gives "03".
  Gun(0).level = 2;
  Gun(0).maxLevel = 5;
  Record().UpdateGunUnlocked(2, true);
  OpenFromMenu();
  const std::vector<GunShopItemUI*> guns = Entries<GunShopItemUI>();
  ASSERT_EQ(guns.size(), catalogue->gunShop.gunStats.size());
  EXPECT_EQ(Stars(*guns[0]), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(guns[0]->m_levelCountingTxt->text(), "LEVEL 2");
  EXPECT_EQ(guns[0]->m_gunNumberTxt->text(), "01");
  EXPECT_EQ(guns[2]->m_gunNumberTxt->text(), "03");
  for (size_t id = 0; id < guns.size(); ++id) {
    const bool unlocked = id == 0 || id == 2;
    EXPECT_EQ(Shown(guns[id]->m_unlockedArea), unlocked) << id;
    EXPECT_EQ(Shown(guns[id]->m_lockedArea), !unlocked) << id;
  }
  EXPECT_NE(guns[0]->m_lockedArea->transform().children()[0]->gameObject().GetComponent<Engine::UiImage>()->sprite(),
            nullptr)
      << "the locked area shows a lock";
}

TEST_F(ShopDialogTest, AtTheTopLevelTheUpgradeSaysSoAndIsOff) {
  Gun(0).level = Gun(0).maxLevel;
  Skill(0).level = Skill(0).maxLevel;
  // With plenty of coins, a purse left untouched after the tap shows that the top level stopped
  // the upgrade, not a shortage.
  Record().coin = 1000000;
  OpenInLevel();
  GunShopItemUI* gun = Entries<GunShopItemUI>()[0];
  EXPECT_EQ(gun->m_upgradePriceTxt->text(), GunShopItemUI::kMaxLevel);
  EXPECT_FALSE(gun->m_upgradeCoin->gameObject().activeSelf()) << "no coin without a price";
  EXPECT_TRUE(Entries<GunShopItemUI>()[1]->m_upgradeCoin->gameObject().activeSelf()) << "a priced one keeps it";
  Tap(&gun->upgradeBtn->gameObject());
  // The out-of-coin notice takes the shop's place, so the shop still showing means that no notice
  // came.
  EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::ShopDialog)) << "no out-of-coin notice for a maxed gun";
  EXPECT_EQ(Record().coin, 1000000);
  OpenSkills();
  SkillShopItemUI* skill = Entries<SkillShopItemUI>()[0];
  EXPECT_EQ(skill->m_upgradePriceTxt->text(), SkillShopItemUI::kMax);
  EXPECT_FALSE(skill->m_upgradeCoin->gameObject().activeSelf()) << "no coin without a price";
  Tap(&skill->upgradeBtn->gameObject());
  EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::ShopDialog));
}

TEST_F(ShopDialogTest, UpgradesChargeAndRedrawTheTabAndAShortageShowsTheOutOfCoinNotice) {
  // The purse covers exactly two upgrades: the gun's leaves the price of skill 3, and the skill's
  // leaves 0. The third tap therefore meets an empty purse. The gun's price is kept from before
  // the tap.
  const int price = Gun(0).upgradePrice;
  Record().coin = price + Skill(3).upgradePrice;
  OpenInLevel();
  Tap(&Entries<GunShopItemUI>()[0]->upgradeBtn->gameObject());
  EXPECT_EQ(Record().coin, Skill(3).upgradePrice);
  EXPECT_EQ(Entries<GunShopItemUI>()[0]->m_levelCountingTxt->text(), "LEVEL 1");
  EXPECT_EQ(TextOf("Coin Amount"), Helper::BigCurrencyFormat(Record().coin));
  OpenSkills();
  ScrollToTheEnd();
  Tap(&Entries<SkillShopItemUI>()[3]->upgradeBtn->gameObject());
  EXPECT_EQ(Record().coin, 0);
  // Fetched again because the upgrade redrew the tab; the next tap needs the button of the new
  // entry.
  SkillShopItemUI* skill = Entries<SkillShopItemUI>()[3];
  EXPECT_EQ(skill->m_levelCountingTxt->text(), "LEVEL 1");
  EXPECT_EQ(skill->descriptionTxt->text(), Skill(3).description + " 5%");
  Tap(&skill->upgradeBtn->gameObject());
  EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::OutOfCoin)) << "in the shop's place";
  // Still level 1, so the tap that ran short raised nothing.
  EXPECT_EQ(Skill(3).level, 1);
}

TEST_F(ShopDialogTest, InALevelABuyPlacesAUnitAndRaisesThePriceShown) {
  OpenInLevel();
  // Counts the board's nodes in the Full state and passes over empty slots in the list.
  auto units = [] {
    int full = 0;
    for (const auto& node : BoardController::Ins()->nodeList)
      if (node && node->state == NodeState::Full) ++full;
    return full;
  };
  // The old price is copied first because the purchase raises it: the purse falls by the old price
  // while the redrawn label shows the new one.
  const int before = units(), coins = Record().coin, price = Gun(0).buyingPrice;
  GunShopItemUI* gun = Entries<GunShopItemUI>()[0];
  ASSERT_TRUE(gun->buyingBtn->gameObject().activeInHierarchy());
  EXPECT_FALSE(gun->m_buyNoteTxt->gameObject().activeInHierarchy());
  Tap(&gun->buyingBtn->gameObject());
  EXPECT_EQ(units(), before + 1);
  EXPECT_EQ(Record().coin, coins - price);
  EXPECT_EQ(Entries<GunShopItemUI>()[0]->m_buyingPriceTxt->text(), Helper::BigCurrencyFormat(Gun(0).buyingPrice));
  EXPECT_GT(Gun(0).buyingPrice, price);
}

TEST_F(ShopDialogTest, InTheMenuThereIsNoBoardSoNothingIsBoughtForNothing) {
  OpenFromMenu();
  const int coins = Record().coin;
  GunShopItemUI* gun = Entries<GunShopItemUI>()[0];
  EXPECT_FALSE(gun->buyingBtn->gameObject().activeInHierarchy());
  EXPECT_TRUE(gun->m_buyNoteTxt->gameObject().activeInHierarchy());
  EXPECT_EQ(gun->m_buyNoteTxt->text(), GunShopItemUI::kNoBoard);
  // The note stands where the buy button would be, so tapping it checks that this spot spends
  // nothing.
  Tap(&gun->m_buyNoteTxt->gameObject());
  EXPECT_EQ(Record().coin, coins);
}

TEST_F(ShopDialogTest, OnAFullBoardTheBuySaysSo) {
  Record().coin = 1000000;
  OpenInLevel();
  // The cap of 40 ends the loop even if purchases stop filling nodes. Each round fetches the entry
  // again after the redraw, and the large purse is there because every purchase raises the price.
  for (int buys = 0; buys < 40 && !BoardController::Ins()->IsAllNodeFull(); ++buys) {
    GunShopItemUI* gun = Entries<GunShopItemUI>()[0];
    ASSERT_TRUE(gun->buyingBtn->gameObject().activeInHierarchy());
    Tap(&gun->buyingBtn->gameObject());
  }
  // Tells a board that filled up from a loop that merely ran out of rounds.
  ASSERT_TRUE(BoardController::Ins()->IsAllNodeFull());
  GunShopItemUI* gun = Entries<GunShopItemUI>()[0];
  EXPECT_FALSE(gun->buyingBtn->gameObject().activeInHierarchy());
  EXPECT_TRUE(gun->m_buyNoteTxt->gameObject().activeInHierarchy());
  EXPECT_EQ(gun->m_buyNoteTxt->text(), GunShopItemUI::kBoardFull);
}

// A notice that stops play as every such dialog does: it takes a pause of its own.
class StopPlayNotice : public Panekit::Dialog {
 public:
  void Show() override {
    Dialog::Show();
    pause.Take();
  }
  // Giving the pause back on disable ties it to the dialog being live, so no separate closing step
  // has to remember it.
  void OnDisable() override { pause.GiveBack(); }
  GameController::PauseClaim pause;
};

TEST_F(ShopDialogTest, PlayStopsWhileTheShopShowsAndWhileTheNoticeThatReplacesItShows) {
  // Registered before the scene loads, so the notice the shop asks for is built with this dialog,
  // whose pause claim the test knows.
  Panekit::DialogTemplates::Register("OutOfCoinDialog", [](SceneObject& root) {
    root.AddComponent<StopPlayNotice>();
  });
  Record().coin = 0;
  Load(GameScene::Gameplay);
  ASSERT_TRUE(GameController::IsPlaying());
  DialogDB::Ins()->Show(DialogType::ShopDialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  StepSeconds(0.6);
  EXPECT_TRUE(GameController::IsPausing());
  Tap(&Entries<GunShopItemUI>()[0]->upgradeBtn->gameObject());
  ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::OutOfCoin));
  // By now the shop's own claim is gone with it, so the pause checked next rests on the notice's
  // claim alone. Closing the notice then lets play go on.
  StepSeconds(1);  // the shop has closed and gone
  EXPECT_EQ(Entries<ShopDialog>().size(), 0u);
  EXPECT_TRUE(GameController::IsPausing()) << "not playing behind the notice";
  DialogDB::Ins()->CloseCurrent();
  Step(2);
  EXPECT_TRUE(GameController::IsPlaying());
}

}  // namespace
}  // namespace Tavrin::Plumeward
