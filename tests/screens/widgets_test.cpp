/*
 * Drives the bar, safe-area and scrolling components in a fresh application and checks what they
 * leave behind on the objects. Time moves only when a test steps it, so results after a known
 * number of frames are exact enough to compare. WidgetsTest builds bars and restores the screen.
 * The safe-area and scroll fixtures derive from it, the latter adding a scrollable view to which
 * each test attaches the component it needs before stepping.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "screens/ImageFilled.h"
#include "engine/time/Time.h"
#include "screens/SafeAreaFitter.h"
#include "screens/ScrollButton.h"
#include "screens/ScrollViewWithButton.h"
#include "screens/ScrollView_Fix.h"
#include "support/EngineFixture.h"

namespace Tavrin {
namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Screen;
using Engine::Vec2;
using Plumeward::ScrollButton;
using Plumeward::ScrollViewWithButton;

class WidgetsTest : public Testing::EngineTest {
 protected:
  // Screen is set through static calls rather than through the test's own application, so a size
  // or safe area changed by one test is put back here for the next.
  void TearDown() override {
    Screen::SetSize(1080, 1920);
    Screen::ClearSafeArea();
    EngineTest::TearDown();
  }

  // With withImage false the bar never gets SetFilledImage, which is the case the no-image test
  // needs.
  ImageFilled* NewBar(bool withImage = true) {
    auto* rect = RectTransform::Create("Bar");
    auto* bar = rect->gameObject().AddComponent<ImageFilled>();
    if (withImage) {
      auto* image = RectTransform::Create("Fill", rect)->gameObject().AddComponent<Engine::UiImage>();
      image->type = Engine::ImageType::Filled;
      bar->SetFilledImage(image);
    }
    return bar;
  }
};

TEST_F(WidgetsTest, FillBarReversedShowsWhatIsLeft) {
  ImageFilled* bar = NewBar();
  // Reversed turns the value into its remainder: 1 - 0.25 = 0.75. The bar's own fillAmount takes
  // the target at once, while the image needs kFillTime to arrive, hence the steps before it is
  // checked.
  bar->UpdateValue(0.25f, true);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.75f);
  StepSeconds(ImageFilled::kFillTime + kFrame);
  EXPECT_FLOAT_EQ(bar->filledImage()->fillAmount(), 0.75f);
  bar->UpdateValue(0.25f);
  // Halfway from 0.75 down to 0.25 the image must still be above its target; a jump would already
  // read 0.25.
  StepSeconds(ImageFilled::kFillTime / 2);
  EXPECT_GT(bar->filledImage()->fillAmount(), 0.25f) << "glides there";
  StepSeconds(ImageFilled::kFillTime);
  EXPECT_FLOAT_EQ(bar->filledImage()->fillAmount(), 0.25f);
}

TEST_F(WidgetsTest, FillBarWithoutAnImageIgnoresValues) {
  ImageFilled* bar = NewBar(false);
  bar->UpdateValue(0.4f);
  EXPECT_EQ(bar->fillAmount(), 0);
}

TEST_F(WidgetsTest, FillBarCopiesItsRootsWorldRotationAndShowsOnRequest) {
  ImageFilled* bar = NewBar();
  auto* parent = SceneObject::Create("Parent");
  parent->transform().SetLocalEulerAngles({0, 0, 30});
  auto* root = SceneObject::Create("Root", &parent->transform());
  root->transform().SetLocalEulerAngles({0, 0, 15});
  bar->SetRoot(root);
  Step();
  // The root's world angle is 30 from its parent plus its own 15. The bar has no parent, so its
  // local angle can be compared with that sum directly.
  EXPECT_NEAR(bar->transform().localEulerAngles().z, 45, 1e-3f);
  bar->Show(false);
  EXPECT_FALSE(bar->gameObject().activeSelf());
  bar->Show(true);
  EXPECT_TRUE(bar->gameObject().activeSelf());
}

// One screen with its safe rectangle, and the anchors expected from it. The stream operator lets
// GoogleTest print a failing case readably.
struct SafeAreaCase {
  int width, height;
  Engine::Rect safe;
  Vec2 min, max;
  friend std::ostream& operator<<(std::ostream& os, const SafeAreaCase& c) {
    return os << c.width << "x" << c.height << " safe " << c.safe.x << "," << c.safe.y << " " << c.safe.width << "x"
              << c.safe.height;
  }
};

class SafeAreaFitterTest : public WidgetsTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaFitterTest, AnchorsFollowTheSafeArea) {
  const SafeAreaCase& c = GetParam();
  // The screen must be set before the fitter is added: no frame is stepped here, so the anchors
  // have to be right as soon as AddComponent returns.
  Screen::SetSize(c.width, c.height);
  Screen::SetSafeArea(c.safe);
  auto* parent = RectTransform::Create("Canvas");
  auto* rect = RectTransform::Create("Safe", parent);
  rect->gameObject().AddComponent<SafeAreaFitter>();
  EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-6f);
  EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-6f);
}

// Anchors are the safe edges divided by the screen size. For 1080 x 2400 with y 90 and height
// 2190, min y is 90 / 2400 = 0.0375 and max y is (90 + 2190) / 2400 = 0.95.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaFitterTest,
    ::testing::Values(SafeAreaCase{1000, 2000, {0, 100, 1000, 1900}, {0, 0.05f}, {1, 1}},
                      SafeAreaCase{1080, 2400, {0, 90, 1080, 2190}, {0, 0.0375f}, {1, 0.95f}},
                      SafeAreaCase{2400, 1080, {120, 0, 2160, 1080}, {0.05f, 0}, {0.95f, 1}},
                      SafeAreaCase{1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}}));

class ScrollHelpersTest : public WidgetsTest {
 protected:
  // A 400 x 400 view onto 800 x 800 of content, clamped at its edges.
  void SetUp() override {
    WidgetsTest::SetUp();
    view = RectTransform::Create("View");
    view->SetSizeDelta({400, 400});
    content = RectTransform::Create("Content", view);
    content->SetSizeDelta({800, 800});
    scroll = view->gameObject().AddComponent<Engine::ScrollRect>();
    scroll->content = content;
    scroll->movementType = Engine::MovementType::Clamped;
    // Without inertia the view moves only while something pushes it, so positions can be predicted
    // per frame. The flick test switches it back on.
    scroll->inertia = false;
  }
  ScrollButton* NewButton(const char* name) {
    return SceneObject::Create(name)->AddComponent<ScrollButton>();
  }
  Engine::PointerEventData pointer;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  Engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollHelpersTest, HeldButtonsMoveTheViewAStepPerFrameUpToItsEnds) {
  ScrollButton* right = NewButton("Right");
  ScrollButton* down = NewButton("Down");
  auto* mover = view->gameObject().AddComponent<ScrollViewWithButton>();
  // The order is left, right, up, down; a direction without a button is passed as null.
  mover->SetButtons(nullptr, right, nullptr, down);
  mover->SetScrollSpeed(0.25f);
  // Starts at the left and top ends, as vertical 1 is the top. Holding right raises the horizontal
  // value by 0.25 a frame and holding down lowers the vertical one by as much, so both reach their
  // ends in four frames.
  scroll->SetNormalizedPosition({0, 1});
  Step();
  right->OnPointerDown(pointer);
  down->OnPointerDown(pointer);
  EXPECT_TRUE(right->IsPointerDown());
  for (float want : {0.25f, 0.5f, 0.75f, 1.0f}) {
    Step();
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), want, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - want, 1e-3f);
  }
  // Both buttons are still held, so these frames show that the position stops at 1 and 0 instead
  // of running past.
  Step(5);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
  right->OnPointerUp(pointer);
  EXPECT_FALSE(right->IsPointerDown());
}

TEST_F(ScrollHelpersTest, ReleasedButtonsLeaveTheViewAlone) {
  ScrollButton* left = NewButton("Left");
  ScrollButton* up = NewButton("Up");
  auto* mover = view->gameObject().AddComponent<ScrollViewWithButton>();
  mover->SetButtons(left, nullptr, up, nullptr);
  mover->SetScrollSpeed(0.25f);
  scroll->SetNormalizedPosition({0.5f, 0.5f});
  Step(3);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-3f);
  left->OnPointerDown(pointer);
  up->OnPointerDown(pointer);
  // Exactly one frame is stepped with the buttons held: left takes 0.5 to 0.25 and up takes 0.5 to
  // 0.75. The three frames after release must add nothing.
  Step();
  left->OnPointerUp(pointer);
  up->OnPointerUp(pointer);
  Step(3);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-3f);
}

TEST_F(ScrollHelpersTest, TheFixPinsTheContentForAQuarterSecondAfterEveryEnabling) {
  // A flick leaves the content gliding.
  scroll->inertia = true;
  pointer.pressPosition = pointer.position = {0, 0};
  scroll->OnBeginDrag(pointer);
  for (float x : {40.0f, 80.0f, 120.0f}) {
    pointer.position = {x, 0};
    scroll->OnDrag(pointer);
    // A frame between drag events gives the movement a duration, from which the scroll view can
    // get a velocity.
    Step();
  }
  scroll->OnEndDrag(pointer);
  // Without a velocity here, the later check that it was cleared would prove nothing.
  ASSERT_NE(scroll->velocity(), Vec2{});
  view->gameObject().AddComponent<Plumeward::ScrollView_Fix>();
  Step();
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 1}));
  EXPECT_EQ(scroll->velocity(), Vec2{});
  // One frame has run already; these 12 and the next make 14, about 0.233 s, still short of 0.25
  // s.
  StepSeconds(0.2);
  content->SetAnchoredPosition({150, -120});
  Step();
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 1})) << "still inside the quarter second";
  // Six more frames bring the total to 20, about 0.333 s, so the pin has ended and the content
  // stays where it is put.
  StepSeconds(0.1);
  content->SetAnchoredPosition({150, -120});
  Step();
  EXPECT_EQ(content->anchoredPosition(), (Vec2{150, -120}));
  // Switching the object off and on starts the pinning afresh, though its first period was over.
  view->gameObject().SetActive(false);
  view->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 1}));
}

TEST_F(ScrollHelpersTest, TheFixCountsGameTime) {
  view->gameObject().AddComponent<Plumeward::ScrollView_Fix>();
  // At time scale 0 the 60 stepped frames add no game time, so the quarter second has not run out
  // and the content is still pulled back.
  Engine::Time::SetTimeScale(0);
  StepSeconds(1);
  content->SetAnchoredPosition({150, -120});
  Step();
  EXPECT_EQ(content->anchoredPosition(), (Vec2{0, 1}));
}

}  // namespace
}  // namespace Tavrin
