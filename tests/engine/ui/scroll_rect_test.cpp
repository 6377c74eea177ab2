/*
 * Drives a ScrollRect by pointer and through its setters and checks where the content ends up.
 * With the content's pivot and anchors at the top left, its anchored position is the scroll
 * offset: x runs from 0 to -400 and y from 0 to 800, the parts of 800 x 1200 that a 400 x 400 view
 * hides. Gliding and springing back take frames, so those tests call Step or StepSeconds before
 * reading a result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

namespace Tavrin::Engine {
namespace {

// A 400 x 400 view centred on the screen onto 800 x 1200 of content whose top
// left corner starts at the view's top left.
class ScrollRectTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* view = MakeImage("view", Root(MakeCanvas()), {0, 0}, {400, 400});
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    content = RectTransform::Create("content", view->rectTransform());
    content->SetPivot({0, 1});
    content->SetRect({0, 1}, {0, 1}, {0, 0}, {800, 1200});
    scroll->content = content;
    scroll->onValueChanged.Add([this](Vec2 p) { changes.push_back(p); });
  }
  // Drags the pointer from the view's centre by `by` over `frames` frames and releases.
  void Drag(Vec2 by, int frames) {
    Press(At(0, 0));
    // The fraction is exactly 1 in the last round, so the drag ends at `by` itself. With no frames
    // at all this would be a press and release on one point.
    for (int i = 1; i <= frames; ++i) MoveTo(At(0, 0) + by * (float(i) / float(frames)));
    Release();
  }
  float ContentY() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vec2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionsStartAtTheContentsTopLeft) {
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, SettingNormalizedPositionsMovesTheContent) {
  Step();
  scroll->SetVerticalNormalizedPosition(0);  // bottom: 800 of 1200 hidden above
  EXPECT_FLOAT_EQ(ContentY(), 800);
  scroll->SetHorizontalNormalizedPosition(0.5f);  // half of 400 hidden
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -200);
  // x becomes -1 x 400, and y becomes (1 - 0.25) x 800 = 600, because a vertical position of 1
  // means the top.
  scroll->SetNormalizedPosition({1, 0.25f});
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-400, 600}));
  EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-5f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-5f);
  // Changes are looked at only after a frame has run, and only the latest one, as earlier moves
  // may have been reported too.
  Step();
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, ContentFollowsTheDragFromThePressPoint) {
  Press(At(0, 0));
  MoveTo(At(-30, 100));
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-30, 100}));
  scroll->horizontal = false;
  MoveTo(At(-60, 250));
  EXPECT_EQ(content->anchoredPosition(), (Vec2{-30, 250}));
  Release();
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndStopMovementHaltsIt) {
  Drag({0, 300}, 3);
  float released = ContentY();
  ASSERT_GT(scroll->velocity().y, 0);
  Step(5);
  float gliding = ContentY();
  EXPECT_GT(gliding, released);
  float speed = scroll->velocity().y;
  Step();
  EXPECT_LT(scroll->velocity().y, speed);  // slowing down
  scroll->StopMovement();
  float stopped = ContentY();
  Step(10);
  // Compared exactly, so any rest of the glide would show.
  EXPECT_EQ(ContentY(), stopped);
  EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, TheGlideRunsInRealTimeWhileTheGameIsPaused) {
  Time::SetTimeScale(0);
  Drag({0, 300}, 3);
  float released = ContentY();
  Step(5);
  EXPECT_GT(ContentY(), released);
  // The time scale is global, so it is put back here. The check above is an EXPECT, which does not
  // leave the test early and skip this.
  Time::SetTimeScale(1);
}

TEST_F(ScrollRectTest, TouchingAGlidingViewStopsIt) {
  Drag({0, 300}, 3);
  Press(At(0, 0));
  EXPECT_EQ(scroll->velocity(), Vec2{});
  float held = ContentY();
  Step(5);
  EXPECT_EQ(ContentY(), held);
  Release();
}

TEST_F(ScrollRectTest, ElasticContentResistsPullingPastAnEdgeAndSpringsBack) {
  Press(At(0, 0));
  MoveTo(At(0, -200));  // pulls the top edge 200 down into the view
  EXPECT_LT(ContentY(), -50);
  EXPECT_GT(ContentY(), -200);
  Release();
  StepSeconds(1.5);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
  scroll->movementType = MovementType::Clamped;
  Press(At(0, 0));
  MoveTo(At(0, -200));
  EXPECT_FLOAT_EQ(ContentY(), 0);
  // Far outside the view; the drag stays with the view it began on, and the content stops at 1200
  // - 400.
  MoveTo(At(0, 2000));
  EXPECT_FLOAT_EQ(ContentY(), 800);
  Release();
  Step(30);
  EXPECT_FLOAT_EQ(ContentY(), 800);
}

TEST_F(ScrollRectTest, DraggingFromAButtonInTheContentScrollsWithoutClicking) {
  int clicks = 0;
  auto* button = MakeButton("entry", content, {0, 0}, {800, 300});
  // A strip over the top 300 units of the content, from 200 above the view's centre to 100 below
  // it, so the drag starts on the button.
  button->GetComponent<RectTransform>()->SetRect({0, 1}, {1, 1}, {0, -150}, {0, 300});
  button->onClick.Add([&] { ++clicks; });
  Drag({0, 120}, 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(ContentY(), 100);
  scroll->StopMovement();
  // After about 120 of scrolling the button lies between 20 and 320 above the centre, so 150 hits
  // it and 0 no longer would. The glide is stopped first to keep it there.
  Tap(At(0, 150));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewCannotScroll) {
  content->SetSizeDelta({200, 100});
  Drag({0, 150}, 3);
  StepSeconds(1.5);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
}

}  // namespace
}  // namespace Tavrin::Engine
