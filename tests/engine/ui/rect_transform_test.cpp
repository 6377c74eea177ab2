/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size into screen rects,
 * how these stay in step with the Transform, and how a canvas scales to the screen. Unless a test
 * sets another size, the screen is 1080 x 1920 and one canvas unit is one pixel. Two parameterised
 * fixtures run the same checks over tables of cases; the other tests build a small tree each. Some
 * values are checked again after Canvas::UpdateAll, to show that layout does not undo them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::UiTest;

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect screen;  // on the 1080 x 1920 canvas, bottom left origin
};

class RectLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, ScreenRectFollowsAnchorsPivotAndSize) {
  const LayoutCase& c = GetParam();
  auto* rect = RectTransform::Create("r", Root(MakeCanvas()));
  rect->SetPivot(c.pivot);
  rect->SetRect(c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta);
  ExpectRect(rect->screenRect(), c.screen);
  // This rect is in the element's own space with the pivot as origin: a pivot of (0, 1) on a 100 x
  // 100 rect puts the corner at (0, -100). Comparing with the screen size works because the canvas
  // scale is 1 here.
  Rect local = rect->rect();
  EXPECT_NEAR(local.x, -c.pivot.x * c.screen.width, 1e-3f);
  EXPECT_NEAR(local.y, -c.pivot.y * c.screen.height, 1e-3f);
}

// Size is the anchor span plus sizeDelta, and anchoredPosition offsets the pivot from the same
// fraction of that span. StretchInset: 1080 - 100 = 980 wide with the pivot at 540, so the left
// edge is 540 - 490 = 50. TopRightCorner: the pivot at (1080 - 20, 1920 - 30) less the 200 x 100
// size gives (860, 1790). BottomBar is stretched in x only, so 120 is its whole height while its
// width is 1080 - 40.
INSTANTIATE_TEST_SUITE_P(
    Canonical, RectLayout,
    ::testing::Values(
        LayoutCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        LayoutCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        LayoutCase{"StretchPivotCornerShifted", {0, 0}, {1, 1}, {0, 0}, {10, 5}, {-100, -200}, {10, 5, 980, 1720}},
        LayoutCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {860, 1790, 200, 100}},
        LayoutCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20, 50, 60}},
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {300, 200}, {490, 810, 300, 200}},
        LayoutCase{"CentredTopLeftPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {540, 860, 100, 100}},
        LayoutCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-40, 120}, {20, 40, 1040, 120}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, NestedRectsLayOutInsideTheirParentsRect) {
  auto* panel = RectTransform::Create("panel", Root(MakeCanvas()));
  panel->SetPivot({1, 1});
  panel->SetRect({1, 1}, {1, 1}, {-20, -30}, {200, 100});  // (860, 1790) .. (1060, 1890)
  auto* inner = RectTransform::Create("inner", panel);
  inner->SetRect({0, 0}, {1, 0.5f}, {0, 0}, {-10, 0});  // lower half, 5 in from each side
  ExpectRect(inner->screenRect(), {865, 1790, 190, 50});
}

TEST_F(UiTest, ParentScaleAndRotationCarryToChildCorners) {
  auto* panel = MakeRect("panel", Root(MakeCanvas()), {0, 0}, {200, 100});
  panel->transform().SetLocalScale({2, 2, 1});
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  auto* child = MakeRect("child", panel, {50, 0}, {20, 10});
  // The child's centre: 50 right of the panel's, scaled 2, turned a quarter left.
  auto corners = child->GetScreenCorners();
  Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  EXPECT_NEAR(centre.x, 540, 1e-3f);
  EXPECT_NEAR(centre.y, 960 + 100, 1e-3f);
  // Scaled by 2 the child is 40 x 20, and the quarter turn swaps the sides, so its screen box is
  // 20 wide and 40 high.
  ExpectRect(child->screenRect(), {540 - 10, 1060 - 20, 20, 40});
  Vec2 local;
  ASSERT_TRUE(child->ScreenPointToLocal({540 - 9, 1060 + 19}, local));
  EXPECT_TRUE(child->ContainsScreenPoint({540 - 9, 1060 + 19}));
  // 15 to the side is outside the turned child, which reaches 10 each way, but would be inside an
  // unturned one, which reaches 20.
  EXPECT_FALSE(child->ContainsScreenPoint({540 + 15, 1060}));
}

TEST_F(UiTest, ParentResizeKeepsAnchoredPositions) {
  auto* panel = MakeRect("panel", Root(MakeCanvas()), {0, 0}, {400, 400});
  auto* corner = RectTransform::Create("corner", panel);
  corner->SetPivot({1, 1});
  corner->SetRect({1, 1}, {1, 1}, {-10, -10}, {50, 50});
  panel->SetSizeDelta({600, 200});
  ExpectRect(corner->screenRect(), {540 + 300 - 60, 960 + 100 - 60, 50, 50});
  EXPECT_EQ(corner->anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(UiTest, TransformFollowsTheAnchors) {
  auto* rect = MakeRect("r", Root(MakeCanvas()), {100, 50}, {10, 10});
  Canvas::UpdateAll();
  EXPECT_EQ(rect->transform().localPosition(), (Vec3{100, 50, 0}));
  Vec3 world = rect->transform().position();
  EXPECT_NEAR(world.x, 640, 1e-3f);
  EXPECT_NEAR(world.y, 1010, 1e-3f);
}

TEST_F(UiTest, ALocalPositionSetOnTheTransformMovesTheAnchoredPosition) {
  auto* rect = RectTransform::Create("r", Root(MakeCanvas()));
  rect->SetRect({1, 1}, {1, 1}, {-100, -100}, {10, 10});
  // Read back rather than assumed: it is measured from the parent's pivot, not from the anchor, so
  // it differs from the anchored (-100, -100). Only the change of (5, -7) carries over.
  Vec3 local = rect->transform().localPosition();
  rect->transform().SetLocalPosition(local + Vec3{5, -7, 0});
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{-95, -107}));
  Canvas::UpdateAll();
  EXPECT_EQ(rect->anchoredPosition(), (Vec2{-95, -107}));
  ExpectRect(rect->screenRect(), {1080 - 95 - 5, 1920 - 107 - 5, 10, 10});
}

TEST_F(UiTest, ReParentingKeepingTheWorldPlacementKeepsTheScreenRect) {
  auto* root = Root(MakeCanvas());
  auto* from = MakeRect("from", root, {-200, 0}, {300, 300});
  auto* to = RectTransform::Create("to", root);
  to->SetPivot({0, 0});
  to->SetRect({0, 0}, {0, 0}, {50, 60}, {400, 400});
  auto* item = MakeRect("item", from, {20, 30}, {40, 40});
  Canvas::UpdateAll();
  Rect before = item->screenRect();
  // With true the world placement stays, so the anchored position has to change. The item's centre
  // is at (360, 990) and the new parent's at (250, 260), which makes it (110, 730).
  item->transform().SetParent(&to->transform(), true);
  ExpectRect(item->screenRect(), before);
  Canvas::UpdateAll();
  ExpectRect(item->screenRect(), before);
}

TEST_F(UiTest, ReParentingWithLocalValuesKeepsTheAnchoredPosition) {
  auto* root = Root(MakeCanvas());
  auto* from = MakeRect("from", root, {-200, 0}, {300, 300});
  auto* to = MakeRect("to", root, {200, 0}, {300, 300});
  auto* item = MakeRect("item", from, {20, 30}, {40, 40});
  item->transform().SetParent(&to->transform(), false);
  EXPECT_EQ(item->anchoredPosition(), (Vec2{20, 30}));
  ExpectRect(item->screenRect(), {540 + 200 + 20 - 20, 960 + 30 - 20, 40, 40});
}

TEST_F(UiTest, ARectUnderAPlainObjectIsARootPlacedByItsTransform) {
  auto* holder = SceneObject::Create("holder");
  holder->transform().SetLocalPosition({100, 200, 0});
  auto* rect = RectTransform::Create("r", &holder->transform());
  // With no canvas above, units count as pixels and the centre pivot lands on the holder's
  // position: 100 - 20 = 80 and 200 - 10 = 190.
  rect->SetSizeDelta({40, 20});
  ExpectRect(rect->screenRect(), {80, 190, 40, 20});
}

TEST_F(UiTest, ACanvasWithoutARectTransformIsReportedOnce) {
  LogCapture log(LogLevel::Warning);
  SceneObject::Create("bare")->AddComponent<Canvas>();
  // Several frames, so that a warning repeated per frame would show up. The whole list is
  // compared, so any other warning fails the test too.
  Step(3);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{
                             "Canvas on 'bare' has no RectTransform; nothing under it is drawn or hit"});
}

struct ScaleCase {
  const char* name;
  int width, height;
  ScreenMatchMode mode;
  float match;
  float scale;
  Vec2 canvasSize;
};

class CanvasScaling : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScaleAndSizeFromTheReferenceResolution) {
  const ScaleCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  Canvas* canvas = MakeCanvas();
  canvas->screenMatchMode = c.mode;
  canvas->matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.05f);
  // The canvas rect always covers the screen exactly.
  ExpectRect(Root(canvas)->screenRect(), {0, 0, float(c.width), float(c.height)});
}

// Expand takes the smaller of width / 1080 and height / 1920, so neither canvas side falls below
// the reference: the tablet gives min(1.422, 1.067), hence 1536 / 1.067 = 1440 wide. Matching with
// 0 uses the width ratio alone. At 0.5 the ratios blend geometrically: sqrt(1.422 x 1.067) =
// 1.2317, where a plain average would give 1.244.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        ScaleCase{"Window540x960", 540, 960, ScreenMatchMode::Expand, 0, 0.5f, {1080, 1920}},
        ScaleCase{"Reference1080x1920", 1080, 1920, ScreenMatchMode::Expand, 0, 1, {1080, 1920}},
        ScaleCase{"Tablet1536x2048", 1536, 2048, ScreenMatchMode::Expand, 0, 2048.0f / 1920, {1440, 1920}},
        ScaleCase{"TallPhone1080x2340", 1080, 2340, ScreenMatchMode::Expand, 0, 1, {1080, 2340}},
        ScaleCase{"Landscape1920x1080", 1920, 1080, ScreenMatchMode::Expand, 0, 1080.0f / 1920, {3413.33f, 1920}},
        ScaleCase{"TabletMatchWidth", 1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 0, 1536.0f / 1080,
                  {1080, 1440}},
        ScaleCase{"TabletBlend", 1536, 2048, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
                  1.23168f, {1247.07f, 1662.77f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ACornerButtonStaysInItsCornerAtEveryScreenSize) {
  auto* button = RectTransform::Create("b", Root(MakeCanvas()));
  button->SetPivot({1, 1});
  button->SetRect({1, 1}, {1, 1}, {-20, -30}, {200, 100});
  // The button is not touched again after a resize. The canvas scale is 0.5 here, so the inset of
  // 20 and the width of 200 become 10 and 100 pixels.
  Screen::SetSize(540, 960);
  ExpectRect(button->screenRect(), {540 - 10 - 100, 960 - 15 - 50, 100, 50});
  Screen::SetSize(1536, 2048);
  float s = 2048.0f / 1920;
  ExpectRect(button->screenRect(), {1536 - (20 + 200) * s, 2048 - (30 + 100) * s, 200 * s, 100 * s});
}

}  // namespace
}  // namespace Tavrin::Engine
