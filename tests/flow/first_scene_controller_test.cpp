/*
 * Sends the back key to a scene holding a FirstSceneController, with and without a dialog open,
 * and checks when the quit dialog appears.
 */
#include <gtest/gtest.h>

#include "dialogs/DialogFixture.h"
#include "flow/FirstSceneController.h"

namespace Tavrin::Plumeward {
namespace {

using Panekit::DialogType;
using Panekit::ShowType;

class FirstSceneControllerTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Engine::SceneObject::Create("first")->AddComponent<FirstSceneController>();
    // The controller gets one frame before a test presses a key.
    Step();
  }
};

TEST_F(FirstSceneControllerTest, BackKeyWithNoDialogOffersToQuit) {
  PressBack();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->dialogType, DialogType::QuitGame);
}

TEST_F(FirstSceneControllerTest, BackKeyWithADialogOpenLeavesTheQuitOfferOut) {
  Open(DialogType::Setting, ShowType::STACK);
  Step();
  PressBack();
  // Back may close the settings dialog or leave it open; both pass.
  EXPECT_TRUE(Current() == nullptr || Current()->dialogType != DialogType::QuitGame);
  EXPECT_FALSE(db->IsShowing(DialogType::QuitGame));
}

}  // namespace
}  // namespace Tavrin::Plumeward
