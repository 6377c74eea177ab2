/*
 * Covers quests from the event that advances them to the coins they pay: counting, list order, the
 * look of an entry, claiming, saving and the button that shows how many can be claimed. QuestTest
 * builds the managers around its own quest list, and StartUp must run before a test touches the
 * record, the data or the dialogs. Posted events change the saved states in UserDataHandler, and
 * the dialog, its entries and the button show those states. Tests therefore set or post progress
 * first and read the screen afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/QuestButtonPrefab.h"
#include "content/QuestDialogPrefab.h"
#include "content/RewardDialogPrefab.h"
#include "data/DataGroup.h"
#include "data/QuestGroupSO.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "dialogs/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "progression/QuestController.h"
#include "screens/QuestBtnUI.h"
#include "screens/QuestDialog.h"
#include "screens/QuestItemUI.h"
#include "screens/RewardDialog.h"
#include "screens/RewardItemUI.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using Engine::PlayerPrefs;
using Engine::SceneObject;
using Panekit::DialogType;
using Panekit::ShowType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Quest MakeQuest(QuestType type, int amountRequired, int bonus) {
  Quest quest;
  quest.type = type;
  quest.amountRequired = amountRequired;
  quest.bonus = bonus;
  return quest;
}

// The kept managers of the data scene over a quest list of the test's own (one
// quest of every type, two that count kills), the quest and reward dialogs
// from their real templates, and the game being played.
class QuestTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
    // The place in this list is the quest id used by the whole file: 0 needs 3 kills, 1 needs 2
    // chests, 2 needs 60 kills, 3 needs one wave. Reordering it would break the ids, captions and
    // bonuses expected below.
    quests.quests = {MakeQuest(QuestType::EnemyKill, 3, 100),     MakeQuest(QuestType::OpenChest, 2, 40),
                     MakeQuest(QuestType::EnemyKill, 60, 4000),   MakeQuest(QuestType::WavePassed, 1, 60),
                     MakeQuest(QuestType::LevelUnlock, 2, 300),   MakeQuest(QuestType::WarriorUnlock, 2, 300),
                     MakeQuest(QuestType::UseBooster, 1, 800),    MakeQuest(QuestType::UpgradeShield, 2, 600),
                     MakeQuest(QuestType::UseSkill, 3, 300)};
    Panekit::RegisterGenericDialogTemplates();
    RegisterRewardDialogTemplate();
    RegisterQuestDialogTemplate();
    // Fills every slot with a plain message dialog, then puts the two templates under test at the
    // index of their DialogType, so the enum values must stay below 17.
    table.dialogs.assign(17, "MessageDialog");
    table.dialogs[static_cast<size_t>(DialogType::Reward)] = std::string(kRewardDialogTemplate);
    table.dialogs[static_cast<size_t>(DialogType::Quest)] = std::string(kQuestDialogTemplate);
  }
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
  }

  // Kept apart from SetUp so that a test can install a preference store first, and can run it
  // again after a restart. Each run replaces the record, data, controller and db pointers, so
  // pointers saved from an earlier run must not be used.
  void StartUp() {
    SceneObject* managers = SceneObject::Create("Managers");
    managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    record = managers->AddComponent<UserDataHandler>();
    data = managers->AddComponent<DataGroup>();
    data->questData = &quests;
    controller = managers->AddComponent<QuestController>();
    db = Panekit::CreateDialogRegistry(&table);
    Step();
    // Play starts last, so that a test can see the list pause it and give it back.
    GameController::ChangeState(GameState::Playing);
  }

  void SetState(int id, int amount, bool claimed) { record->UpdateQuestData(id, {amount, claimed}); }
  std::vector<int> Amounts() const {
    std::vector<int> amounts;
    for (const QuestUserData& state : record->questStates) amounts.push_back(state.amount);
    return amounts;
  }

  // The half second matters to callers that click or read entries straight afterwards. A template
  // without a QuestDialog would make the cast give null.
  QuestDialog* OpenQuests() {
    auto* dialog = dynamic_cast<QuestDialog*>(db->GetDialog(DialogType::Quest));
    db->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    StepSeconds(0.5);  // its opening animation
    return dialog;
  }
  // Returns the live entries in sibling order, which is the order on screen. Entries already
  // marked for destruction are skipped, so a list that has been redrawn is not counted twice.
  static std::vector<QuestItemUI*> Entries(const QuestDialog& dialog) {
    std::vector<QuestItemUI*> entries;
    for (Engine::Transform* child : dialog.m_gridRoot->transform().children())
      if (!child->gameObject().IsDestroying())
        if (auto* item = child->gameObject().GetComponent<QuestItemUI>()) entries.push_back(item);
    return entries;
  }
  static std::vector<std::string> Captions(const QuestDialog& dialog) {
    std::vector<std::string> captions;
    for (QuestItemUI* item : Entries(dialog)) captions.push_back(item->m_claimTxt->text());
    return captions;
  }
  static std::vector<std::string> Descriptions(const QuestDialog& dialog) {
    std::vector<std::string> texts;
    for (QuestItemUI* item : Entries(dialog)) texts.push_back(item->m_descriptionTxt->text());
    return texts;
  }
  // Clicks the claim button of the entry at that place in the list.
  static void ClickClaim(const QuestDialog& dialog, size_t place) { Entries(dialog).at(place)->claimBtn->onClick.Invoke(); }

  // The data group and the dialog registry are given the addresses of these two, so they belong to
  // the fixture and stay in place for the whole test.
  QuestGroupSO quests;
  Panekit::DialogTypesSO table;
  UserDataHandler* record = nullptr;
  DataGroup* data = nullptr;
  QuestController* controller = nullptr;
  Panekit::DialogDB* db = nullptr;
};

// ---- progress ----

struct Advance {
  const char* name;
  // A plain function pointer, so the lambdas in the table below cannot capture anything; they post
  // through the dispatcher that StartUp creates.
  void (*post)();
  QuestType type;
};

class QuestEventTest : public QuestTest, public ::testing::WithParamInterface<Advance> {};

TEST_P(QuestEventTest, EachEventAdvancesEveryQuestOfItsTypeByOne) {
  StartUp();
  // Posting twice tells counting from merely setting a flag. Two deaths must leave quests 0 and 2
  // at 2 and the other seven at 0.
  GetParam().post();
  GetParam().post();
  for (size_t id = 0; id < quests.quests.size(); ++id)
    EXPECT_EQ(record->questStates[id].amount, quests.quests[id].type == GetParam().type ? 2 : 0) << "quest " << id;
}

// A template because the ids come from three different enums: GameState, GameplayAction and
// EnemyAction. Posting GameState::Completed sends only the event; it does not call ChangeState.
template <class Id>
void Post(Id id) {
  ActionManagerExtension::PostActionEvent(nullptr, id);
}

INSTANTIATE_TEST_SUITE_P(
    Events, QuestEventTest,
    ::testing::Values(
        // A replayed level counts again: completions, not new unlocks.
        Advance{"LevelCompleted", [] { Post(GameState::Completed); }, QuestType::LevelUnlock},
        Advance{"GunUnlocked", [] { Post(GameplayAction::GUN_UNLOCKED); }, QuestType::WarriorUnlock},
        // Both kill quests advance on one death.
        Advance{"EnemyDies", [] { Post(EnemyAction::DIE); }, QuestType::EnemyKill},
        Advance{"BoosterBought", [] { Post(GameplayAction::BUY_BOOSTER); }, QuestType::UseBooster},
        Advance{"WavePassed", [] { Post(GameplayAction::WAVE_PASSED); }, QuestType::WavePassed},
        Advance{"ShieldUpgraded", [] { Post(GameplayAction::UPGRADE_SHEILD); }, QuestType::UpgradeShield}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestTest, ADisabledControllerCountsNothingAndProgressGoesOnPastTheGoal) {
  StartUp();
  for (int kill = 0; kill < 5; ++kill) Post(EnemyAction::DIE);
  EXPECT_EQ(record->questStates[0].amount, 5) << "past its goal of 3";
  controller->SetEnabled(false);
  Post(EnemyAction::DIE);
  // A second kind of event shows that disabling stops the whole controller, not just the kill
  // count.
  Post(GameplayAction::WAVE_PASSED);
  EXPECT_EQ(record->questStates[0].amount, 5);
  EXPECT_EQ(record->questStates[3].amount, 0);
}

// ---- the list ----

TEST_F(QuestTest, ClaimableAndClaimedQuestsComeFirstAndAClaimKeepsTheOrder) {
  StartUp();
  SetState(0, 1, false);   // in progress
  SetState(1, 2, false);   // claimable
  SetState(2, 60, true);   // claimed
  SetState(3, 0, false);   // in progress
  SetState(4, 9, false);   // claimable, past its goal
  // Removes the saved states of quests 6 to 8 after the controller is up, so the list has to cope
  // with more quests than states.
  record->questStates.resize(6);  // quests 6.. have no saved state
  QuestDialog* dialog = OpenQuests();
  ASSERT_NE(dialog, nullptr);
  // Claimable and claimed quests form one group in front, here 1, 2 and 4, and the rest follow;
  // inside each group the ids keep their order. Quest 5 still has its state of 0, while 6 to 8
  // have none and count as not claimable.
  EXPECT_THAT(dialog->QuestItems(), ElementsAre(1, 2, 4, 0, 3, 5, 6, 7, 8));
  EXPECT_THAT(Captions(*dialog), ElementsAre("CLAIM", "CLAIMED", "CLAIM", "1/3", "0/1", "0/2", "", "", ""))
      << "an entry without saved state shows nothing";

  // Place 0 is quest 1. Its move from claimable to claimed stays inside the front group, so the
  // entries do not jump under the player's finger.
  ClickClaim(*dialog, 0);
  EXPECT_THAT(dialog->QuestItems(), ElementsAre(1, 2, 4, 0, 3, 5, 6, 7, 8));
  EXPECT_THAT(Captions(*dialog), ElementsAre("CLAIMED", "CLAIMED", "CLAIM", "1/3", "0/1", "0/2", "", "", ""));
}

// What an entry shows in each state: never told apart by colour alone.
struct Look {
  const char* name;
  QuestUserData state;
  const char* caption;
  bool checkMark;  // else the coin
  // Used as an index into the array of background sprites built in the test, so the order of the
  // two must match.
  int background;  // 0 not claimable, 1 claimable, 2 claimed
};

class QuestEntryLookTest : public QuestTest, public ::testing::WithParamInterface<Look> {};

TEST_P(QuestEntryLookTest, TheEntryShowsItsState) {
  StartUp();
  const Look& look = GetParam();
  // Quest 2 is the one with a goal of 60 and a bonus of 4000. Its place changes with its state, so
  // the entry is looked up by its description and not by its position.
  SetState(2, look.state.amount, look.state.isClaimed);
  QuestDialog* dialog = OpenQuests();
  QuestItemUI* entry = nullptr;
  for (QuestItemUI* item : Entries(*dialog))
    if (item->m_descriptionTxt->text() == "Kill 60 Enemies") entry = item;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_bonusTxt->text(), "4,000");
  EXPECT_EQ(entry->m_claimTxt->text(), look.caption);
  const Engine::UiImage* icon = entry->m_checkMarkIcon.Get();
  EXPECT_EQ(icon->sprite(), look.checkMark ? entry->m_checkMarkSp : entry->m_coinIconSp);
  const QuestItemUI::SpriteRef backgrounds[] = {entry->m_notClaimBtnBgSp, entry->m_canClaimBtnBgSp,
                                                entry->m_claimedBtnBgSp};
  EXPECT_EQ(entry->claimBtn->GetComponent<Engine::UiImage>()->sprite(), backgrounds[look.background]);
  // Since the button never goes dead, the claim itself has to refuse what may not be paid; the
  // claim cases below check that.
  EXPECT_TRUE(entry->claimBtn->IsInteractable()) << "clickable in every state";
}

INSTANTIATE_TEST_SUITE_P(States, QuestEntryLookTest,
                         ::testing::Values(Look{"InProgress", {12, false}, "12/60", false, 0},
                                           Look{"Claimable", {60, false}, "CLAIM", false, 1},
                                           Look{"ClaimedWithProgressPastTheGoal", {75, true}, "CLAIMED", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- claims ----

struct ClaimCase {
  const char* name;
  QuestUserData state;
  // False means that the click must leave the coins, the claimed flag and the current dialog as
  // they were.
  bool pays;
};

class QuestClaimRuleTest : public QuestTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(QuestClaimRuleTest, OnlyACompletedUnclaimedQuestPaysOnceThroughTheRewardDialog) {
  StartUp();
  record->coin = 10;
  SetState(1, GetParam().state.amount, GetParam().state.isClaimed);
  QuestDialog* dialog = OpenQuests();
  // Turns quest id 1 into its place in the sorted list. At 1 of 2 it is unfinished and stands
  // second, after quest 0; once claimable or claimed it moves to place 0.
  ClickClaim(*dialog, static_cast<size_t>(
                          std::find(dialog->QuestItems().begin(), dialog->QuestItems().end(), 1) -
                          dialog->QuestItems().begin()));
  // Gives null while the list itself is still current, so the pointer is used only in the paying
  // case.
  auto* reward = dynamic_cast<RewardDialog*>(db->current.Get());
  if (!GetParam().pays) {
    EXPECT_EQ(record->coin, 10);
    EXPECT_EQ(db->current.Get(), dialog) << "no reward dialog";
    EXPECT_EQ(record->questStates[1].isClaimed, GetParam().state.isClaimed);
    return;
  }
  // The start of 10 plus the bonus of 40, already paid at the click and not when the reward dialog
  // closes.
  EXPECT_EQ(record->coin, 50);
  EXPECT_TRUE(record->questStates[1].isClaimed);
  ASSERT_NE(reward, nullptr) << "stacked over the list";
  ASSERT_EQ(reward->RewardItems().size(), 1u);
  EXPECT_EQ(reward->RewardItems()[0].amount, 40);
  EXPECT_EQ(reward->RewardItems()[0].icon, reward->m_coinIconSp);

  StepSeconds(2.5);  // the reward closes itself; the list comes back
  EXPECT_EQ(db->current.Get(), dialog);
  ClickClaim(*dialog, 0);
  EXPECT_EQ(record->coin, 50) << "a second click pays nothing";
  EXPECT_EQ(db->current.Get(), dialog);
}

INSTANTIATE_TEST_SUITE_P(Rules, QuestClaimRuleTest,
                         ::testing::Values(ClaimCase{"NotCompleted", {1, false}, false},
                                           ClaimCase{"AlreadyClaimed", {2, true}, false},
                                           ClaimCase{"Completed", {2, false}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two dialogs pause in turn. The reward opens over a game that the list has already paused, so
// closing it must leave the pause alone; only closing the list brings play back.
TEST_F(QuestTest, TheListStopsPlayAndGivesItBackOnceTheRewardAndTheListHaveClosed) {
  StartUp();
  SetState(1, 2, false);
  QuestDialog* dialog = OpenQuests();
  EXPECT_EQ(GameController::state(), GameState::Pausing);
  ClickClaim(*dialog, 0);
  StepSeconds(2.5);
  ASSERT_EQ(db->current.Get(), dialog);
  EXPECT_EQ(GameController::state(), GameState::Pausing) << "the list is still open";
  dialog->Close();
  EXPECT_EQ(GameController::state(), GameState::Playing);
}

// ---- saved states ----

TEST_F(QuestTest, QuestStatesSurviveARestartExactly) {
  Testing::TempDir dir;
  // Both runs open the same file in the temporary directory, which is what carries the states
  // over. The store is moved into PlayerPrefs, which owns it from then on.
  const auto open = [&] {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open((dir.Path() / "plumeward.db").string(), &error);
    ASSERT_NE(store, nullptr) << error;
    PlayerPrefs::SetStore(std::move(store));
  };
  open();
  StartUp();
  for (int kill = 0; kill < 4; ++kill) Post(EnemyAction::DIE);
  Post(GameplayAction::WAVE_PASSED);
  // Four kills are past the goal of 3, so the claim goes through, and it saves the amount as 4.
  // The kill after it is only in memory until SaveData.
  data->ClaimAQuest(&quests.quests[0], 0, nullptr);  // saves
  Post(EnemyAction::DIE);
  record->SaveData();  // progress goes with the next save
  std::vector<std::pair<int, bool>> before;
  for (const QuestUserData& s : record->questStates) before.emplace_back(s.amount, s.isClaimed);
  // Four kills before the claim and one after it: a claimed quest goes on counting.
  ASSERT_EQ(before[0], std::make_pair(5, true));
  // Lets go of the first store before the same file is opened again.
  PlayerPrefs::SetStore(nullptr);

  RestartApplication();
  open();
  StartUp();
  std::vector<std::pair<int, bool>> after;
  for (const QuestUserData& s : record->questStates) after.emplace_back(s.amount, s.isClaimed);
  EXPECT_THAT(after, ElementsAreArray(before));
  // Quest 0 is claimed and quest 2 stands at 5 of 60, which leaves quest 3 at 1 of 1 as the only
  // one to claim.
  EXPECT_EQ(data->QuestClaimableCounting(), 1) << "the wave quest, still to claim";
}

// ---- the quest button ----

class QuestButtonTest : public QuestTest {
 protected:
  // Needs StartUp first. The frame stepped at the end lets the new button settle before its count
  // is read.
  void BuildButton() {
    Engine::Transform& hud = Engine::Canvas::Create("HUD")->transform();
    zone = Panekit::UiParts::Rect(hud, "Quest Button Zone", {150, 150});
    button = BuildQuestButton(*zone);
    ui = button->GetComponent<QuestBtnUI>();
    Step();
  }
  Engine::Text* Count() const { return ui->m_claimableCountingTxt.Get(); }
  // The largest scale the count reaches over a second.
  float PulsePeak() {
    float peak = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      peak = std::max(peak, Count()->transform().localScale().x);
    }
    return peak;
  }

  Engine::RectTransform* zone = nullptr;
  Engine::Button* button = nullptr;
  QuestBtnUI* ui = nullptr;
};

TEST_F(QuestButtonTest, OneClaimableQuestShowsX1AndPulsesUntilItIsClaimed) {
  StartUp();
  BuildButton();
  EXPECT_FALSE(Count()->gameObject().activeSelf()) << "nothing to claim";
  EXPECT_GE(button->GetComponent<Engine::RectTransform>()->sizeDelta().x, 144);

  Post(GameplayAction::WAVE_PASSED);
  ASSERT_TRUE(Count()->gameObject().activeSelf());
  EXPECT_EQ(Count()->text(), "x1");
  EXPECT_GT(PulsePeak(), 1.15f);

  // Claims through the data group with no dialog open and no frame stepped, so the button must
  // react to the claim itself. The scale has to return to 1, or the next count would start at
  // whatever size the pulse had reached.
  data->ClaimAQuest(&quests.quests[3], 3, nullptr);
  EXPECT_FALSE(Count()->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Count()->transform().localScale().x, 1);
}

TEST_F(QuestButtonTest, ShownAgainItCountsAgain) {
  StartUp();
  BuildButton();
  // Hiding and showing the zone takes the button through disable and enable, after which it must
  // hear events again.
  zone->gameObject().SetActive(false);
  zone->gameObject().SetActive(true);
  Post(GameplayAction::WAVE_PASSED);
  EXPECT_TRUE(Count()->gameObject().activeSelf());
  EXPECT_EQ(Count()->text(), "x1");
}

TEST_F(QuestButtonTest, WithoutAQuestListTheCountIsHidden) {
  StartUp();
  // Removed before the button is built, so it has to manage without a list from its first frame.
  // The booster event would otherwise complete quest 6, whose goal is 1.
  data->questData = nullptr;
  BuildButton();
  Post(GameplayAction::BUY_BOOSTER);
  EXPECT_FALSE(Count()->gameObject().activeSelf());
}

}  // namespace
}  // namespace Tavrin::Plumeward
