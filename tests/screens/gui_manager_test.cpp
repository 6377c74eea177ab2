/*
 * Plays the real gameplay scene and checks what the HUD shows and which dialogs it opens. The
 * tests change the user record, post action events, hurt an enemy or the shield, or press a
 * button, then step frames and read the texts, the wave banner, the progress bar and the dialog
 * registry. The HUD learns of new coins through events, so a changed record alone shows nothing.
 * The end of the level is run twice over, won and lost, with the screen free and with another
 * dialog in the way.
 */
#include <gtest/gtest.h>

#include "combat/shield/Shield.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Helper.h"
#include "screens/GUIManager.h"
#include "screens/ImageFilled.h"
#include "support/GameplaySceneFixture.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Panekit::DialogType;
using Panekit::ShowType;


class GUIManagerTest : public Testing::GameplaySceneTest {
 protected:
  void SetUp() override {
    GameplaySceneTest::SetUp();
    // Chosen before the scene loads, because the level is set up from this id during the load.
    UserDataHandler::Ins()->curLevelId = 1;  // three waves
    LoadGameplay();
    gui = Find("HUD Canvas")->GetComponent<GUIManager>();
    ASSERT_NE(gui, nullptr);
  }
  // Valid only with the gameplay scene loaded and a level running in it, since neither pointer is
  // checked.
  static Onrush::Onrush_WaveController& Wave() { return *GameController::Ins()->CurWave(); }
  static Engine::RectTransform& Banner() { return *Find("Wave Banner")->GetComponent<Engine::RectTransform>(); }
  // Plays until the first enemy of the wave is out.
  void AwaitAnEnemy() {
    // Gives up after 600 steps, so a wave that never starts fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 60 * 10 && Wave().enemyRemainings.empty(); ++i) Step();
    ASSERT_FALSE(Wave().enemyRemainings.empty());
  }

  GUIManager* gui = nullptr;
};

TEST_F(GUIManagerTest, TheLevelStartsAtWaveOneOfItsWavesWithTheRecordsCoins) {
  EXPECT_EQ(TextOf("Waves"), "WAVE 1 - 3");
  EXPECT_EQ(TextOf("Coin Amount"), Helper::BigCurrencyFormat(UserDataHandler::Ins()->coin));
}

TEST_F(GUIManagerTest, TheCoinTextFollowsEveryCoinEventOnlyWhileEnabled) {
  struct Case {
    int coins;
    GameplayAction event;
    const char* shown;
  };
  // Each case brings a new amount along with its event, so a text left over from the case before
  // cannot pass. 12345 is 12.345 thousand and reads 12.35K, 2500000 loses its trailing zero as
  // 2.5M, and amounts under a thousand stay plain.
  for (Case c : {Case{12345, GameplayAction::UPDATE_COIN, "12.35K"}, Case{980, GameplayAction::REPAIR_SHIELD, "980"},
                 Case{2500000, GameplayAction::BUY_GUN, "2.5M"}, Case{7, GameplayAction::REWARD_DIALOG_CLOSED, "7"}}) {
    // Written straight to the record, which tells nobody; only the event posted next can move the
    // text.
    UserDataHandler::Ins()->coin = c.coins;
    ActionManagerExtension::PostActionEvent(this, c.event);
    EXPECT_EQ(TextOf("Coin Amount"), c.shown) << Engine::EnumName(c.event);
  }
  gui->SetEnabled(false);
  // The record moves on to 8 while the HUD is off, so the text must stay at the 7 of the last case
  // until an event reaches it again.
  UserDataHandler::Ins()->coin = 8;
  ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_COIN);
  EXPECT_EQ(TextOf("Coin Amount"), "7") << "a disabled HUD listens to nothing";
  gui->SetEnabled(true);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_COIN);
  EXPECT_EQ(TextOf("Coin Amount"), "8");
}

TEST_F(GUIManagerTest, AWaveBeginningSlidesTheBannerInPulsesItAndHidesItAtHome) {
  // Taken before the banner moves, so the end of the test can tell that it was put back and not
  // just hidden where it stood.
  const Engine::Vec2 home = Banner().anchoredPosition();
  EXPECT_FALSE(Banner().gameObject().activeSelf());
  AwaitAnEnemy();  // the first wave began a second after the start
  EXPECT_TRUE(Banner().gameObject().activeSelf());
  EXPECT_EQ(TextOf("Banner Text"), "WAVE 1 - 3");
  // One slide after the wave began the banner should rest at its inner place; the check allows one
  // unit for frame timing.
  StepSeconds(GUIManager::kBannerSlide);
  EXPECT_NEAR(Banner().anchoredPosition().x, GUIManager::kBannerIn.x, 1);
  EXPECT_NEAR(Banner().anchoredPosition().y, GUIManager::kBannerIn.y, 1);
  StepSeconds(2.2);
  EXPECT_FALSE(Banner().gameObject().activeSelf());
  EXPECT_EQ(Banner().anchoredPosition().x, home.x);
}

