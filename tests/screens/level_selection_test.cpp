/*
 * Drives the level selection through the loaded Menu scene, with taps and simulated time instead
 * of a dialog built on its own. SetUp waits out the menu intro, a test may change unlocks in
 * UserDataHandler, Open taps Play and waits for the dialog, and Tiles reads what was drawn.
 * Unlocks are set before Open, so the tiles are drawn from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/LevelItemUI.h"
#include "screens/MainUIAnim.h"
#include "support/GameScenesFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Panekit::DialogDB;
using Panekit::DialogType;

// Through the real menu: PLAY opens the level selection over it.
class LevelSelectionTest : public Testing::GameScenesTest {
 protected:
  void SetUp() override {
    GameScenesTest::SetUp();
    Load(GameScene::Menu);
    StepSeconds(Find("Main UI")->GetComponent<MainUIAnim>()->IntroLength());
  }
  void Open() {
    Tap("Play");
    StepSeconds(0.6);  // the opening animation
    ASSERT_TRUE(DialogDB::Ins()->IsShowing(DialogType::LevelSelection));
  }
  static std::vector<LevelItemUI*> Tiles() {
    std::vector<LevelItemUI*> tiles;
    // A child marked for destruction can still be in the hierarchy, so it is left out; the place
    // in the result then serves as the zero-based level id.
    for (Engine::Transform* child : Find("Levels")->transform().children()[0]->children())
      if (auto* item = child->gameObject().GetComponent<LevelItemUI>(); item && !child->gameObject().IsDestroying())
        tiles.push_back(item);
    return tiles;
  }
};

TEST_F(LevelSelectionTest, EveryLevelHasATileNumberedWhenUnlockedAndOnlyALockWhenLocked) {
  UserDataHandler::Ins()->UpdateLevelUnlocked(1, true);
  Open();
  const std::vector<LevelItemUI*> tiles = Tiles();
  ASSERT_EQ(tiles.size(), catalogue->levels.waveControllers.size());
  ASSERT_EQ(tiles.size(), 30u);
  for (size_t id = 0; id < tiles.size(); ++id) {
    SCOPED_TRACE("level " + std::to_string(id + 1));
    // Ids start at 0 while the tiles print from 1: id 1 reads "02". Id 0 is expected open although
    // only id 1 was unlocked above.
    const bool unlocked = id < 2;
    EXPECT_EQ(tiles[id]->m_levelCountingTxt->gameObject().activeSelf(), unlocked);
    EXPECT_EQ(tiles[id]->m_lockIcon->gameObject().activeSelf(), !unlocked);
  }
  EXPECT_EQ(tiles[0]->m_levelCountingTxt->text(), "01");
  EXPECT_EQ(tiles[1]->m_levelCountingTxt->text(), "02");
}

TEST_F(LevelSelectionTest, ALockedLevelDoesNothing) {
  Open();
  UserDataHandler* record = UserDataHandler::Ins();
  ASSERT_FALSE(record->IsLevelUnlocked(4));
  const int current = record->curLevelId;
  Tap(&Tiles()[4]->gameObject());
  // As long as the unlocked case is given to reach Gameplay, so a load started here would show.
  StepSeconds(1.5);
  EXPECT_EQ(record->curLevelId, current);
  EXPECT_TRUE(DialogDB::Ins()->IsShowing(DialogType::LevelSelection));
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(LevelSelectionTest, AnUnlockedLevelBecomesCurrentAndLoadsOnceTheDialogHasClosed) {
  UserDataHandler* record = UserDataHandler::Ins();
  record->UpdateLevelUnlocked(2, true);
  Open();
  Tap(&Tiles()[2]->gameObject());
  EXPECT_EQ(record->curLevelId, 2);
  EXPECT_FALSE(DialogDB::Ins()->IsShowing()) << "closing";
  EXPECT_EQ(ActiveScene(), "Menu") << "not before the dialog has closed and the screen faded";
  Tap(&Tiles()[0]->gameObject());  // a second choice while closing changes nothing
  EXPECT_EQ(record->curLevelId, 2);
  StepSeconds(1.5);
  EXPECT_EQ(ActiveScene(), "Gameplay");
  ASSERT_NE(GameController::Ins(), nullptr);
  // The wave count comes from catalogue entry 2, which ties the loaded scene to the tapped tile.
  EXPECT_EQ(TextOf("Waves"), "WAVE 1 - " + std::to_string(catalogue->levels.waveControllers[2].waves.size()));
}

}  // namespace
}  // namespace Tavrin::Plumeward
