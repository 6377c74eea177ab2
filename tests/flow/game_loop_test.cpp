// The whole game through its real scenes, played with the scripted finger from
// the loading screen on, as a player plays it.
#include <gtest/gtest.h>

#include <vector>

#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogType.h"
#include "screens/LevelItemUI.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

using Panekit::DialogDB;
using Panekit::DialogType;

class GameLoop : public Testing::RealGameTest {
 protected:
  static bool Showing(DialogType type) { return DialogDB::Ins() && DialogDB::Ins()->IsShowing(type); }
  // The level tiles of the open level selection, first level first.
  static std::vector<LevelItemUI*> Tiles() { return AllActive<LevelItemUI>(); }
  void OpenLevelSelection() {
    LaunchGame();
    ASSERT_EQ(ActiveScene(), "Menu");
    Tap("Play", 1);
    ASSERT_TRUE(Showing(DialogType::LevelSelection));
    ASSERT_GE(Tiles().size(), 2u);
  }
};

TEST_F(GameLoop, FromTheMenuThroughTheLevelSelectionIntoTheFirstLevel) {
  OpenLevelSelection();
  Tap(*Tiles()[0]->levelBtn, 2);
  EXPECT_EQ(ActiveScene(), "Gameplay");
  EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 0);
  EXPECT_FALSE(DialogDB::Ins()->IsShowing()) << "the level is played with no dialog over it";
  EXPECT_TRUE(GameController::IsPlaying());
}

TEST_F(GameLoop, TheLevelSelectionRefusesALockedLevel) {
  OpenLevelSelection();
  ASSERT_FALSE(UserDataHandler::Ins()->IsLevelUnlocked(1));
  Tap(*Tiles()[1]->levelBtn, 2);
  EXPECT_EQ(ActiveScene(), "Menu");
  EXPECT_EQ(UserDataHandler::Ins()->curLevelId, 0);
  EXPECT_TRUE(Showing(DialogType::LevelSelection)) << "the player may pick another";
}

}  // namespace
}  // namespace Tavrin::Plumeward