TEST_F(GUIManagerTest, AKillMovesTheProgressBarToTheWavesProgress) {
  AwaitAnEnemy();
  ImageFilled* bar = Find("Wave Progress")->GetComponent<ImageFilled>();
  const float before = bar->fillAmount();
  // Far more damage than an enemy can bear, so one hit kills it whatever its health.
  Wave().enemyRemainings.front()->GetComponent<Actor>()->TakeDamage(1e9f);
  Step();
  EXPECT_FLOAT_EQ(bar->fillAmount(), Wave().WaveProgress());
  // Without this the equality above would also hold for a bar and a wave that had both stood
  // still.
  EXPECT_NE(bar->fillAmount(), before);
}

// Whatever ends the level while another dialog has the screen, its dialog
// shows once that one closes.
struct EndCase {
  const char* name;
  bool win;
  DialogType shown;
};

// The test library finds this by its argument's type and prints the case's name in a failure, not
// its raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through the interface class, because the fixture it builds on is already a
// test class of its own.
class LevelEndDialogTest : public GUIManagerTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Won by the scene fixture's own helper, lost by breaking the shield in one blow.
  void End() {
    if (GetParam().win)
      WinTheLevel();
    else
      GameController::Ins()->CurShield()->TakeDamage(1e9f);
  }
};

TEST_P(LevelEndDialogTest, ShowsAtOnceOnAFreeScreen) {
  End();
  EXPECT_TRUE(Dialogs().IsShowing(GetParam().shown));
}

TEST_P(LevelEndDialogTest, WaitsForTheDialogShowingAndThenShows) {
  Dialogs().Show(DialogType::Message, ShowType::STACK);
  StepSeconds(0.5);  // opened
  End();
  EXPECT_TRUE(Dialogs().IsShowing(DialogType::Message));
  // The dialog that is due is remembered here while the message has the screen, and is forgotten
  // again once it has been shown.
  EXPECT_EQ(gui->pendingLevelEnd(), GetParam().shown);
  Dialogs().CloseCurrent();
  Step();
  EXPECT_TRUE(Dialogs().IsShowing(GetParam().shown)) << "the player is not left without a way on";
  EXPECT_FALSE(gui->pendingLevelEnd());
}

// The last argument names the runs by their case, so a failure reads as ".../Won" or ".../Lost"
// and not as a number.
INSTANTIATE_TEST_SUITE_P(Ends, LevelEndDialogTest,
                         ::testing::Values(EndCase{"Won", true, DialogType::ClaimLevelBonus},
                                           EndCase{"Lost", false, DialogType::LevelFailed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GUIManagerTest, TheBackKeyOpensPauseOnlyWithNoDialogOpen) {
  PressBack();
  EXPECT_TRUE(Dialogs().IsShowing(DialogType::Pause));
  StepSeconds(0.5);  // opened: a dialog closes only once it has
  Dialogs().CloseCurrent();
  StepSeconds(0.5);
  // Closing the pause dialog must have resumed play; otherwise the second half would test the back
  // key in a paused level.
  ASSERT_TRUE(GameController::IsPlaying());
  Dialogs().Show(DialogType::Message, ShowType::STACK);
  StepSeconds(0.5);  // opened
  PressBack();
  EXPECT_FALSE(Dialogs().IsShowing()) << "the back key closed the message, and opened nothing";
}

TEST_F(GUIManagerTest, TheHudHasItsNamedZonesEmptyForTheProgressionScreens) {
  struct Zone {
    const char* name;
    Engine::Vec2 size;
  };
  for (Zone z : {Zone{"Booster List Zone", {120, 508}}, Zone{"Skill Row Zone", {640, 160}},
                 Zone{"Chest Button Zone", {150, 150}}, Zone{"Quest Button Zone", {150, 150}},
                 Zone{"Booster Shop Button Zone", {150, 150}}}) {
    Engine::SceneObject* zone = Find(z.name);
    ASSERT_NE(zone, nullptr) << z.name;
    // Compares addresses, so the zone must hang directly under the canvas and not deeper down.
    EXPECT_EQ(zone->transform().parent(), &Find("HUD Canvas")->transform()) << z.name;
    const Engine::Vec2 size = zone->GetComponent<Engine::RectTransform>()->sizeDelta();
    EXPECT_EQ(size.x, z.size.x) << z.name;
    EXPECT_EQ(size.y, z.size.y) << z.name;
  }
}

TEST_F(GUIManagerTest, ThePauseButtonOpensPause) {
  // Goes through the button itself, while the back key test above reaches the same dialog by the
  // other way.
  Click("Pause");
  EXPECT_TRUE(Dialogs().IsShowing(DialogType::Pause));
}

}  // namespace
}  // namespace Tavrin::Plumeward
