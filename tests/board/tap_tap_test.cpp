/*
 * Checks moving units by taps: the first tap selects and lifts a unit and shows a marker, the
 * second drops it by the same rules as a drag. A selection also has to end cleanly when the player
 * taps nothing, drags a unit or merges the selected one away. The tests look at the selected unit,
 * the marker and the slots together, because a leftover in one of them would disturb the next tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"

namespace Tavrin::Plumeward {
namespace {

using ::testing::ElementsAre;
using Engine::Vec3;

class TapTap : public Testing::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    StartLevel(4, Row());
    Engine::SceneObject* marker = Engine::SceneObject::Create("Marker");
    // Starts hidden, so a marker that is seen later was shown by the board.
    marker->SetActive(false);
    board->selectionMarker = marker;
    // One layout offers each outcome for the unit on slot 0: a different unit on slot 1, a gap on
    // slot 2 and an equal unit on slot 3.
    Arrange({0, 1, -1, 0});
  }
  bool MarkerShown() const { return board->selectionMarker->activeSelf(); }
};

TEST_F(TapTap, ATapSelectsTheUnitWithoutMovingIt) {
  NodeItem* item = nodes[0]->CurNodeItem();
  Tap(Place(0));
  EXPECT_EQ(board->SelectedNode(), item);
  EXPECT_EQ(item->node(), nodes[0]);
  EXPECT_EQ(nodes[0]->CurNodeItem(), item);
  // The lift is purely visual: the unit still belongs to its slot, and its local height is the
  // slot's spawn height plus kSelectedLift.
  EXPECT_FLOAT_EQ(item->transform().localPosition().y, nodes[0]->spawnPos.y + BoardController::kSelectedLift);
  EXPECT_TRUE(MarkerShown());
  // The marker sits at the unit's normal standing place and does not rise with it.
  EXPECT_LT(Vec3::Distance(board->selectionMarker->transform().position(), Place(0) + nodes[0]->spawnPos), 1e-4f);
  EXPECT_EQ(BoardController::state, BoardState::None);
}

struct SecondTap {
  const char* name;
  size_t slot;
  std::vector<int> ids;
};
void PrintTo(const SecondTap& c, std::ostream* os) { *os << c.name; }

class TapThenTap : public TapTap, public ::testing::WithParamInterface<SecondTap> {};

TEST_P(TapThenTap, DropsTheSelectedUnitByTheDragRules) {
  const SecondTap& c = GetParam();
  Tap(Place(0));
  Tap(Place(c.slot));
  // Long enough for the merging case to finish; the other cases are already settled and simply
  // wait.
  StepSeconds(0.6);
  EXPECT_EQ(Ids(), c.ids);
  EXPECT_EQ(board->SelectedNode(), nullptr);
  EXPECT_FALSE(MarkerShown());
  EXPECT_EQ(board->CarryingNode(), nullptr);
  EXPECT_EQ(BoardController::state, BoardState::None);
  // Looks at each occupied slot, so in a swap the unit that was pushed aside is checked as well as
  // the selected one.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (IdOn(i) >= 0) {
      EXPECT_TRUE(Stands(i, nodes[i]->CurNodeItem())) << "slot " << i;
    }
  }
}

// In the merging case the two units of id 0 on slots 0 and 3 leave a single 1 on slot 3, where the
// second tap fell.
INSTANTIATE_TEST_SUITE_P(Board, TapThenTap,
                         ::testing::Values(SecondTap{"OntoAnEmptySlotMoves", 2, {-1, 1, 0, 0}},
                                           SecondTap{"OntoAnotherLevelSwaps", 1, {1, 0, -1, 0}},
                                           SecondTap{"OntoAnEqualUnitMerges", 3, {-1, 1, -1, 1}},
                                           SecondTap{"OntoItselfLetsItGo", 0, {0, 1, -1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTap, ATapOnNothingLetsTheSelectionGo) {
  NodeItem* item = nodes[0]->CurNodeItem();
  Tap(Place(0));
  Tap({0, 5, 0});
  EXPECT_EQ(board->SelectedNode(), nullptr);
  EXPECT_TRUE(Stands(0, item)) << "back at its place, no longer lifted";
  EXPECT_FALSE(MarkerShown());
}

TEST_F(TapTap, TheMergeOfATapTakesHalfASecondLikeADrag) {
  Tap(Place(0));
  Tap(Place(3));
  EXPECT_EQ(BoardController::state, BoardState::Merging);
  // Nothing may be posted at 0.45 seconds, and both events must be there at 0.55. The unlock is
  // among them because gun 1 is reached here for the first time.
  StepSeconds(0.45);
  EXPECT_EQ(Count("GUN_MERGED"), 0);
  StepSeconds(0.1);
  EXPECT_THAT(posted, ElementsAre("GUN_MERGED", "GUN_UNLOCKED"));
}

TEST_F(TapTap, DraggingAnotherUnitStaysADragAndDropsTheSelection) {
  NodeItem* selected = nodes[0]->CurNodeItem();
  NodeItem* dragged = nodes[1]->CurNodeItem();
  Tap(Place(0));
  // The press falls on a unit other than the selected one and then moves away, so it must not be
  // taken for the second tap, which would swap the two.
  Drag(Place(1), Place(2));
  EXPECT_TRUE(Stands(2, dragged));
  EXPECT_TRUE(Stands(0, selected));
  EXPECT_EQ(board->SelectedNode(), nullptr);
  EXPECT_THAT(Ids(), ElementsAre(0, -1, 1, 0));
}

TEST_F(TapTap, DraggingTheSelectedUnitMovesIt) {
  NodeItem* selected = nodes[0]->CurNodeItem();
  Tap(Place(0));
  Drag(Place(0), Place(2));
  EXPECT_TRUE(Stands(2, selected));
  EXPECT_EQ(board->SelectedNode(), nullptr);
  EXPECT_FALSE(MarkerShown());
}

TEST_F(TapTap, ASelectionEndsWhenItsUnitIsMergedAway) {
  // Selects the unit that the drag below is dropped on, so the selection has to be cleared by the
  // merge and not by a drop of its own.
  Tap(Place(3));
  ASSERT_NE(board->SelectedNode(), nullptr);
  Drag(Place(0), Place(3));
  StepSeconds(0.6);
  EXPECT_EQ(board->SelectedNode(), nullptr);
  EXPECT_FALSE(MarkerShown());
  // If the selection had survived, this tap would move a unit to slot 2.
  Tap(Place(2));
  EXPECT_THAT(Ids(), ElementsAre(-1, 1, -1, 1)) << "a later tap on an empty slot moves nothing";
}

}  // namespace
}  // namespace Tavrin::Plumeward
