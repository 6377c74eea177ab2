// The back key (Escape, a phone's back button) through the real scenes: it
// closes the top dialog and nothing else; with no dialog open the menu asks
// whether to quit.
#include <gtest/gtest.h>

#include "dialogs/DialogDB.h"
#include "dialogs/DialogType.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

// Reads the dialog registry directly. Open counts the dialogs in its list, including one covered
// by another, so it tells a closed dialog from one that is only hidden.
class BackKey : public Testing::RealGameTest {
 protected:
  static DialogDB& Dialogs() { return *DialogDB::Ins(); }
  static bool Showing(DialogType type) { return Dialogs().IsShowing(type); }
  static size_t Open() { return Dialogs().dialogs.size(); }
};

TEST_F(BackKey, OnTheMenuWithNoDialogAsksWhetherToQuitAndAgainTakesTheQuestionAway) {
  OpenScene(GameScene::Menu, 1);
  ASSERT_FALSE(Dialogs().IsShowing());
  PressBack();
  EXPECT_TRUE(Showing(DialogType::QuitGame)) << "the question shows and stays";
  EXPECT_EQ(Open(), 1u);
  // This press finds the question itself on top, so it must act as a close; asking again would
  // leave the count at one for ever.
  PressBack();
  EXPECT_FALSE(Dialogs().IsShowing()) << "the second press takes it away, and does not ask again";
  EXPECT_FALSE(app->quitRequested());
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(BackKey, ClosesTheTopDialogOnlyAndAsksNothingMore) {
  struct Case {
    const char* name;
    GameScene scene;
    bool twoOpen;  // the top one over another that stays visible
  };
  // The scenes and the depths are crossed because the menu and the level each do something of
  // their own with the back key when no dialog is open.
  for (const Case& c : {Case{"menu, one dialog", GameScene::Menu, false}, Case{"menu, two dialogs", GameScene::Menu, true},
                        Case{"level, one dialog", GameScene::Gameplay, false},
                        Case{"level, two dialogs", GameScene::Gameplay, true}}) {
    SCOPED_TRACE(c.name);
    OpenScene(c.scene, 1);
    Dialogs().Show(DialogType::Message, ShowType::REPLACE_CURRENT);
    if (c.twoOpen) Dialogs().Show(DialogType::OutOfCoin, ShowType::OVER_CURRENT);
    // Gives the opening animations time to end, so the press meets dialogs that are ready to
    // close.
    StepSeconds(0.8);
    ASSERT_EQ(Open(), c.twoOpen ? 2u : 1u);
    PressBack(1);
    EXPECT_FALSE(Showing(DialogType::QuitGame)) << "one press, one dialog closed";
    EXPECT_FALSE(Showing(DialogType::OutOfCoin));
    // One fewer than before: two become one, one becomes none. Closing the last must not open the
    // quit question in the same press.
    EXPECT_EQ(Open(), c.twoOpen ? 1u : 0u);
    if (c.twoOpen) {
      EXPECT_TRUE(Showing(DialogType::Message)) << "the one below is current again";
    }
    // Clears what the case left open, one dialog at a time with a wait for each to go, so the next
    // scene does not start with a dialog up.
    while (Dialogs().current) {
      Dialogs().CloseCurrent();
      StepSeconds(0.6);
    }
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward
