// The ad service in the real scenes over the simulated network: consent at
// the first start, interstitials after levels, the rewarded buttons, the
// app-open ad and consent errors, as a player meets them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdmobController.h"
#include "ads/OpenAdCtr.h"
#include "combat/enemies/Actor.h"
#include "combat/shield/Shield.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "dialogs/DialogDB.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "screens/ClaimLevelBonusDialog.h"
#include "support/EngineFixture.h"
#include "support/SceneSearch.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Testing {
namespace {

namespace Ads = Engine::Ads;
using Engine::SceneObject;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;
using Plumeward::GameController;

// Runs the game's own scenes over a network that answers after some time. The tests therefore step
// frames until a condition holds instead of invoking callbacks, and act as the player by closing
// ads and pressing buttons.
class AdsInGameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    // Overrides whatever rate the asset data carries, since the expected levels 2 and 4 hold for a
    // rate of 2 only.
    catalogue->ads.interstitialAdShowRate = 2;
    now = 1.0e9;
    // The clock reads the now field at each call, so a test moves time by changing the field.
    // Frames do not advance it.
    Engine::WallClock::SetOverride([this] { return now; });
  }
  void TearDown() override {
    // The network leaves its application's frames before the application goes.
    network.reset();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
    // The override points at this fixture, so it must be gone before the fixture is.
    Engine::WallClock::ClearOverride();
  }
  // The first start: the data scene, the consent form accepted, the units loaded.
  void StartGame(Ads::SimulatedAdSettings settings = {}) {
    GameController::Reset();
    // A new, empty store means that no earlier consent or progress is found, which is what makes
    // this a first start.
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    // Made before the first scene loads, because the ad controller that comes with that scene
    // needs a network to talk to.
    network = std::make_unique<Ads::SimulatedAdNetwork>(*app, settings);
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(app->scenes(), *catalogue);
    Plumeward::Helper::LoadScene(Engine::EnumName(Plumeward::GameScene::DataTransfer), false);
    Step(2);
    ASSERT_NE(dynamic_cast<AdmobController*>(AdsController::Ins()), nullptr);
    ASSERT_TRUE(StepUntil([&] { return network->formShowing().has_value(); })) << "consent asked at the first start";
    ASSERT_TRUE(network->AnswerForm(true));
    // An offered rewarded video is the sign that consent, initialisation and loading have all gone
    // through.
    ASSERT_TRUE(StepUntil([] { return IsRewardedVideoOffered(); })) << "units loaded once consented and initialised";
  }
  template <class Done>
  bool StepUntil(Done done, double seconds = 5) {
    // Counts sixty frames to the second, so the default of 5 allows 300. The condition is tested
    // before each frame, and one that already holds costs none.
    for (int i = 0; i < seconds * 60 && !done(); ++i) Step();
    return done();
  }
  void LoadGameplay(int levelId) {
    // Chosen before the scene loads, since the scene builds its level from it.
    Plumeward::UserDataHandler::Ins()->curLevelId = levelId;
    Plumeward::Helper::LoadScene(Engine::EnumName(Plumeward::GameScene::Gameplay), false);
    Step(2);
    ASSERT_NE(GameController::Ins(), nullptr);
  }
  void WinLevel() {
    // Gives up after 3600 frames, a minute of play. The pause is taken as the sign that the level
    // has ended.
    for (int i = 0; i < 60 * 60 && !GameController::IsPausing(); ++i) {
      // Enemies may join the wave or become active later, so the list is read again every frame.
      // Those already gone or not yet active are passed over, and the damage is far beyond any
      // health they could have.
      for (const auto& enemy : GameController::Ins()->CurWave()->enemyRemainings)
        if (SceneObject* o = enemy.Get(); o && o->activeInHierarchy()) o->GetComponent<Plumeward::Actor>()->TakeDamage(1e9f);
      Step();
    }
    ASSERT_TRUE(GameController::IsPausing()) << "the level is won";
  }
  // The player's side of the network's screen.
  bool AdUp() const { return network->showing().has_value(); }
  // The first AdUp keeps the second half from reading an empty optional when nothing is on screen.
  bool AdUp(Ads::FullScreenFormat format) const { return AdUp() && network->showing()->format == format; }
  bool WatchToEnd() {
    // Running the countdown out first is what earns the reward. CloseAd on its own stands for a
    // player who leaves early.
    network->FinishCountdown();
    return network->CloseAd();
  }

  static DialogDB& db() { return *DialogDB::Ins(); }
  void Open(DialogType type) {
    // The game may have opened this dialog by itself. Showing it again would replace it, so it is
    // opened only when missing.
    if (!db().IsShowing(type)) db().Show(type, ShowType::REPLACE_CURRENT);
    StepSeconds(0.5);
    ASSERT_TRUE(db().IsShowing(type)) << Engine::EnumName(type);
  }
  // Looks under the current dialog alone, so an object of the same name elsewhere in the scene is
  // not picked up. Null when no dialog is open.
  static SceneObject* InCurrent(const std::string& name) {
    Panekit::Dialog* dialog = db().current.Get();
    return dialog ? FindUnder(dialog->transform(), name) : nullptr;
  }
  static Engine::Button* ButtonIn(const std::string& name) {
    SceneObject* o = InCurrent(name);
    return o ? o->GetComponent<Engine::Button>() : nullptr;
  }

  std::unique_ptr<Plumeward::GameCatalogue> catalogue;
  std::unique_ptr<Ads::SimulatedAdNetwork> network;
  double now = 0;
  Engine::LogCapture log;
};

