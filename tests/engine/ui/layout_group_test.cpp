/*
 * Checks where row, column and grid layouts place children, and how a fitter sizes their parent. A
 * test builds a group under a fresh canvas, adds children at a deliberately useless position, runs
 * the layout and compares the children's offsets with hand-worked numbers. Most of the tests force
 * the rebuild at once; the last one leaves it to the stepped frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Tavrin::Engine {
namespace {

using ::testing::ElementsAreArray;

// Children's top left corners from the group's top left (x right, y down).
std::vector<Vec2> Offsets(const RectTransform& group) {
  Rect g = group.screenRect();
  std::vector<Vec2> out;
  for (Transform* child : group.transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    Rect r = child->gameObject().GetComponent<RectTransform>()->screenRect();
    // Screen y grows upwards, so a top edge is y + height, and subtracting the child's top from
    // the group's gives a distance downwards. A group top at 1060 and a child top at 1055 give 5.
    out.push_back({r.x - g.x, (g.y + g.height) - (r.y + r.height)});
  }
  return out;
}

class LayoutTest : public Testing::UiTest {
 protected:
  RectTransform* Group(Vec2 size) { return MakeRect("group", Root(MakeCanvas()), {0, 0}, size); }
  RectTransform* Child(RectTransform* group, Vec2 size) {
    // Placed anywhere: the group decides.
    return MakeRect("child" + std::to_string(group->transform().childCount()), group, {333, -77}, size);
  }
};

struct LineCase {
  // Becomes part of the test's name, so it must be unique within the suite and made of letters and
  // digits.
  const char* name;
  TextAnchor alignment;
  // MiddleCenter starts at x 10 + (570 - 320) / 2 = 135. Each child is centred in height on its
  // own: the 50 high one lies at 5 + (180 - 50) / 2 = 70.
  std::vector<Vec2> horizontal;  // offsets in a 600 x 200 row
  // LowerRight starts at y 5 + (580 - 210) = 375. The 100 wide child lies at x 10 + (270 - 100) =
  // 180.
  std::vector<Vec2> vertical;    // offsets in a 300 x 600 column
};

class LineLayout : public LayoutTest, public ::testing::WithParamInterface<LineCase> {
 protected:
  // Padding 10 left, 20 right, 5 top, 15 bottom; spacing 10; sizes 100x50,
  // 80x100 and 120x40 with an inactive child between the last two.
  template <class G>
  RectTransform* Build(Vec2 size) {
    RectTransform* group = Group(size);
    auto* layout = group->gameObject().AddComponent<G>();
    layout->padding = {10, 20, 5, 15};
    layout->spacing = 10;
    layout->childAlignment = GetParam().alignment;
    Child(group, {100, 50});
    Child(group, {80, 100});
    // Large on purpose: if the inactive child were counted, the content size and the offsets after
    // it would be far off.
    Child(group, {999, 999})->gameObject().SetActive(false);
    Child(group, {120, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    return group;
  }
};

TEST_P(LineLayout, HorizontalPlacesChildrenInARow) {
  EXPECT_THAT(Offsets(*Build<HorizontalLayoutGroup>({600, 200})), ElementsAreArray(GetParam().horizontal));
}

TEST_P(LineLayout, VerticalPlacesChildrenInAColumn) {
  EXPECT_THAT(Offsets(*Build<VerticalLayoutGroup>({300, 600})), ElementsAreArray(GetParam().vertical));
}

// Row: content 320 wide in 570, heights in 180. Column: content 210 high in 580, widths in 270.
INSTANTIATE_TEST_SUITE_P(
    Alignments, LineLayout,
    ::testing::Values(
        LineCase{"UpperLeft", TextAnchor::UpperLeft, {{10, 5}, {120, 5}, {210, 5}}, {{10, 5}, {10, 65}, {10, 175}}},
        LineCase{"MiddleCenter", TextAnchor::MiddleCenter, {{135, 70}, {245, 45}, {335, 75}},
                 {{95, 190}, {105, 250}, {85, 360}}},
        LineCase{"LowerRight", TextAnchor::LowerRight, {{260, 135}, {370, 85}, {460, 145}},
                 {{180, 375}, {200, 435}, {160, 545}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GridCase {
  const char* name;
  GridConstraint constraint;
  int count;
  float width;
  // The expected result, not an input. Seven children in 2 fixed rows need 4 columns. A flexible
  // width of 350 holds 3, as 3 * 100 + 2 * 10 = 320 fits and a fourth would need 430.
  int columns;
};

class GridColumns : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridColumns, CellsFillRowsFromTheTopLeft) {
  const GridCase& c = GetParam();
  RectTransform* group = Group({c.width, 500});
  auto* grid = group->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->constraint = c.constraint;
  grid->constraintCount = c.count;
  for (int i = 0; i < 7; ++i) Child(group, {5, 5});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  std::vector<Vec2> expected;
  // A cell plus its spacing is 110 wide and 70 high. With 3 columns, child 4 is in column 1 of row
  // 1, at (110, 70).
  for (int i = 0; i < 7; ++i) expected.push_back({float(i % c.columns) * 110, float(i / c.columns) * 70});
  EXPECT_THAT(Offsets(*group), ElementsAreArray(expected));
  for (Transform* child : group->transform().children())
    EXPECT_EQ(child->gameObject().GetComponent<RectTransform>()->size(), (Vec2{100, 50}));
}

INSTANTIATE_TEST_SUITE_P(Constraints, GridColumns,
                         ::testing::Values(GridCase{"FixedColumns", GridConstraint::FixedColumnCount, 3, 900, 3},
                                           GridCase{"FixedRows", GridConstraint::FixedRowCount, 2, 900, 4},
                                           GridCase{"FlexibleFitsTheWidth", GridConstraint::Flexible, 0, 350, 3},
                                           GridCase{"FlexibleNeverBelowOne", GridConstraint::Flexible, 0, 50, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, GridAlignmentCentresTheBlockOfCells) {
  RectTransform* group = Group({500, 300});
  auto* grid = group->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->constraint = GridConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = TextAnchor::MiddleCenter;
  // Four cells in 3 columns leave one in the second row. It starts at the block's left edge, x
  // 100, and is not centred by itself.
  for (int i = 0; i < 4; ++i) Child(group, {1, 1});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // A 300 x 200 block in 500 x 300.
  EXPECT_THAT(Offsets(*group), ElementsAreArray(std::vector<Vec2>{{100, 50}, {200, 50}, {300, 50}, {100, 150}}));
}

TEST_F(LayoutTest, AFitterGrowsTheContentWithItsChildren) {
  RectTransform* content = Group({300, 10});
  auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
  column->padding = {0, 0, 10, 10};
  column->spacing = 5;
  auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Child(content, {300, 100});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_EQ(content->size(), (Vec2{300, 10 + 4 * 100 + 3 * 5 + 10}));
  // Offsets are measured from the top of the grown content, so the last child lies below the top
  // padding and three steps of 100 + 5, at 325.
  EXPECT_EQ(Offsets(*content).back(), (Vec2{0, 10 + 3 * 105}));
}

TEST_F(LayoutTest, ChildrenDestroyedThisFrameLeaveTheirPlaces) {
  RectTransform* group = Group({600, 200});
  group->gameObject().AddComponent<HorizontalLayoutGroup>();
  for (int i = 0; i < 3; ++i) Child(group, {100, 100});
  // A list redrawn from its template: old entries go, new ones come, same frame.
  for (Transform* child : group->transform().children()) Destroy(&child->gameObject());
  // No step has run since the Destroy calls, so the old children are still waiting to be removed.
  // If the layout counted them, this one would start at least 300 further right.
  RectTransform* fresh = Child(group, {50, 50});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  Rect g = group->screenRect(), r = fresh->screenRect();
  EXPECT_EQ(r.x, g.x);
}

TEST_F(LayoutTest, CanvasesRebuildEveryFrame) {
  RectTransform* group = Group({600, 200});
  group->gameObject().AddComponent<HorizontalLayoutGroup>()->spacing = 20;
  Child(group, {100, 100});
  Step();
  RectTransform* late = Child(group, {100, 100});
  Step();
  EXPECT_EQ(Offsets(*group), (std::vector<Vec2>{{0, 0}, {120, 0}}));
  // The second child's left edge is at 100 + 20 = 120, and its centre pivot adds 50. The result is
  // measured from the group's top left, so the layout has also replaced the centre anchors that
  // MakeRect gave the child.
  EXPECT_EQ(late->anchoredPosition(), (Vec2{170, -50}));
}

}  // namespace
}  // namespace Tavrin::Engine
