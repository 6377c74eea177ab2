/*
 * Drives two buttons with scripted pointer input and checks clicks and tints. Each press, move or
 * release goes through the event system in a stepped frame, and the buttons' onClick handlers
 * append a name to one shared list, so the list shows which button clicked, how often and in what
 * order. One test feeds pointer states to the event system directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFixture.h"

namespace Tavrin::Engine {
namespace {

using ::testing::ElementsAre;

class ButtonTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    root = Root(MakeCanvas());
    // At 200 x 100, left covers x -400 to -200 and right 200 to 400, so the point (0, 0) used by
    // the tests lies on neither.
    left = MakeButton("left", root, {-300, 0}, {200, 100});
    right = MakeButton("right", root, {300, 0}, {200, 100});
    left->onClick.Add([this] { clicks.push_back("left"); });
    right->onClick.Add([this] { clicks.push_back("right"); });
  }
  Color TintOf(Button* b) const { return b->GetComponent<UiImage>()->stateTint(); }

  RectTransform* root = nullptr;
  Button* left = nullptr;
  Button* right = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, DownAndUpOnTheSameButtonClicksOnce) {
  Press(At(-300, 0));
  EXPECT_TRUE(clicks.empty());
  Release();
  EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(ButtonTest, APressAndReleaseWithinOneFrameClicks) {
  Tap(At(300, 0));
  EXPECT_THAT(clicks, ElementsAre("right"));
}

TEST_F(ButtonTest, PointerStatesCanBeFedWithoutAnInputService) {
  input.reset();
  // The flags after the position are down in this frame, held, and up in this frame. The third
  // call sets both down and up, and must still click.
  events->ProcessPointer({At(300, 0), true, true, false});
  events->ProcessPointer({At(300, 0), false, false, true});
  events->ProcessPointer({At(-300, 0), true, false, true});  // down and up within one frame
  EXPECT_THAT(clicks, ElementsAre("right", "left"));
}

TEST_F(ButtonTest, DownOnOneButtonAndUpOnAnotherClicksNeither) {
  Press(At(-300, 0));
  MoveTo(At(300, 0));
  Release();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, LeavingAndComingBackBeforeTheReleaseStillClicks) {
  Press(At(-300, 0));
  MoveTo(At(0, 0));
  MoveTo(At(-290, 10));
  Release();
  EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(ButtonTest, HandlersRunInOrderAndCanBeReplaced) {
  std::vector<int> order;
  left->onClick.Add([&] { order.push_back(1); });
  left->onClick.Add([&] { order.push_back(2); });
  Tap(At(-300, 0));
  // Clear also drops the handler added in SetUp, so the second tap appends 3 to order but no
  // second "left" to clicks.
  left->onClick.Clear();
  left->onClick.Add([&] { order.push_back(3); });
  Tap(At(-300, 0));
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(ButtonTest, NoClickWhileNotInteractableOrInANonInteractableGroup) {
  left->interactable = false;
  Tap(At(-300, 0));
  // The group sits on the root above both buttons, so it blocks right although right's own
  // interactable flag is still true.
  auto* group = root->gameObject().AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap(At(300, 0));
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(TintOf(left), left->disabledColor);
  EXPECT_EQ(TintOf(right), right->disabledColor);
  group->interactable = true;
  Tap(At(300, 0));
  EXPECT_THAT(clicks, ElementsAre("right"));
  EXPECT_EQ(TintOf(right), right->normalColor);
}

TEST_F(ButtonTest, ThePressedTintShowsWhilePressedWithThePointerOnIt) {
  Press(At(-300, 0));
  EXPECT_TRUE(left->isPressed());
  EXPECT_EQ(TintOf(left), left->pressedColor);
  EXPECT_EQ(left->GetComponent<UiImage>()->color(), Color::White());  // the authored colour stays
  MoveTo(At(0, 0));
  EXPECT_EQ(TintOf(left), left->normalColor);
  MoveTo(At(-300, 0));
  EXPECT_EQ(TintOf(left), left->pressedColor);
  Release();
  EXPECT_FALSE(left->isPressed());
  EXPECT_EQ(TintOf(left), left->normalColor);
}

TEST_F(ButtonTest, AClickHandlerMayHideOrDestroyItsButton) {
  // Runs after the SetUp handler, so "left" is already logged when the button hides itself. The
  // later taps hit the places of a hidden and a destroyed button and must find nothing.
  left->onClick.Add([this] {
    left->gameObject().SetActive(false);
    Destroy(&right->gameObject());
  });
  Tap(At(-300, 0));
  Step();
  EXPECT_THAT(clicks, ElementsAre("left"));
  Tap(At(-300, 0));
  Tap(At(300, 0));
  EXPECT_THAT(clicks, ElementsAre("left"));
  EXPECT_FALSE(events->IsPointerOverGameObject());
}

}  // namespace
}  // namespace Tavrin::Engine