TEST_F(AdsInGameTest, WithARateOfTwoFourLevelsEndingShowTwoInterstitialsAfterTheSecondAndTheFourth) {
  StartGame();
  std::vector<int> shownAfter;
  for (int level = 0; level < 4; ++level) {
    LoadGameplay(level);
    // Watches two seconds of play, 120 frames, before the level is won, so an ad left over from
    // the previous level would be caught too.
    EXPECT_FALSE(StepUntil([&] { return AdUp(); }, 2)) << "never an ad during play";
    WinLevel();
    Open(DialogType::LevelCompleted);
    // After levels 1 and 3 the full second passes with no ad. After levels 2 and 4 the wait ends
    // as soon as one is up.
    if (StepUntil([&] { return AdUp(Ads::FullScreenFormat::Interstitial); }, 1)) {
      // Level ids start at 0, so one is added to get the number of levels finished.
      shownAfter.push_back(level + 1);
      ASSERT_TRUE(WatchToEnd());
    }
    // Leaves time for the dialog and the ad to go and for the next interstitial to load before
    // another level starts.
    StepSeconds(1);
  }
  EXPECT_EQ(shownAfter, (std::vector<int>{2, 4}));
}

TEST_F(AdsInGameTest, ReturningMoreThanFourHoursAfterTheAppOpenAdLoadedShowsNothing) {
  StartGame();
  network->AppStateChanged.Invoke(Ads::AppState::Background);
  // The first return to the game shows the ad loaded at the start. Closing it starts the load
  // whose age the rest of the test is about.
  network->AppStateChanged.Invoke(Ads::AppState::Foreground);
  EXPECT_TRUE(log.Contains("App State changed to : Foreground"));
  ASSERT_TRUE(StepUntil([&] { return AdUp(Ads::FullScreenFormat::AppOpen); }));
  ASSERT_TRUE(WatchToEnd());
  ASSERT_TRUE(StepUntil([] {
    auto* admob = dynamic_cast<AdmobController*>(AdsController::Ins());
    return admob->openAd->IsReady();
  })) << "the next one loads after the close";

  // One second past the validity is enough. Only the clock jumps and no frame runs, so the unit
  // cannot fetch a fresh ad in between.
  now += OpenAdCtr::kValiditySeconds + 1;
  // Empties the log so that the line found below must come from this return.
  log.Clear();
  network->AppStateChanged.Invoke(Ads::AppState::Foreground);
  EXPECT_TRUE(log.Contains("App open ad is not ready yet."));
  EXPECT_FALSE(StepUntil([&] { return AdUp(); }, 1));
}

TEST_F(AdsInGameTest, NoAppOpenAdComesUpInTheMiddleOfALevel) {
  StartGame();
  LoadGameplay(0);
  // The state is checked first, because an ad held back for any other reason would prove nothing
  // about play.
  ASSERT_TRUE(GameController::IsPlaying());
  network->AppStateChanged.Invoke(Ads::AppState::Foreground);
  EXPECT_FALSE(StepUntil([&] { return AdUp(); }, 1));
}

TEST_F(AdsInGameTest, ARewardedVideoClosedEarlyPaysNoBonusAndTheButtonSaysNotReadyUntilTheNextLoads) {
  StartGame();
  LoadGameplay(0);
  WinLevel();
  // Read before the dialog opens, so that the comparisons below cover everything the claim might
  // pay.
  const int coins = Plumeward::UserDataHandler::Ins()->coin;
  Open(DialogType::ClaimLevelBonus);
  ASSERT_TRUE(ButtonIn("Claim x2")->interactable);
  ButtonIn("Claim x2")->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return AdUp(Ads::FullScreenFormat::Rewarded); }));
  // The dialog updates its button in its own frame, so one has to pass before the button is read.
  Step();
  EXPECT_FALSE(ButtonIn("Claim x2")->interactable) << "while it is on screen";
  // Closed with the countdown still running, so the network grants no reward and the dialog must
  // stay open and unclaimed.
  ASSERT_TRUE(network->CloseAd());
  Step();
  EXPECT_EQ(Plumeward::UserDataHandler::Ins()->coin, coins) << "closed early: nothing paid";
  EXPECT_TRUE(db().IsShowing(DialogType::ClaimLevelBonus));
  EXPECT_FALSE(ButtonIn("Claim x2")->interactable);
  EXPECT_TRUE(InCurrent("Ad Not Ready")->activeSelf());

  ASSERT_TRUE(StepUntil([&] { return ButtonIn("Claim x2")->interactable; })) << "alive again once one loads";
  EXPECT_FALSE(InCurrent("Ad Not Ready")->activeSelf());
  ButtonIn("Claim x2")->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return AdUp(Ads::FullScreenFormat::Rewarded); }));
  ASSERT_TRUE(WatchToEnd());
  Step();
  // With a level bonus of 50, for example, the coins must be exactly 100 higher than at the start.
  // A payment for the early close, or a second one now, would break the equality.
  EXPECT_EQ(Plumeward::UserDataHandler::Ins()->coin, coins + 2 * GameController::Ins()->LevelCoinBonus())
      << "watched to the end: paid twice the bonus, once";
}

TEST_F(AdsInGameTest, AConsentErrorIsShownInTheMessageDialogOverTheLevelBonusWhichComesBackAfter) {
  StartGame();
  LoadGameplay(0);
  WinLevel();
  Open(DialogType::ClaimLevelBonus);
  // Kept so that the last check can tell this same dialog from a new one of the same type.
  Panekit::Dialog* bonus = db().current.Get();
  // Switched on only now, because StartGame needs its own consent form to succeed.
  network->settings.failForms = true;
  dynamic_cast<AdmobController*>(AdsController::Ins())->OpenPrivacyOptions();
  // The error arrives through the network after some frames, so the message dialog is waited for
  // and not expected at once.
  ASSERT_TRUE(StepUntil([] { return DialogDB::Ins()->IsShowing(DialogType::Message); }));
  EXPECT_TRUE(log.ContainsSubstring("Failed to show consent privacy form with error: "));
  Panekit::Dialog* message = db().current.Get();
  ASSERT_NE(message->message.Get(), nullptr);
  EXPECT_FALSE(message->message->text().empty()) << "the error, for the player to read";
  StepSeconds(0.5);
  message->Close();
  StepSeconds(1);
  // The message went on top without replacing the bonus dialog, so closing it must bring back the
  // same object.
  EXPECT_EQ(db().current.Get(), bonus) << "the level bonus was kept under it";
  // The cast relies on the dialog having been opened as ClaimLevelBonus. The interruption must not
  // count as a claim, or the player would lose the bonus.
  EXPECT_FALSE(static_cast<Plumeward::ClaimLevelBonusDialog*>(bonus)->claimed());
}

}  // namespace
}  // namespace Tavrin::Testing
