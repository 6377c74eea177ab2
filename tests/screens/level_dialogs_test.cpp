/*
 * Plays the real scenes through level ends, pauses, purchases and settings, and checks the dialogs
 * DialogDB shows, the GameController state they leave behind and the record they save. A typical
 * test loads a level, wins or loses it, brings up a dialog with Open and presses buttons by name,
 * then steps the clock so that animations and scene loads can run. The preference store, the game
 * controller and the time scale are global, so TearDown puts them back between tests.
 * Parameterised suites cover the buttons of a cleared level, the states around the out-of-coin
 * notice and the dialog templates.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "audio/AudioBase.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/enemies/Actor.h"
#include "combat/shield/Shield.h"
#include "content/GameIcons.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "foundation/NumberText.h"
#include "screens/ClaimLevelBonusDialog.h"
#include "screens/GunUnlockedDialog.h"
#include "screens/LevelCompleteDialog.h"
#include "screens/LevelFailedDialog.h"
#include "screens/OutOfCoinDialog.h"
#include "screens/PauseDialog.h"
#include "screens/RateDialog.h"
#include "screens/RewardDialog.h"
#include "screens/SettingBaseDialog.h"
#include "screens/SoundBtn.h"
#include "support/EngineFixture.h"
#include "support/SceneSearch.h"
#include "support/TempDir.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::GameplayAction;
using Engine::SceneObject;
using Panekit::Dialog;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

// An ad network whose rewarded video is ready when told, and that grants the
// reward only when the test says the video was watched.
class TestAds : public AdsController {
 public:
  bool videoReady = true;
  int videosShown = 0;
  int interstitials = 0;
  bool IsRewardedVideoAvaiable() const override { return videoReady; }
  // Only counts the request. The test raises OnUserReward itself, so a video can be asked for and
  // left unwatched.
  void ShowRewardedVideo() override { ++videosShown; }
  void ShowInterstitial() override { ++interstitials; }
};

// The real scenes over the real catalogue and a store of the test's choosing.
class LevelDialogsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    StartGame(std::make_unique<Engine::MemoryPreferenceStore>());
  }
  void TearDown() override {
    // The base goes first, so whatever it shuts down still finds the store and the controller in
    // place.
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
    // A test that ends while the pause dialog holds the scale at 0 would otherwise leave the next
    // test standing still.
    Engine::Time::SetTimeScale(1);
  }

  // The store is set before the first scene loads because the game reads its record and volumes
  // from it at start-up. Tests that restart the game call this again with a store over the same
  // file.
  void StartGame(std::unique_ptr<Engine::PreferenceStore> store) {
    GameController::Reset();
    Engine::PlayerPrefs::SetStore(std::move(store));
    NameGameLayers();
    RegisterGameScenes(app->scenes(), *catalogue);
    Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
    Step(2);
  }
  void LoadGameplay(int levelId = 0) {
    // Written before the load, since the new scene takes its level from the record. Ids count from
    // zero: level 0 is titled LEVEL 1.
    UserDataHandler::Ins()->curLevelId = levelId;
    Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
    Step(2);
    ASSERT_NE(GameController::Ins(), nullptr);
  }
  // Wins by force: each step kills the active enemies still listed, and inactive ones wait for a
  // later step. The loop ends when the state turns to Pausing, which is how a won level waits for
  // its bonus, or gives up after 60 * 60 = 3600 steps.
  void WinLevel() {
    for (int i = 0; i < 60 * 60 && !GameController::IsPausing(); ++i) {
      Onrush::Onrush_WaveController* wave = GameController::Ins()->CurWave();
      for (const auto& enemy : wave->enemyRemainings)
        if (SceneObject* o = enemy.Get(); o && o->activeInHierarchy()) o->GetComponent<Actor>()->TakeDamage(1e9f);
      Step();
    }
    // A failed ASSERT returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(GameController::IsPausing()) << "the level is won";
  }
  void LoseLevel() {
    // One blow far above the shield's strength. No step follows, so the game over must be set
    // within this call.
    GameController::Ins()->CurShield()->TakeDamage(1e9f);
    ASSERT_TRUE(GameController::IsGameover());
  }

  static DialogDB& db() { return *DialogDB::Ins(); }
  static Dialog* Current() { return db().current.Get(); }
  template <class T>
  static T* CurrentAs() {
    Dialog* dialog = Current();
    return dialog ? dynamic_cast<T*>(dialog) : nullptr;
  }
  // Shows the dialog (unless the screen has shown it already) and lets it open.
  void Open(DialogType type, ShowType option = ShowType::REPLACE_CURRENT) {
    if (!db().IsShowing(type)) db().Show(type, option);
    StepSeconds(0.5);
    ASSERT_TRUE(db().IsShowing(type)) << Engine::EnumName(type);
  }
  static std::string Title() {
    const Dialog* dialog = Current();
    return dialog && dialog->title ? dialog->title->text() : "<none>";
  }
  static SceneObject* InCurrent(const std::string& name) {
    Dialog* dialog = Current();
    return dialog ? Testing::FindUnder(dialog->transform(), name) : nullptr;
  }
  static std::string TextIn(const std::string& name) {
    SceneObject* o = InCurrent(name);
    const Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  // The current dialog's button of that name; it outlives its dialog's close
  // by the closing animation, so a test can press it again.
  static Engine::Ref<Engine::Button> ButtonIn(const std::string& name) {
    SceneObject* o = InCurrent(name);
    // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions that return
    // void. A missing button yields an empty reference, which Press ignores.
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }
  // Calls the click handlers directly without looking at the interactable flag. A reference whose
  // button is already gone gives null, and the press does nothing.
  static void Press(const Engine::Ref<Engine::Button>& button) {
    if (Engine::Button* b = button.Get()) b->onClick.Invoke();
  }
  static void Click(const std::string& name) { Press(ButtonIn(name)); }
  std::string ActiveScene() const { return app->scenes().GetActiveScene().name; }
  // The record as the store holds it, not as the game has it in memory.
  static nlohmann::json StoredRecord() { return nlohmann::json::parse(Engine::PlayerPrefs::GetString("GameData", "{}")); }
  static int Coins() { return UserDataHandler::Ins()->coin; }
  // The reward dialog in the bonus dialog's place, showing the coins paid.
  static void ExpectRewardOf(int coins) {
    const auto* reward = CurrentAs<RewardDialog>();
    ASSERT_NE(reward, nullptr);
    // Also guards the index 0 used below.
    ASSERT_EQ(reward->RewardItems().size(), 1u);
    EXPECT_EQ(reward->RewardItems()[0].amount, coins);
    EXPECT_EQ(reward->RewardItems()[0].icon, "coin");
  }
  static TestAds* InstallAds() { return SceneObject::Create("Ads")->AddComponent<TestAds>(); }

  // The game is expected to work on this very object: one test blanks an entry in it before
  // loading gameplay, another compares the address of a level's template inside it.
  std::unique_ptr<GameCatalogue> catalogue;
};

TEST_F(LevelDialogsTest, TheBonusOfTheFirstLevelIsTitledLevelOnePaidOnceShownAsARewardThenTheLevelClearedFollows) {
  LoadGameplay(0);
  WinLevel();
  const int bonus = GameController::Ins()->LevelCoinBonus();
  Open(DialogType::ClaimLevelBonus);
  EXPECT_EQ(Title(), "LEVEL 1 CLEARED");
  EXPECT_EQ(TextIn("Bonus Amount"), Helper::BigCurrencyFormat(bonus));
  EXPECT_TRUE(InCurrent("Claim x2")->activeSelf()) << "no rewarded video: x2 stays in place";
  EXPECT_FALSE(ButtonIn("Claim x2")->interactable) << "greyed";
  EXPECT_TRUE(InCurrent("Ad Not Ready")->activeSelf()) << "and says why";
  const int coins = Coins();
  // Kept as a reference because the first press replaces the dialog, and a second lookup by name
  // would search the reward dialog instead.
  const Engine::Ref<Engine::Button> claim = ButtonIn("Claim");
  Press(claim);
  Press(claim);
  EXPECT_EQ(Coins(), coins + bonus);
  EXPECT_EQ(StoredRecord()["coin"], coins + bonus) << "saved";
  ExpectRewardOf(bonus);
  // No button is pressed here: the reward dialog has to give way to the next one by itself within
  // these three seconds.
  StepSeconds(3);
  ASSERT_TRUE(db().IsShowing(DialogType::LevelCompleted));
  EXPECT_EQ(Title(), "LEVEL 1 CLEARED");
  EXPECT_TRUE(GameController::IsCompleted());
  EXPECT_EQ(db().dialogs.size(), 1u) << "each took the place of the one before";
  EXPECT_EQ(Coins(), coins + bonus) << "paid once";
}

TEST_F(LevelDialogsTest, WithoutARewardDialogTheBonusIsStillPaidOnceAndTheLevelClearedFollowsAtOnce) {
  // An empty entry leaves the reward dialog without a template. It is blanked before the scene
  // loads, and the claim must then go straight on to the level cleared.
  catalogue->dialogs.dialogs[static_cast<size_t>(DialogType::Reward)] = "";
  LoadGameplay(0);
  WinLevel();
  const int bonus = GameController::Ins()->LevelCoinBonus();
  const int coins = Coins();
  Open(DialogType::ClaimLevelBonus);
  const Engine::Ref<Engine::Button> claim = ButtonIn("Claim");
  Press(claim);
  Press(claim);
  EXPECT_EQ(Coins(), coins + bonus);
  EXPECT_TRUE(db().IsShowing(DialogType::LevelCompleted));
  StepSeconds(1);
  // After a second the closed dialog may be gone along with its button; the press must pay nothing
  // in either case.
  Press(claim);
  EXPECT_EQ(Coins(), coins + bonus);
}

TEST_F(LevelDialogsTest, TheDoubleClaimWaitsForTheWatchedVideoAndPaysTwiceTheBonusOnce) {
  // The pointer is used to the end of the test, so the ads object has to live through the scene
  // load that follows.
  TestAds* ads = InstallAds();
  LoadGameplay(0);
  WinLevel();
  const int bonus = GameController::Ins()->LevelCoinBonus();
  const int coins = Coins();
  Open(DialogType::ClaimLevelBonus);
  ASSERT_TRUE(ButtonIn("Claim x2")->interactable);
  EXPECT_FALSE(InCurrent("Ad Not Ready")->activeSelf());
  // Raised before x2 is pressed, as if a video started elsewhere had been watched.
  ads->OnUserReward.Invoke();
  EXPECT_EQ(Coins(), coins) << "a reward nobody asked for here pays nothing";
  Click("Claim x2");
  EXPECT_EQ(ads->videosShown, 1);
  StepSeconds(1);
  EXPECT_EQ(Coins(), coins) << "a video not watched to the end pays nothing";
  EXPECT_TRUE(db().IsShowing(DialogType::ClaimLevelBonus)) << "and the dialog stays";
  ads->OnUserReward.Invoke();
  // The network may report the same video twice. With a bonus of 50 the coins must rise by 100,
  // not by 200.
  ads->OnUserReward.Invoke();
  EXPECT_EQ(Coins(), coins + 2 * bonus);
  ExpectRewardOf(2 * bonus);
  StepSeconds(3);
  EXPECT_TRUE(db().IsShowing(DialogType::LevelCompleted));
  EXPECT_GE(ads->interstitials, 1) << "the level cleared asks for an interstitial";
  ads->OnUserReward.Invoke();
  EXPECT_EQ(Coins(), coins + 2 * bonus) << "the closed bonus dialog listens no more";
}

TEST_F(LevelDialogsTest, TheBackKeyClosesNoLevelEndDialogSinceEachIsTheOnlyWayOn) {
  // Declared before the input service built on it, so it is destroyed after it.
  Engine::ScriptedInputBackend script;
  Engine::InputService input(*app, script);
  LoadGameplay(0);
  WinLevel();
  for (DialogType type : {DialogType::ClaimLevelBonus, DialogType::LevelCompleted, DialogType::LevelFailed}) {
    // Open replaces the current dialog by default, so each type stands alone when the back key is
    // pressed.
    Open(type);
    script.PressBack().EndFrame();
    StepSeconds(1);
    EXPECT_TRUE(db().IsShowing(type)) << Engine::EnumName(type);
  }
  Open(DialogType::Pause);
  script.PressBack().EndFrame();
  StepSeconds(1);
  EXPECT_FALSE(db().IsShowing()) << "while the pause closes on it";
  // Closing by the back key must restore the time scale just as the Resume button does.
  EXPECT_EQ(Engine::Time::timeScale(), 1);
}

// Which level the gameplay scene that follows plays, if one follows.
enum class Then { Menu, NextLevel, SameLevel };

struct ClearedCase {
  // Becomes the test's name in gtest, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* button;
  bool lastLevel;
  Then then;
};

class LevelClearedButtons : public LevelDialogsTest, public ::testing::WithParamInterface<ClearedCase> {};

TEST_P(LevelClearedButtons, LeadWhereTheyShould) {
  const ClearedCase& c = GetParam();
  // Level ids are indices into waveControllers, so the last playable one is the size less one.
  const int last = static_cast<int>(catalogue->levels.waveControllers.size()) - 1;
  const int played = c.lastLevel ? last : 0;
  LoadGameplay(played);
  GameController::Ins()->LevelCompleted();  // as the last wave's end does
  // Claims the bonus here instead of through its dialog, so the test can begin at the level
  // cleared.
  GameController::Ins()->ClaimLevelBonus(1);
  Open(DialogType::LevelCompleted);
  const Engine::Ref<Engine::Button> button = ButtonIn(c.button);
  Press(button);
  Press(button);  // a second press does nothing more
  StepSeconds(2);
  if (c.then == Then::Menu) {
    EXPECT_EQ(ActiveScene(), "Menu");
    return;
  }
  EXPECT_EQ(ActiveScene(), "Gameplay");
  ASSERT_NE(GameController::Ins(), nullptr);
  // The win has already moved the saved level on, so Replay must return to the one just played.
  // After level 0, Next gives 1 and Replay gives 0.
  EXPECT_EQ(GameController::Ins()->LevelId(), c.then == Then::NextLevel ? played + 1 : played);
  EXPECT_TRUE(GameController::IsPlaying());
}

// The empty first argument leaves out the prefix, so a test reads
// LevelClearedButtons.LeadWhereTheyShould/NextLevel.
INSTANTIATE_TEST_SUITE_P(, LevelClearedButtons,
                         ::testing::Values(ClearedCase{"NextLevel", "Next", false, Then::NextLevel},
                                           ClearedCase{"NextAfterTheLastLevel", "Next", true, Then::Menu},
                                           ClearedCase{"Home", "Home", false, Then::Menu},
                                           ClearedCase{"Replay", "Replay", false, Then::SameLevel},
                                           ClearedCase{"ReplayTheLastLevel", "Replay", true, Then::SameLevel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogsTest, ReplayAfterAWinPlaysTheWonLevelAndKeepsTheAdvanceSaved) {
  LoadGameplay(2);
  WinLevel();
  Open(DialogType::LevelCompleted);
  Click("Replay");
  StepSeconds(2);
  ASSERT_NE(GameController::Ins(), nullptr);
  EXPECT_EQ(GameController::Ins()->LevelId(), 2);
  // Compared by address, so another level with equal waves would not pass.
  EXPECT_EQ(GameController::Ins()->WaveTemplate(), &catalogue->levels.waveControllers[2]);
  EXPECT_TRUE(UserDataHandler::Ins()->IsLevelUnlocked(3)) << "the next level stays open";
  const nlohmann::json stored = StoredRecord();
  // Played and saved level part ways here: the scene runs level 2 while the record stays at 3.
  // Saving the replayed level would throw the win's advance away.
  EXPECT_EQ(stored["curLevelId"], 3) << "the stored record keeps the win's advance";
  WinLevel();
  // Stays at 3 and does not become 4, so the advance is counted from the level played and not from
  // the saved one.
  EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 3) << "winning the replay leads on to the same next level";
}

TEST_F(LevelDialogsTest, TheFailedDialogNamesTheLevelAndCauseAndReplayRestartsItInPlace) {
  LoadGameplay(1);
  LoseLevel();
  Open(DialogType::LevelFailed);
  EXPECT_EQ(Title(), "LEVEL 2 FAILED");
  EXPECT_EQ(TextIn("Cause"), "The shield broke");
  // Kept to tell a restart in place from a scene load, which would bring a new controller.
  const GameController* game = GameController::Ins();
  Click("Try Again");
  Step();
  EXPECT_EQ(GameController::Ins(), game) << "in place, no scene load";
  EXPECT_TRUE(GameController::IsPlaying());
  EXPECT_FLOAT_EQ(game->CurShield()->DurabilityRemainingRate(), 1);
  StepSeconds(1);
  EXPECT_FALSE(db().IsShowing());

  // The restarted level is lost again, which shows that it can still fail and that Home leads out
  // from there.
  LoseLevel();
  Open(DialogType::LevelFailed);
  Click("Home");
  StepSeconds(2);
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelDialogsTest, ANewGunLevelIsAnnouncedWithItsIconAndNumberAndHoldsPlayForOneAndAHalfSeconds) {
  LoadGameplay(0);
  // Ends up with the item of the last filled node. Any item would do, as long as a fresh level
  // starts with at least one on the board.
  NodeItem* unit = nullptr;
  for (const auto& node : BoardController::Ins()->nodeList)
    if (node && node->CurNodeItem()) unit = node->CurNodeItem();
  ASSERT_NE(unit, nullptr);
  // As a merge announces the level it unlocked (as an Object: NodeItem's own Id() is its gun id).
  Engine::Object* unlocked = unit;
  ActionEventDispatcher::ActionEventDispatcher::Ins()->PostEvent(GameplayAction::GUN_UNLOCKED, unlocked);
  // Read with no step in between, so the dialog must be up before PostEvent returns.
  auto* dialog = CurrentAs<GunUnlockedDialog>();
  ASSERT_NE(dialog, nullptr);
  // Gun ids count from zero and the number shown counts from one.
  EXPECT_EQ(TextIn("Number"), NumberText::TwoDigits(unit->Id() + 1));
  const auto icon = GameIcon(catalogue->gunShop.gunStats[static_cast<size_t>(unit->Id())].thumb);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(dialog->m_gunIcon->sprite(), icon) << "the unit's own gun";
  EXPECT_TRUE(GameController::IsPausing());
  // At 1.3 seconds the dialog must still be open; 0.6 more makes 1.9, which leaves 0.4 for closing
  // after the one and a half.
  StepSeconds(1.3);
  EXPECT_TRUE(db().IsShowing(DialogType::GunUnlocked));
  StepSeconds(0.6);
  EXPECT_FALSE(db().IsShowing(DialogType::GunUnlocked)) << "closed by itself";
  EXPECT_TRUE(GameController::IsPlaying());
}

// The out-of-coin notice over each state play can be in when a purchase fails.
struct OutOfCoinCase {
  const char* name;
  GameState before;
  // Posts a game over while the notice is open, so the state to return to is no longer the one it
  // found.
  bool gameoverWhileShown;
  // Equal to the state before, except when the level is lost behind the notice: closing it must
  // not bring a lost level back to Playing.
  GameState after;
};

class OutOfCoinGivesBackOnlyWhatItTook : public LevelDialogsTest,
                                         public ::testing::WithParamInterface<OutOfCoinCase> {};

TEST_P(OutOfCoinGivesBackOnlyWhatItTook, WhenClosed) {
  const OutOfCoinCase& c = GetParam();
  LoadGameplay(0);
  // A freshly loaded level is already in Playing, so only the other states need setting.
  if (c.before != GameState::Playing) GameController::SetState(c.before);
  Open(DialogType::OutOfCoin);
  EXPECT_FALSE(GameController::IsPlaying()) << "no play behind the notice";
  // As the battle wall reports an enemy that got through.
  if (c.gameoverWhileShown) ActionEventDispatcher::ActionEventDispatcher::Ins()->PostEvent(GameState::Gameover);
  Click("Ok");
  StepSeconds(1);
  EXPECT_FALSE(db().IsShowing(DialogType::OutOfCoin));
  EXPECT_EQ(GameController::state(), c.after);
}

INSTANTIATE_TEST_SUITE_P(, OutOfCoinGivesBackOnlyWhatItTook,
                         ::testing::Values(OutOfCoinCase{"DuringPlay", GameState::Playing, false, GameState::Playing},
                                           OutOfCoinCase{"AfterAGameOver", GameState::Gameover, false,
                                                         GameState::Gameover},
                                           OutOfCoinCase{"AfterAWin", GameState::Completed, false,
                                                         GameState::Completed},
                                           OutOfCoinCase{"UnderAnotherPause", GameState::Pausing, false,
                                                         GameState::Pausing},
                                           OutOfCoinCase{"LostWhileShown", GameState::Playing, true,
                                                         GameState::Gameover}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogsTest, PauseFreezesGameTimeAndClosingRestoresTimeScaleAndState) {
  LoadGameplay(0);
  // Lets the level run first, so the pause stops a clock that was moving.
  StepSeconds(1.5);
  Open(DialogType::Pause);
  EXPECT_EQ(Engine::Time::timeScale(), 0);
  EXPECT_FALSE(GameController::IsPlaying());
  const double gameTime = Engine::Time::time();
  StepSeconds(2);
  // Exact equality is right for a double here, because a time scale of 0 adds nothing in any step.
  EXPECT_EQ(Engine::Time::time(), gameTime) << "the level stands still";
  Click("Resume");
  StepSeconds(0.5);
  EXPECT_FALSE(db().IsShowing());
  EXPECT_EQ(Engine::Time::timeScale(), 1);
  EXPECT_TRUE(GameController::IsPlaying());

  // Only the state is changed and the shield is left whole, so Gameover can come back only because
  // the dialog remembered it.
  GameController::SetState(GameState::Gameover);
  Open(DialogType::Pause);
  Click("Close");
  StepSeconds(0.5);
  EXPECT_TRUE(GameController::IsGameover()) << "the state in force before it opened";
  EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(LevelDialogsTest, PauseHomeAndReplayLeaveItWithTimeRunning) {
  LoadGameplay(0);
  LoseLevel();
  // The state is forced back to Playing while the shield stays broken. The full shield after
  // Replay then proves a restart, since merely resuming would leave it at nothing.
  GameController::SetState(GameState::Playing);
  Open(DialogType::Pause);
  Click("Replay");
  Step();
  EXPECT_TRUE(GameController::IsPlaying());
  EXPECT_EQ(Engine::Time::timeScale(), 1);
  EXPECT_FLOAT_EQ(GameController::Ins()->CurShield()->DurabilityRemainingRate(), 1) << "the level started over";

  // Gives the replayed pause time to close before a new one is opened.
  StepSeconds(0.5);
  Open(DialogType::Pause);
  Click("Home");
  StepSeconds(2);
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(LevelDialogsTest, APauseGoneWithItsSceneLeavesTimeRunning) {
  LoadGameplay(0);
  Open(DialogType::Pause);
  // The scene goes away with no button pressed, so the dialog must give the time scale back when
  // it is destroyed and not only when it is closed.
  Helper::LoadScene(Engine::EnumName(GameScene::Menu), false);
  Step(2);
  EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(LevelDialogsTest, VolumesSetInTheSettingsApplyAtOnceAndSurviveARestart) {
  Testing::TempDir dir;
  const std::string path = dir.File("plumeward.db");
  // Each call opens the same file anew, so values pass from one run of the game to the next only
  // through the disk.
  auto open = [&path] {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open(path, &error);
    EXPECT_TRUE(store) << error;
    return store;
  };
  // SetUp has already started the game on a memory store; this run begins again on the file.
  RestartApplication();
  StartGame(open());
  Open(DialogType::Setting);
  auto* settings = CurrentAs<SettingBaseDialog>();
  ASSERT_NE(settings, nullptr);
  settings->m_musicSlider->SetValue(0.2f);
  settings->m_soundSlider->SetValue(0.7f);
  // Checked with no step after SetValue, so the slider's change must reach the audio within the
  // call.
  EXPECT_FLOAT_EQ(AudioBase::Ins()->musicVolume, 0.2f) << "at once";
  EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, 0.7f);
  Click("Ok");
  StepSeconds(1);

  RestartApplication();
  // Drops the first store before open() runs. As an argument, open() is evaluated before StartGame
  // replaces the store, so otherwise the file would be open twice.
  Engine::PlayerPrefs::SetStore(nullptr);
  StartGame(open());
  EXPECT_FLOAT_EQ(AudioBase::Ins()->musicVolume, 0.2f) << "applied at start-up";
  EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, 0.7f);
  Open(DialogType::Setting);
  // The earlier pointer belonged to the application that was restarted, so the dialog is fetched
  // again.
  settings = CurrentAs<SettingBaseDialog>();
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->m_musicSlider->value(), 0.2f);
  EXPECT_FLOAT_EQ(settings->m_soundSlider->value(), 0.7f);
}

TEST_F(LevelDialogsTest, ASavedVolumeOutOfRangeIsHeldWithinTheSlider) {
  // The sliders run from 0 to 1, so 7 is held at 1 and -3 at 0. Opening the dialog is enough to
  // bring the volumes into range.
  UserDataHandler::Ins()->setting.musicVol = 7;
  UserDataHandler::Ins()->setting.soundVol = -3;
  Open(DialogType::Setting);
  EXPECT_FLOAT_EQ(AudioBase::Ins()->musicVolume, 1);
  EXPECT_FLOAT_EQ(AudioBase::Ins()->sfxVolume, 0);
}

TEST_F(LevelDialogsTest, RatingMarksThePlayerAsRatedAndLaterDoesNot) {
  Open(DialogType::RateUs);
  // "No" comes first while the flag is still false; after a "Yes" the test could not tell whether
  // "No" had set it.
  Click("No");
  StepSeconds(1);
  EXPECT_FALSE(UserDataHandler::Ins()->setting.isUserRated);
  Open(DialogType::RateUs);
  Click("Yes");
  StepSeconds(1);
  EXPECT_FALSE(db().IsShowing());
  EXPECT_TRUE(UserDataHandler::Ins()->setting.isUserRated);
  EXPECT_EQ(StoredRecord()["setting"]["isUserRated"], true);
}

// Each template carries its dialog's class; every button of it plays the click
// sound and is big enough to hit, every text big enough to read.
struct TemplateCase {
  DialogType type;
  // A function pointer lets each row carry a class to test for, since a type itself cannot be a
  // value in the table.
  bool (*carriesItsClass)(Dialog*);
};

// A null dialog gives false, as dynamic_cast turns null into null.
template <class T>
bool Is(Dialog* dialog) {
  return dynamic_cast<T*>(dialog) != nullptr;
}

class LevelDialogTemplates : public LevelDialogsTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(LevelDialogTemplates, CarryTheirClassTheClickSoundAndReadableSizes) {
  // Fetched from the database without Show, so the test destroys it itself at the end.
  Dialog* dialog = db().GetDialog(GetParam().type);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(GetParam().carriesItsClass(dialog));
  std::vector<Engine::Button*> buttons;
  dialog->gameObject().GetComponentsInChildren(buttons, true);
  // With no buttons found, the loop below would check nothing and still pass.
  EXPECT_FALSE(buttons.empty());
  for (Engine::Button* button : buttons) {
    EXPECT_NE(button->GetComponent<SoundBtn>(), nullptr) << button->gameObject().name();
    const Engine::Vec2 size = button->GetComponent<Engine::RectTransform>()->sizeDelta();
    EXPECT_GE(size.x, 144) << button->gameObject().name();
    EXPECT_GE(size.y, 144) << button->gameObject().name();
  }
  std::vector<Engine::Text*> texts;
  dialog->gameObject().GetComponentsInChildren(texts, true);
  for (const Engine::Text* text : texts) EXPECT_GE(text->fontSize(), 34) << text->gameObject().name();
  Engine::Destroy(&dialog->gameObject());
}

// Tests are named after the dialog type, which works because each type has one row; a second row
// for the same type would repeat a name, which gtest rejects.
INSTANTIATE_TEST_SUITE_P(, LevelDialogTemplates,
                         ::testing::Values(TemplateCase{DialogType::ClaimLevelBonus, &Is<ClaimLevelBonusDialog>},
                                           TemplateCase{DialogType::LevelCompleted, &Is<LevelCompleteDialog>},
                                           TemplateCase{DialogType::LevelFailed, &Is<LevelFailedDialog>},
                                           TemplateCase{DialogType::GunUnlocked, &Is<GunUnlockedDialog>},
                                           TemplateCase{DialogType::OutOfCoin, &Is<OutOfCoinDialog>},
                                           TemplateCase{DialogType::Setting, &Is<SettingBaseDialog>},
                                           TemplateCase{DialogType::Pause, &Is<PauseDialog>},
                                           TemplateCase{DialogType::RateUs, &Is<RateDialog>}),
                         [](const auto& info) { return Engine::EnumName(info.param.type); });

}  // namespace
}  // namespace Tavrin::Plumeward
