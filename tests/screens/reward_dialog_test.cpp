/*
 * Tests the reward dialog on its own, with a small dialog table and a bus whose handlers write
 * down the reward events. A test makes a dialog, adds items, shows it through the DialogDB and
 * then steps time to see its entries, its announcement and its closing. Items are added before
 * Show, because the announcement depends on whether there are any. The game state and the time
 * scale are shared between tests, so the fixture resets both around each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RewardDialogPrefab.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "screens/RewardDialog.h"
#include "screens/RewardItemUI.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::EventHandler;
using ActionEventDispatcher::GameplayAction;
using Panekit::DialogType;
using Panekit::ShowType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RewardDialogTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameController::Reset();
    Engine::Time::SetTimeScale(1);
    auto* bus = Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    // Both events go into one list, so the tests can check their order as well as their number.
    for (GameplayAction id : {GameplayAction::GET_REWARD, GameplayAction::REWARD_DIALOG_CLOSED})
      bus->RegisterEvent(id, EventHandler::From([this, id](const Engine::Payload&) {
        posts.push_back(std::string(Engine::EnumName(id)));
      }));
    Panekit::RegisterGenericDialogTemplates();
    RegisterRewardDialogTemplate();
    // Each slot gets a working dialog, which lets a test open a Message dialog over the reward;
    // only the Reward slot is then replaced.
    table.dialogs.assign(17, "MessageDialog");
    table.dialogs[static_cast<size_t>(DialogType::Reward)] = std::string(kRewardDialogTemplate);
    db = Panekit::CreateDialogRegistry(&table);
  }
  void TearDown() override {
    // One test stops time, and the scale is global, so it would otherwise stay at 0 for whatever
    // runs next.
    Engine::Time::SetTimeScale(1);
    EngineTest::TearDown();
    GameController::Reset();
  }

  static RewardDialog* NewReward() { return RewardDialog::Make(); }

  // The amount texts of the drawn entries, in sibling order.
  static std::vector<std::string> EntryAmounts(const RewardDialog& dialog) {
    std::vector<std::string> amounts;
    for (Engine::Transform* child : dialog.m_gridRoot->transform().children()) {
      if (child->gameObject().IsDestroying()) continue;
      if (auto* item = child->gameObject().GetComponent<RewardItemUI>()) amounts.push_back(item->m_amountTxt->text());
    }
    return amounts;
  }

  Panekit::DialogTypesSO table;
  Panekit::DialogDB* db = nullptr;
  std::vector<std::string> posts;
};

TEST_F(RewardDialogTest, AChestLikeRewardShowsTheCoinEntryFirstAndAnnouncesItOnce) {
  RewardDialog* dialog = NewReward();
  ASSERT_NE(dialog, nullptr);
  dialog->AddCoinRewardItem(300);
  dialog->AddRewardItem({"skill_freeze", 2});
  dialog->AddRewardItem({"skill_missile", 12500});
  db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  Step(30);
  // The entries come in the order in which they were added. Small amounts are written out and
  // large ones shortened: 12500 becomes "+12.5K".
  EXPECT_THAT(EntryAmounts(*dialog), ElementsAre("+300", "+2", "+12.5K"));
  EXPECT_EQ(dialog->RewardItems().front().icon, "coin");
  EXPECT_THAT(posts, ElementsAre("GET_REWARD"));
}

TEST_F(RewardDialogTest, ItClosesItselfTwoSecondsOfGameTimeAfterShowing) {
  RewardDialog* dialog = NewReward();
  dialog->AddCoinRewardItem(50);
  // The raw pointer cannot tell whether the dialog still exists; this handle turns false once it
  // has been destroyed.
  Engine::Ref<RewardDialog> handle(dialog);
  db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  StepSeconds(1.9);
  EXPECT_EQ(db->current.Get(), dialog);
  EXPECT_THAT(posts, ElementsAre("GET_REWARD"));
  // Brings the total to 2.1 seconds, just past the limit, while 1.9 was just short of it. The
  // closing event comes now, before the closing animation has ended.
  StepSeconds(0.2);
  EXPECT_FALSE(db->IsShowing());
  EXPECT_THAT(posts, ElementsAre("GET_REWARD", "REWARD_DIALOG_CLOSED"));
  StepSeconds(1.5);
  EXPECT_FALSE(handle) << "destroyed once its closing animation is over";
  EXPECT_THAT(posts, ElementsAre("GET_REWARD", "REWARD_DIALOG_CLOSED"));
}

TEST_F(RewardDialogTest, WhileTheGameIsFrozenItWaits) {
  RewardDialog* dialog = NewReward();
  dialog->AddCoinRewardItem(50);
  db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  Engine::Time::SetTimeScale(0);
  // Longer than the two seconds it normally stays, so a timer on real time would have closed it by
  // now.
  StepSeconds(3);
  EXPECT_EQ(db->current.Get(), dialog);
  Engine::Time::SetTimeScale(1);
  // The wait can run its full length from here, because the frozen seconds did not count.
  StepSeconds(2.1);
  EXPECT_FALSE(db->IsShowing());
}

TEST_F(RewardDialogTest, AnEmptyRewardDrawsNothingAnnouncesNothingAndStillCloses) {
  RewardDialog* dialog = NewReward();
  db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  Step(10);
  EXPECT_THAT(EntryAmounts(*dialog), IsEmpty());
  // GET_REWARD is left out when there is nothing to give, but the closing event below still comes,
  // so listeners waiting for it are not left hanging.
  EXPECT_THAT(posts, IsEmpty());
  StepSeconds(2.1);
  EXPECT_FALSE(db->IsShowing());
  EXPECT_THAT(posts, ElementsAre("REWARD_DIALOG_CLOSED"));
}

TEST_F(RewardDialogTest, ShownAgainUnderAClosedDialogItDoesNotAnnounceTwice) {
  RewardDialog* dialog = NewReward();
  dialog->AddCoinRewardItem(50);
  db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  Panekit::Dialog* above = db->GetDialog(DialogType::Message);
  db->Show(above, ShowType::STACK);
  StepSeconds(1);  // its opening animation
  // The reward becomes current a second time here. Its entries must not be drawn twice, nor
  // GET_REWARD posted again.
  above->Close();
  ASSERT_EQ(db->current.Get(), dialog);
  // With the second above, this adds up to about one and a half seconds, so the dialog has not yet
  // closed itself.
  Step(30);
  EXPECT_THAT(EntryAmounts(*dialog), ElementsAre("+50"));
  EXPECT_THAT(posts, ElementsAre("GET_REWARD"));
}

TEST_F(RewardDialogTest, MakingOneFromATemplateOfAnotherKindGivesNoneAndLeavesNoStrayCopy) {
  // The registry looks the template up through the table's address, so a change made after SetUp
  // still takes effect.
  table.dialogs[static_cast<size_t>(DialogType::Reward)] = "MessageDialog";
  const size_t objects = Engine::World::Current().ObjectCount();
  Engine::LogCapture errors(Engine::LogLevel::Error);
  EXPECT_EQ(RewardDialog::Make(), nullptr);
  EXPECT_TRUE(errors.Contains("[RewardDialog] the Reward template carries no reward dialog"));
  // Gives the rejected copy a frame to be destroyed before the objects are counted again.
  Step();
  EXPECT_EQ(Engine::World::Current().ObjectCount(), objects);
}

// It pauses play while it shows, and closing gives back only what it took:
// a level it found paused, won or lost stays so.
class RewardPauseTest : public RewardDialogTest, public ::testing::WithParamInterface<GameState> {};

TEST_P(RewardPauseTest, ClosingLeavesTheStateItFound) {
  GameController::ChangeState(GameState::Playing);
  // Every case begins in Playing and moves on from there. The dialog must restore Playing, but
  // must not turn a paused, completed or lost game back into a running one.
  if (GetParam() != GameState::Playing) GameController::ChangeState(GetParam());
  RewardDialog* dialog = NewReward();
  dialog->AddCoinRewardItem(50);
  db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  // True for each parameter: either the dialog has just paused play, or play had already stopped.
  EXPECT_FALSE(GameController::IsPlaying()) << "play stops behind it";
  StepSeconds(2.1);
  ASSERT_FALSE(db->IsShowing());
  EXPECT_EQ(GameController::state(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(States, RewardPauseTest,
                         ::testing::Values(GameState::Playing, GameState::Pausing, GameState::Completed,
                                           GameState::Gameover),
                         [](const auto& info) { return std::string(Engine::EnumName(info.param)); });

}  // namespace
}  // namespace Tavrin::Plumeward
