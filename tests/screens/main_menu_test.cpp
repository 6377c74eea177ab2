/*
 * Checks the menu screen in its real scene: the intro that moves and scales its pieces, the coin
 * text and the buttons that open dialogs. The intro tests sample positions and scales between
 * steps of simulated time, so they depend on the order of those steps. The coin test changes the
 * shared record directly and then posts events, while the dialog tests ask the DialogDB what is
 * showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "screens/MainUI.h"
#include "screens/MainUIAnim.h"
#include "support/GameScenesFixture.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Engine::SceneObject;
using Engine::Vec2;
using Panekit::DialogDB;
using Panekit::DialogType;

class MainMenuTest : public Testing::GameScenesTest {
 protected:
  void SetUp() override {
    GameScenesTest::SetUp();
    Load(GameScene::Menu);
  }
  static MainUIAnim& Anim() { return *Find("Main UI")->GetComponent<MainUIAnim>(); }
  static Vec2 At(const std::string& name) { return Find(name)->GetComponent<Engine::RectTransform>()->anchoredPosition(); }
  static float Scale(const std::string& name) { return Find(name)->transform().localScale().x; }
};

TEST_F(MainMenuTest, TheIntroBringsEveryPieceHomeInOneSequenceThenThePlayButtonPulses) {
  // Two frames in: still far from home.
  EXPECT_GT(At("Logo").y, -200 + 1000);
  // The coins rest at x 30 and come in from the left, so more than 400 units short of that still
  // counts as far away.
  EXPECT_LT(At("Coins").x, 30 - 400);
  for (const char* button : {"Play", "Shop", "Settings", "Rate Us"}) EXPECT_LT(Scale(button), 0.01f) << button;
  EXPECT_FALSE(Anim().pulsing());
  // The logo is home before the play button starts growing.
  StepSeconds(MainUIAnim::kLogoTime);
  EXPECT_NEAR(At("Logo").y, -200, 1);
  EXPECT_LT(Scale("Play"), 0.5f);
  EXPECT_LT(Scale("Shop"), 0.01f);
  // Only the rest of the intro is stepped, since the logo's part has already been played above.
  StepSeconds(Anim().IntroLength() - MainUIAnim::kLogoTime);
  EXPECT_NEAR(At("Logo").y, -200, 0.01f);
  EXPECT_NEAR(At("Coins").x, 30, 0.01f);
  for (const char* button : {"Shop", "Settings", "Rate Us"}) EXPECT_FLOAT_EQ(Scale(button), 1) << button;
  EXPECT_TRUE(Anim().pulsing());
  // The pulse peaks at 1.1 again and again, back to 1 in between.
  float highest = 0, lowestAfterPeak = 2;
  int peaks = 0;
  float previous = Scale("Play");
  bool rising = false;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Step();
    const float now = Scale("Play");
    // A fall after a rise, holds at the top between them allowed.
    if (rising && now < previous) ++peaks;
    // Equal samples leave the direction as it was, so a hold at the top does not hide the peak.
    // For 1.05, 1.1, 1.1, 1.05 the flag stays true through the repeated 1.1 and the last sample
    // counts one peak; it then turns false, so the rest of the fall adds none.
    if (now != previous) rising = now > previous;
    highest = std::max(highest, now);
    // Ignored until the first peak, because the scale before it has not yet come back from
    // anywhere; the starting value of 2 lies above the pulse, so the first sample replaces it.
    if (peaks > 0) lowestAfterPeak = std::min(lowestAfterPeak, now);
    previous = now;
  }
  EXPECT_NEAR(highest, MainUIAnim::kPulseOut, 1e-3f);
  EXPECT_NEAR(lowestAfterPeak, 1, 1e-3f);
  EXPECT_GE(peaks, 3);
  // Disabled, it stops where it is.
  Find("Main UI")->SetActive(false);
  const float frozen = Scale("Play");
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Scale("Play"), frozen);
}

TEST_F(MainMenuTest, TheCoinTextFollowsTheRecordWhileTheScreenIsEnabled) {
  UserDataHandler* record = UserDataHandler::Ins();
  EXPECT_EQ(TextOf("Coin Amount"), Helper::BigCurrencyFormat(record->coin));
  for (GameplayAction event : {GameplayAction::REWARD_DIALOG_CLOSED, GameplayAction::BUY_BOOSTER,
                               GameplayAction::UPGRADE_GUN, GameplayAction::SKILL_BOOSTER_UPDATE}) {
    // Changing the record alone posts nothing here; the text is read right after the event with no
    // frame stepped, so the handler must refresh it at once.
    record->coin += 12345;
    ActionManagerExtension::PostActionEvent(this, event);
    EXPECT_EQ(TextOf("Coin Amount"), Helper::BigCurrencyFormat(record->coin)) << Engine::EnumName(event);
  }
  auto* bus = ActionEventDispatcher::ActionEventDispatcher::Ins();
  const size_t listening = bus->HandlerCount("REWARD_DIALOG_CLOSED");
  const size_t boosterListeners = bus->HandlerCount("BUY_BOOSTER");
  Find("Main UI")->SetActive(false);
  // Exactly one handler leaves with the screen; the counts are compared with earlier ones because
  // other objects in the scene may listen too.
  EXPECT_EQ(bus->HandlerCount("REWARD_DIALOG_CLOSED"), listening - 1);
  EXPECT_EQ(bus->HandlerCount("BUY_BOOSTER"), boosterListeners - 1);
}

TEST_F(MainMenuTest, TheMenuButtonsOpenTheirDialogsOneAtATime) {
  StepSeconds(Anim().IntroLength());
  Tap("Play");
  ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::LevelSelection));
  // Called directly instead of tapped, so the refusal is seen to come from the open dialog and not
  // from something covering a button.
  Find("Main UI")->GetComponent<MainUI>()->OpenQuestDialog();
  EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::LevelSelection)) << "not while another shows";
}

TEST_F(MainMenuTest, TheChestButtonOpensNothingWithoutAChest) {
  UserDataHandler::Ins()->chests.clear();
  Find("Main UI")->GetComponent<MainUI>()->OpenChestDialog();
  EXPECT_FALSE(DialogDB::Ins()->IsShowing());
}

}  // namespace
}  // namespace Tavrin::Plumeward
