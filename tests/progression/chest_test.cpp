/*
 * Takes chests through their whole life: filled by a drop, paid for with coins or an ad, opened
 * through the dialog, shown in a reward dialog and stored across a restart. Most tests put chests
 * straight into the record, open them through the dialog or the controller, and then compare the
 * record, the skill charges and the dialog stack. Coins, charges and chests change when the chest
 * opens, while dialogs need frames to close, so the tests step only where a dialog has to go away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "progression/ChestFixture.h"
#include "support/SceneSearch.h"

namespace Tavrin::Plumeward::Testing {
namespace {

using Engine::SceneObject;
using Panekit::DialogDB;
using Panekit::DialogType;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// ---- opening ----

TEST_F(ChestTest, TheFirstChestIsFreeAndHoldsFiveHundredCoinsAMissileAndAFreeze) {
  ASSERT_EQ(chests->ChestRemaining(), 1);
  const ChestUserData* first = chests->CurrentChest();
  EXPECT_EQ(first->openPrice, 0);
  EXPECT_EQ(first->coinsBonus, 500);
  // The starting amount is read instead of assumed, so the checks below test the gain of 500.
  const int coins = record->coin;
  OpenChestDialog* dialog = ShowOpenChest();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_openPriceTxt->text(), "0");
  EXPECT_EQ(dialog->m_chestAmountRemainingTxt->text(), "x1");
  dialog->OpenUseCoin();
  EXPECT_EQ(record->coin, coins + 500);
  EXPECT_EQ(Charges(SkillCollectedType::RainOfMissile), 1);
  EXPECT_EQ(Charges(SkillCollectedType::FreezeAllEnemy), 1);
  EXPECT_EQ(chests->ChestRemaining(), 0);
  EXPECT_EQ(Stored().coin, coins + 500) << "opened and saved";
  EXPECT_THAT(Stored().chests, IsEmpty());
  RewardDialog* reward = ShownReward();
  ASSERT_NE(reward, nullptr);
  // The coins come first, then one item per skill bonus in the chest's own order.
  ASSERT_THAT(reward->RewardItems(), SizeIs(3));
  EXPECT_EQ(reward->RewardItems()[0].icon, reward->m_coinIconSp);
  EXPECT_EQ(reward->RewardItems()[0].amount, 500);
  EXPECT_EQ(reward->RewardItems()[1].icon, "skill_missile");
  EXPECT_EQ(reward->RewardItems()[2].icon, "skill_freeze");
}

TEST_F(ChestTest, AChestCostsThePriceOfTheLevelItWasEarnedAtWheneverItIsOpened) {
  record->chests.clear();
  record->curLevelId = 2;
  // In order: coins from 100 up to but not including 200, charges per bonus from 1 up to but not
  // including 2, and one skill bonus.
  BundleRewardSO bundle{100, 200, 1, 2, 1};
  SceneObject* drop = SceneObject::Create("Chest Drop");
  auto* reward = drop->AddComponent<BundleReward>();
  // Only a pointer is set, so the bundle must live at least as long as the reward uses it.
  reward->m_rewardStat = &bundle;
  reward->GetReward(1);
  ASSERT_EQ(chests->ChestRemaining(), 1);
  EXPECT_EQ(chests->CurrentChest()->openPrice, 300);
  // Lowered after the chest was earned, so a price worked out from the current level at opening
  // would give itself away.
  record->curLevelId = 0;
  record->coin = 299;
  OpenChestDialog* dialog = ShowOpenChest();
  EXPECT_EQ(dialog->m_openPriceTxt->text(), "300");
  dialog->OpenUseCoin();
  EXPECT_EQ(chests->ChestRemaining(), 1) << "too few coins: nothing happens";
  EXPECT_EQ(record->coin, 299);
  record->coin = 300;
  // Read before opening, since the chest leaves the list. Paying 300 out of 300 leaves 0, so the
  // coins afterwards are exactly what was inside.
  const int inside = chests->CurrentChest()->coinsBonus;
  dialog->OpenUseCoin();
  EXPECT_EQ(chests->ChestRemaining(), 0);
  EXPECT_EQ(record->coin, inside);
}

TEST_F(ChestTest, ChestsOpenNewestFirst) {
  // New chests are added at the end, so the newest is the last: 222 is opened first and 111 stays.
  record->chests = {Chest(0, 111), Chest(0, 222)};
  record->coin = 0;
  chests->OpenChest();
  EXPECT_EQ(record->coin, 222);
  ASSERT_EQ(chests->ChestRemaining(), 1);
  EXPECT_EQ(chests->CurrentChest()->coinsBonus, 111);
}

TEST_F(ChestTest, OneOfSeveralStacksTheRewardOverTheDialogAndTheLastReplacesIt) {
  // Two chests are needed, because the dialog stays under the reward only while another chest is
  // left to open.
  record->chests = {Chest(0, 10, {{SkillCollectedType::RainOfFireball, 1}}), Chest(0, 20)};
  OpenChestDialog* dialog = ShowOpenChest();
  EXPECT_EQ(dialog->m_chestAmountRemainingTxt->text(), "x2");
  dialog->OpenUseCoin();
  ASSERT_NE(ShownReward(), nullptr);
  EXPECT_THAT(DialogDB::Ins()->dialogs, SizeIs(2)) << "stacked over the open-chest dialog";
  StepSeconds(3);  // the reward closes itself
  EXPECT_EQ(DialogDB::Ins()->current.Get(), dialog);
  EXPECT_EQ(dialog->m_chestAmountRemainingTxt->text(), "x1") << "shown again, its texts rewritten";
  dialog->OpenUseCoin();
  ASSERT_NE(ShownReward(), nullptr);
  // Time for the replaced dialog to leave the stack.
  StepSeconds(1);
  EXPECT_THAT(DialogDB::Ins()->dialogs, SizeIs(1)) << "the reward took the open-chest dialog's place";
}

TEST_F(ChestTest, AChestWithoutSkillBonusesOpensForItsCoinsAlone) {
  record->chests = {Chest(0, 40)};
  record->coin = 0;
  EXPECT_TRUE(chests->OpenChest());
  EXPECT_EQ(record->coin, 40);
  ASSERT_NE(ShownReward(), nullptr);
  EXPECT_THAT(ShownReward()->RewardItems(), SizeIs(1));
}

TEST_F(ChestTest, ABonusOfAKindAtCapacityIsListedButAddsNoCharge) {
  // Three charges fill this kind. The bonus of 2 must leave the count at 3, yet the reward still
  // lists the coins and the bonus.
  skillManager->AddSkill(SkillCollectedType::FreezeAllEnemy, 3);
  record->chests = {Chest(0, 1, {{SkillCollectedType::FreezeAllEnemy, 2}})};
  chests->OpenChest();
  EXPECT_EQ(Charges(SkillCollectedType::FreezeAllEnemy), 3);
  ASSERT_NE(ShownReward(), nullptr);
  EXPECT_THAT(ShownReward()->RewardItems(), SizeIs(2));
}

// The price once taken, the chest opens even with no reward dialog to show it.
TEST_F(ChestTest, APaidChestOpensWhenNoRewardDialogCanBeMade) {
  // No template has this name, so the reward dialog can't be created. The price, the contents and
  // the save must all go through without it: 80 - 50 + 70 = 100.
  dialogTypes.dialogs[static_cast<size_t>(DialogType::Reward)] = "NoSuchRewardTemplate";
  record->chests = {Chest(50, 70, {{SkillCollectedType::RainOfMissile, 2}})};
  record->coin = 80;
  OpenChestDialog* dialog = ShowOpenChest();
  dialog->OpenUseCoin();
  EXPECT_EQ(record->coin, 80 - 50 + 70);
  EXPECT_EQ(Charges(SkillCollectedType::RainOfMissile), 2);
  EXPECT_EQ(chests->ChestRemaining(), 0);
  EXPECT_EQ(Stored().coin, 100);
  EXPECT_THAT(Stored().chests, IsEmpty());
}

// ---- the dialog's pause ----

struct PauseCase {
  const char* name;
  GameState before;
};
// GoogleTest finds this by overload and prints the case by its name instead of as raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class OpenChestPause : public ChestTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(OpenChestPause, StopsPlayAndGivesBackOnlyWhatItTook) {
  GameController::SetState(GetParam().before);
  OpenChestDialog* dialog = ShowOpenChest();
  // Only the case that starts in Playing needs a change here. For the other three the last check
  // matters: closing must not turn a pause, a lost level or a won one into play.
  EXPECT_NE(GameController::state(), GameState::Playing);
  dialog->Close();
  StepSeconds(1);
  EXPECT_EQ(GameController::state(), GetParam().before);
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Chests, OpenChestPause,
                         ::testing::Values(PauseCase{"OverPlay", GameState::Playing},
                                           PauseCase{"UnderAnotherPause", GameState::Pausing},
                                           PauseCase{"AfterGameOver", GameState::Gameover},
                                           PauseCase{"AfterTheLevelWasWon", GameState::Completed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestTest, PlayResumedUnderTheDialogStopsAgainAndResumesWhenItCloses) {
  GameController::SetState(GameState::Playing);
  OpenChestDialog* dialog = ShowOpenChest();
  // Stands for other code that resumes play while the dialog is open. Pausing once at opening
  // isn't enough; the dialog has to take play back within a frame and still resume it on closing.
  GameController::SetState(GameState::Playing);
  Step();
  EXPECT_EQ(GameController::state(), GameState::Pausing);
  dialog->Close();
  StepSeconds(1);
  EXPECT_EQ(GameController::state(), GameState::Playing);
}

// ---- the ad ----

TEST_F(ChestTest, AnAdWatchedForTheChestOpensItWithoutCharge) {
  // Created before the dialog, so that the dialog can attach its reward handler when it opens.
  auto* ads = SceneObject::Create("Ads")->AddComponent<FakeAds>();
  record->chests = {Chest(500, 30)};
  record->coin = 10;
  OpenChestDialog* dialog = ShowOpenChest();
  EXPECT_TRUE(dialog->m_watchAdButton->activeSelf());
  // The event fires before this dialog has asked for an ad, so the dialog must tell its own ad
  // from others.
  ads->OnUserReward.Invoke();
  EXPECT_EQ(chests->ChestRemaining(), 1) << "a reward earned for another screen's ad";
  dialog->OpenChestUseAds();
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(chests->ChestRemaining(), 1) << "not before the reward is earned";
  ads->OnUserReward.Invoke();
  EXPECT_EQ(chests->ChestRemaining(), 0);
  // 10 + 30: the chest's coins arrive and the price of 500 isn't taken.
  EXPECT_EQ(record->coin, 40);
}

TEST_F(ChestTest, TheAdButtonSaysSoWhileNoRewardedVideoIsReadyAndComesAliveWhenOneIs) {
  // The two captions are opposites: exactly one shows, chosen by whether a video is ready.
  const auto expectReady = [](OpenChestDialog& dialog, bool ready) {
    SceneObject& button = *dialog.m_watchAdButton;
    EXPECT_TRUE(button.activeSelf()) << "never hidden";
    EXPECT_EQ(button.GetComponent<Engine::Button>()->interactable, ready);
    EXPECT_EQ(Tavrin::Testing::FindUnder(button.transform(), "Caption")->activeSelf(), ready);
    EXPECT_EQ(Tavrin::Testing::FindUnder(button.transform(), "Ad Not Ready")->activeSelf(), !ready);
  };
  OpenChestDialog* dialog = ShowOpenChest();
  expectReady(*dialog, false);  // no ad network
  dialog->Close();
  StepSeconds(1);
  auto* ads = SceneObject::Create("Ads")->AddComponent<FakeAds>();
  ads->ready = false;
  record->chests = {Chest(0, 1)};
  dialog = ShowOpenChest();
  expectReady(*dialog, false);
  // Called directly, which goes around the button's interactable flag, so the method itself has to
  // refuse.
  dialog->OpenChestUseAds();
  EXPECT_EQ(ads->shown, 0) << "a press while none is ready asks for nothing";
  ads->ready = true;
  // The dialog stays open, so the button must notice the change by itself within a frame.
  Step();
  expectReady(*dialog, true);
}

TEST_F(ChestTest, ADialogGoneLeavesNoHandlerOnTheAds) {
  auto* ads = SceneObject::Create("Ads")->AddComponent<FakeAds>();
  OpenChestDialog* dialog = ShowOpenChest();
  // Exactly one handler while the dialog is open. One left behind after closing would be called
  // for a dialog that no longer exists.
  EXPECT_EQ(ads->OnUserReward.Count(), 1u);
  dialog->Close();
  StepSeconds(1);
  EXPECT_EQ(ads->OnUserReward.Count(), 0u);
}

// ---- filling a chest ----

TEST_F(ChestTest, SixSkillBonusesAreHeldToFourDistinctKindsAndWrittenBack) {
  record->chests.clear();
  BundleRewardSO bundle{10, 20, 1, 3, 6};
  auto* reward = SceneObject::Create("Chest Drop")->AddComponent<BundleReward>();
  reward->m_rewardStat = &bundle;
  // The contents are random, so twenty chests are filled to give a wrong range or a repeated kind
  // a chance to show.
  for (int i = 0; i < 20; ++i) reward->GetReward(2);
  EXPECT_EQ(bundle.numberSkillBonus, 4);
  for (const ChestUserData& chest : record->chests) {
    // A set drops repeats, so a size of 4 below means that the four bonuses are all of different
    // kinds.
    std::set<SkillCollectedType> kinds;
    for (const auto& bonus : chest.skillBonusList) {
      kinds.insert(bonus.type);
      EXPECT_GE(bonus.bonusAmount, 1);
      EXPECT_LT(bonus.bonusAmount, 3);
    }
    EXPECT_EQ(kinds.size(), 4u);
    // The bundle's 10 up to but not including 20, times the multiplier 2.
    EXPECT_GE(chest.coinsBonus, 20);
    EXPECT_LT(chest.coinsBonus, 40);
  }
}

// ---- a restart ----

using ChestStore = Tavrin::Testing::EngineTest;

// Runs on the plain engine fixture, because the test opens its own store and makes its own record.
TEST_F(ChestStore, AChestListSurvivesARestartExactly) {
  const Tavrin::Testing::TempDir dir;
  // Gives no result back, as ASSERT_NE requires of the function it stands in.
  const auto open = [&] {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open(dir.File("plumeward.db"), &error);
    ASSERT_NE(store, nullptr) << error;
    Engine::PlayerPrefs::SetStore(std::move(store));
  };
  // Covers a chest with two bonuses, one with a single bonus and one with none. The last price is
  // the largest 32-bit int, which would come back changed if it passed through a float.
  const std::vector<ChestUserData> chestsBefore = {
      Chest(0, 500, {{SkillCollectedType::RainOfMissile, 1}, {SkillCollectedType::FreezeAllEnemy, 1}}),
      Chest(300, 1234, {{SkillCollectedType::ReduceHaftMovement, 2}}), Chest(2147483647, 0)};
  open();
  auto* record = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
  record->chests = chestsBefore;
  record->SaveData();
  // Ends the first run, so the store is opened again and a new record is made; the old `record`
  // pointer isn't used after this.
  RestartApplication();
  open();
  record = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
  ASSERT_TRUE(record->LoadData());
  ASSERT_EQ(record->chests.size(), chestsBefore.size());
  // Compared in JSON form, the form that is saved, so a difference in any saved field fails.
  for (size_t i = 0; i < chestsBefore.size(); ++i)
    EXPECT_EQ(Engine::Json::ToJson(record->chests[i]), Engine::Json::ToJson(chestsBefore[i])) << "chest " << i;
  // Lets go of the store while the directory still exists; otherwise PlayerPrefs would keep it
  // beyond the life of `dir`.
  Engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing

