/*
 * Drives a board through presses, moves, releases and direct calls, then checks which unit id each
 * slot holds, which unit object stands there and which events were posted. A test first starts a
 * level, which sets up the slots and the opening units, and then usually overwrites those units
 * with Arrange, where -1 means an empty slot. Two equal units merge into one of the next id,
 * except at the last id. The board state is static and read through the class: None at rest,
 * Dragging during a carry, Merging for the half second a merge takes.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/log/Log.h"
#include "foundation/InterfaceSlot.h"

namespace Tavrin::Plumeward {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Engine::Vec3;

class Board : public Testing::BoardTest {};

// ---- the opening placement ----

struct Opening {
  int level;
  int gunCount;
  int openingId;
};
// gtest finds this by argument lookup and uses it to name the case in a failure message, in place
// of a dump of the struct's bytes.
void PrintTo(const Opening& c, std::ostream* os) { *os << "level " << c.level << " of " << c.gunCount << " guns"; }

// BoardTest is already a gtest test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class OpeningPlacement : public Testing::BoardTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningPlacement, FourUnitsOfHalfTheLevelHeldWithinHalfTheGunList) {
  const Opening& c = GetParam();
  StartLevel(c.gunCount, Row(6), c.level);
  std::vector<int> placed;
  // Six slots get four units, so the empty ones (-1) are dropped before comparing. Which slots
  // were chosen is left open; the number of units and their id are not.
  for (int id : Ids())
    if (id >= 0) placed.push_back(id);
  EXPECT_THAT(placed, ElementsAreArray(std::vector<int>(4, c.openingId)));
  EXPECT_EQ(BoardController::state, BoardState::None);
}

// The id is the smaller of level / 2 and gunCount / 2, both rounded down. Level 7 of 10 guns gives
// min(3, 5) = 3, level 20 of 6 gives min(10, 3) = 3, and level 20 with a single gun gives min(10,
// 0) = 0.
INSTANTIATE_TEST_SUITE_P(Board, OpeningPlacement,
                         ::testing::Values(Opening{0, 6, 0}, Opening{1, 6, 0}, Opening{2, 6, 1}, Opening{3, 6, 1},
                                           Opening{7, 6, 3}, Opening{7, 10, 3}, Opening{20, 6, 3},
                                           Opening{20, 1, 0}));

TEST_F(Board, ABoardWithTooFewSlotsFillsWhatItHasAndSaysSo) {
  // The capture has to exist before the level starts, because the message is logged during the
  // opening placement: the fourth unit finds no slot among three.
  Engine::LogCapture info(Engine::LogLevel::Info);
  StartLevel(3, Row(3));
  EXPECT_THAT(Ids(), ElementsAre(0, 0, 0));
  EXPECT_TRUE(board->IsAllNodeFull());
  EXPECT_TRUE(info.Contains("No empty slot available!"));
}

// ---- press, drag, release ----

// Slots 0..3 hold 0, 1, empty, 0; one unit is dragged from slot 0.
struct DropCase {
  const char* name;
  Vec3 to;                    // where the finger lifts
  std::vector<int> ids;       // the slots afterwards
  int carriedOn;              // the slot the carried unit stands on
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DragAndDrop : public Testing::BoardTest, public ::testing::WithParamInterface<DropCase> {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since StartLevel works on what it prepares.
    BoardTest::SetUp();
    StartLevel(4, Row());
  }
};

TEST_P(DragAndDrop, PutsTheUnitWhereTheRulesSay) {
  const DropCase& c = GetParam();
  Arrange({0, 1, -1, 2});
  // The pointer is kept so the test can tell that this same object moved; ids alone would also
  // match a newly created unit.
  NodeItem* carried = nodes[0]->CurNodeItem();
  Drag(Place(0), c.to);
  EXPECT_EQ(board->CarryingNode(), nullptr);
  EXPECT_EQ(BoardController::state, BoardState::None);
  EXPECT_EQ(Ids(), c.ids);
  EXPECT_TRUE(Stands(static_cast<size_t>(c.carriedOn), carried));
  // The three units have different ids, so no drop in this table may start a merge.
  EXPECT_EQ(Count("GUN_MERGED"), 0);
}

// Slot 1 lies at x = -1.5 and slot 2 at x = 0. The last two cases both end near slot 0: one counts
// as a drag that lands on its own slot, the other moves 0.3 units or so and counts as a tap. Both
// leave the ids unchanged.
INSTANTIATE_TEST_SUITE_P(Board, DragAndDrop,
                         ::testing::Values(DropCase{"OntoAnEmptySlot", {0, 0, 0}, {-1, 1, 0, 2}, 2},
                                           DropCase{"OntoAnotherLevelSwaps", {-1.5f, 0, 0}, {1, 0, -1, 2}, 1},
                                           DropCase{"OntoNothingGoesBack", {0, 4, 0}, {0, 1, -1, 2}, 0},
                                           DropCase{"OntoItsOwnSlotStays", {-2.65f, 0.35f, 0}, {0, 1, -1, 2}, 0},
                                           DropCase{"ATapOverTheEmptySlotReturns", {-2.7f, 0, 0}, {0, 1, -1, 2}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Board, ACarriedUnitFollowsTheFingerAndItsSlotStaysFull) {
  StartLevel(4, Row());
  Arrange({0, -1, -1, -1});
  NodeItem* item = nodes[0]->CurNodeItem();
  Press(Place(0));
  EXPECT_EQ(board->CarryingNode(), item);
  // Repeating the same target gives the unit time to reach the finger, so the position check below
  // can be as tight as 0.001.
  for (int i = 0; i < 30; ++i) MoveTo({-3, 4, 0});
  EXPECT_EQ(BoardController::state, BoardState::Dragging);
  // The slot keeps counting as full although its unit has no parent now; it is the place the unit
  // returns to when the drop fails.
  EXPECT_EQ(nodes[0]->state, NodeState::Full);
  EXPECT_EQ(item->transform().parent(), nullptr);
  EXPECT_LT(Vec3::Distance(item->transform().position(), Vec3{-3, 4, 0} + item->dragOffset), 1e-3f);
  Release();
  EXPECT_TRUE(Stands(0, item));
}

TEST_F(Board, ADragOfAtMostTheThresholdAlwaysReturnsTheUnit) {
  // The two slots are close enough for a tiny drag to end nearer the other one: the release point
  // is 0.3 from slot 1 and about 0.58 from slot 0. Only the distance from the press keeps the unit
  // at home.
  StartLevel(4, {{-3, 0, 0}, {-2.7f, 0.8f, 0}});
  Arrange({0, -1});
  NodeItem* item = nodes[0]->CurNodeItem();
  // 0.3 units from the press, over the empty slot.
  Press({-3, 0.5f, 0});
  MoveTo({-2.7f, 0.5f, 0});
  Release();
  EXPECT_THAT(Ids(), ElementsAre(0, -1));
  EXPECT_TRUE(Stands(0, item));
}

// The camera shakes under a still finger: the world point under it moves, the
// finger does not, so a held tap is still a tap.
TEST_F(Board, AHeldTapWhileTheCameraShakesIsStillATap) {
  StartLevel(4, Row());
  Arrange({0, -1, -1, -1});
  NodeItem* item = nodes[0]->CurNodeItem();
  Press(Place(0));
  // The shift is about 0.46 units, more than the 0.3 of the test above, so a distance measured in
  // world space would turn this tap into a drag.
  camera->transform().SetPosition({0.35f, -0.3f, -10});
  Step();
  Release();
  EXPECT_EQ(board->SelectedNode(), item) << "selected by the tap";
  EXPECT_TRUE(Stands(0, item));
}

// ---- merging ----

class Merging : public Testing::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartLevel(4, Row());
  }
};

TEST_F(Merging, TwoEqualUnitsBecomeOneOfTheNextLevelHalfASecondLater) {
  Arrange({2, 2, -1, -1});
  // Gun 2 is marked as reached and gun 3 is not, so this merge is the first to produce a 3 and
  // must post both events.
  record->UpdateGunUnlocked(2, true);
  Drag(Place(0), Place(1));
  EXPECT_EQ(BoardController::state, BoardState::Merging);
  // The two waits bracket the half second: still merging at 0.45, finished at 0.55.
  StepSeconds(0.45);
  EXPECT_EQ(BoardController::state, BoardState::Merging);
  EXPECT_EQ(Count("GUN_MERGED"), 0);
  StepSeconds(0.1);
  EXPECT_EQ(BoardController::state, BoardState::None);
  // The new unit takes the slot that was dropped on, and the slot the drag came from is left
  // empty.
  EXPECT_THAT(Ids(), ElementsAre(-1, 3, -1, -1));
  EXPECT_THAT(posted, ElementsAre("GUN_MERGED", "GUN_UNLOCKED"));
  EXPECT_TRUE(record->IsGunUnlocked(3));
  const NodeItem* merged = nodes[1]->CurNodeItem();
  EXPECT_TRUE(Stands(1, merged));
  EXPECT_FLOAT_EQ(merged->transform().localScale().x, 0.9f) << "shown at full size at once";
}

TEST_F(Merging, GunUnlockedIsPostedOnlyTheFirstTimeALevelIsReached) {
  Arrange({1, 1, 1, 1});
  Drag(Place(0), Place(1));
  // The wait must outlast the merge, as a press made while it runs is ignored and the second drag
  // would do nothing.
  StepSeconds(0.6);
  Drag(Place(2), Place(3));
  StepSeconds(0.6);
  EXPECT_THAT(Ids(), ElementsAre(-1, 2, -1, 2));
  EXPECT_THAT(posted, ElementsAre("GUN_MERGED", "GUN_UNLOCKED", "GUN_MERGED"));
}

TEST_F(Merging, GunUnlockedCarriesTheNewUnitAndComesBeforeTheUnlockIsRecorded) {
  Arrange({0, 0, -1, -1});
  bool lockedWhenPosted = false;
  const NodeItem* payload = nullptr;
  // The unlock record has to be read inside the handler, since after the merge it says unlocked
  // either way. The handler holds references to locals of this test, so the event must not be
  // posted once the body has ended.
  bus->RegisterEvent(GameplayAction::GUN_UNLOCKED, ActionEventDispatcher::EventHandler::From([&](const auto& p) {
                       lockedWhenPosted = !record->IsGunUnlocked(1);
                       payload = p.template AsObject<NodeItem>();
                     }));
  Drag(Place(0), Place(1));
  StepSeconds(0.6);
  EXPECT_TRUE(lockedWhenPosted);
  EXPECT_EQ(payload, nodes[1]->CurNodeItem());
}

TEST_F(Merging, UnitsOfTheLastLevelNeverMerge) {
  // With four guns the last id is 3 and there is no next one, so equal units swap like unequal
  // ones.
  Arrange({3, 3, -1, -1});
  NodeItem* carried = nodes[0]->CurNodeItem();
  NodeItem* other = nodes[1]->CurNodeItem();
  Drag(Place(0), Place(1));
  EXPECT_EQ(BoardController::state, BoardState::None);
  // Waiting past the merge time shows that no delayed merge follows the swap.
  StepSeconds(0.6);
  EXPECT_TRUE(Stands(1, carried));
  EXPECT_TRUE(Stands(0, other));
  EXPECT_EQ(Count("GUN_MERGED"), 0);
}

TEST_F(Merging, PressesAreIgnoredWhileAMergeRuns) {
  Arrange({0, 0, 1, -1});
  NodeItem* bystander = nodes[2]->CurNodeItem();
  Drag(Place(0), Place(1));
  Press(Place(2));
  // Compared with the bystander and not with null, because the merging unit may still count as
  // carried at this point.
  EXPECT_NE(board->CarryingNode(), bystander);
  MoveTo(Place(3));
  EXPECT_TRUE(Stands(2, bystander));
}

// A press made during the merge and released after it, over a unit: the
// design picks the unit up on release and leaves it detached.
TEST_F(Merging, APressMadeDuringAMergeIsStillNothingWhenReleasedAfterIt) {
  Arrange({0, 0, 1, -1});
  NodeItem* bystander = nodes[2]->CurNodeItem();
  Drag(Place(0), Place(1));
  Press(Place(3));
  StepSeconds(0.6);
  // The release below must come after the merge; if one were still running, the remaining checks
  // would prove nothing.
  ASSERT_EQ(BoardController::state, BoardState::None);
  MoveTo(Place(2));
  Release();
  // A few extra frames let a late pick-up show itself before the checks.
  Step(3);
  EXPECT_EQ(board->CarryingNode(), nullptr);
  EXPECT_TRUE(Stands(2, bystander));
  EXPECT_EQ(board->SelectedNode(), nullptr);
}

TEST_F(Board, ADragStartedOnNoSlotAndReleasedOverAUnitLeavesItWhereItWas) {
  StartLevel(4, Row());
  Arrange({0, 1, -1, -1});
  NodeItem* unit = nodes[1]->CurNodeItem();
  // The press is well above the row and grabs nothing, so the release over slot 1 has no unit to
  // drop and must not lift the one standing there.
  Drag({-1.5f, 5, 0}, Place(1));
  Step(3);
  EXPECT_EQ(board->CarryingNode(), nullptr);
  EXPECT_TRUE(Stands(1, unit));
  EXPECT_EQ(BoardController::state, BoardState::None);
}

// ---- the delete button ----

class DeleteButton : public Testing::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartLevel(4, Row());
    Arrange({0, 1, -1, -1});
  }
  static std::string LayerOf(const NodeItem& item) { return std::string(item.spriteRenderers[0]->sortingLayerName()); }
};

TEST_F(DeleteButton, LiftingTheFingerOverItRemovesTheCarriedUnit) {
  NodeItem* item = nodes[0]->CurNodeItem();
  Press(Place(0));
  MoveTo({3, 5, 0});
  // The button's enter and exit handlers are called by hand here, without any UI. Enter has to
  // come before the release, for that is what turns the release into a deletion.
  board->EnterToDestroyBtn();
  Release();
  board->ExitFromDestroyBtn();  // the leave of the lifted finger, in the frame of the release
  EXPECT_EQ(board->CarryingNode(), nullptr);
  EXPECT_EQ(nodes[0]->state, NodeState::Empty);
  EXPECT_FALSE(item->gameObject().activeSelf()) << "back in its pool";
  EXPECT_EQ(BoardController::state, BoardState::None);
  EXPECT_THAT(Ids(), ElementsAre(-1, 1, -1, -1));
}

TEST_F(DeleteButton, SlidingOffItKeepsCarrying) {
  NodeItem* item = nodes[0]->CurNodeItem();
  Press(Place(0));
  MoveTo({3, 5, 0});
  board->EnterToDestroyBtn();
  // Being over the button puts the unit on another sorting layer, and leaving restores it, so the
  // layer shows whether the board still thinks the finger is there.
  EXPECT_EQ(LayerOf(*item), "Default");
  MoveTo({3, 3, 0});
  board->ExitFromDestroyBtn();
  EXPECT_EQ(LayerOf(*item), "Gameplay");
  EXPECT_EQ(board->CarryingNode(), item);
  MoveTo(Place(2));
  Release();
  EXPECT_TRUE(Stands(2, item)) << "the release is the board's again";
}

// The design's enter handler only asks for a carried unit, which the merging
// one still is: touching the button mid-merge would delete it.
TEST_F(DeleteButton, NothingIsDeletedWhileAMergeRuns) {
  Arrange({0, 0, -1, -1});
  Drag(Place(0), Place(1));
  ASSERT_EQ(BoardController::state, BoardState::Merging);
  Press({3, 5, 0});
  board->EnterToDestroyBtn();
  Release();
  board->ExitFromDestroyBtn();
  // The direct call covers deletion by DestroyNode itself, besides the enter and release route
  // above.
  board->DestroyNode();
  StepSeconds(0.6);
  EXPECT_THAT(Ids(), ElementsAre(-1, 1, -1, -1));
  EXPECT_EQ(Count("GUN_MERGED"), 1);
  EXPECT_EQ(BoardController::state, BoardState::None);
}

// ---- placing ----

TEST_F(Board, ABoughtUnitLandsOnTheOnlyEmptySlot) {
  StartLevel(4, Row());
  // With a single gap the landing slot is certain, and moving the gap along the row tries each
  // slot in turn.
  for (size_t empty = 0; empty < nodes.size(); ++empty) {
    std::vector<int> ids(nodes.size(), 0);
    ids[empty] = -1;
    Arrange(ids);
    bus->PostEvent(GameplayAction::BUY_GUN, 2);
    EXPECT_EQ(IdOn(empty), 2) << "slot " << empty;
    EXPECT_TRUE(board->IsAllNodeFull());
  }
  // Placing counts at once, as the loop shows without stepping, but the unit's scale needs a
  // moment to reach its standing size of 0.9.
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(nodes.back()->CurNodeItem()->transform().localScale().x, 0.9f) << "grown in";
}

TEST_F(Board, PlacingOnAFullBoardOrAnUnknownGunPlacesNothing) {
  StartLevel(4, Row());
  Arrange({0, 0, 0, -1});
  {
    Engine::LogCapture errors(Engine::LogLevel::Error);
    // Valid ids are 0 to 3, so these two lie just outside either end. Slot 3 is empty, which
    // leaves the id as the reason for refusing.
    board->PlaceItem(4);
    board->PlaceItem(-1);
    EXPECT_TRUE(errors.ContainsSubstring("PlaceItem: no gun of id 4"));
  }
  EXPECT_EQ(IdOn(3), -1);
  Arrange({0, 0, 0, 0});
  Engine::LogCapture info(Engine::LogLevel::Info);
  board->PlaceItem(1);
  EXPECT_TRUE(info.Contains("No empty slot available!"));
  EXPECT_THAT(Ids(), ElementsAre(0, 0, 0, 0));
}

TEST_F(Board, TheBoardAnswersTheCatalogueWhileItLives) {
  StartLevel(4, Row());
  Arrange({0, 0, 0, 0});
  ASSERT_NE(InterfaceSlot<IBoardQuery>::Get(), nullptr);
  EXPECT_TRUE(InterfaceSlot<IBoardQuery>::Get()->IsAllNodeFull());
  Engine::Destroy(&board->gameObject());
  // The slot is read after a step, which gives the destruction time to take effect and the board
  // to withdraw itself.
  Step();
  EXPECT_EQ(InterfaceSlot<IBoardQuery>::Get(), nullptr);
}

}  // namespace
}  // namespace Tavrin::Plumeward
