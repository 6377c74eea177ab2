/*
 * Checks a unit and the node it stands on without a board: creation from a pool, label, sorting,
 * moving between nodes, grabbing and reuse. A node creates its item through CreateItem or takes
 * over an existing one through UpdateNode. Both put the item in place and restore its sorting, but
 * only creation loads the gun's stats. Because pooled units are handed out again, creation also
 * has to undo what an earlier life left on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "combat/guns/UnitFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec3;

class NodeItemTest : public Testing::UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    // CreateItem takes its units from these pools. The failure suite further down starts from
    // UnitTest directly so that it can leave them out.
    MakePools();
  }

  static std::vector<int> SpriteOrders(const NodeItem& item) {
    std::vector<int> orders;
    for (const auto& sprite : item.spriteRenderers) orders.push_back(sprite->sortingOrder);
    return orders;
  }
  // The label's layer is appended after those of the sprites, so a unit with three sprites gives
  // four entries.
  static std::vector<std::string> Layers(const NodeItem& item) {
    std::vector<std::string> layers;
    for (const auto& sprite : item.spriteRenderers) layers.emplace_back(sprite->sortingLayerName());
    layers.emplace_back(item.numberGUI->sortingLayerName());
    return layers;
  }
  static std::string Label(const NodeItem& item) { return item.numberGUI->m_numberTxt->text(); }
};

struct LabelCase {
  int number;
  const char* shown;
};

class GunNumberLabel : public NodeItemTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(GunNumberLabel, ShowsAtLeastTwoDigits) {
  NodeItem* item = PlaceUnit();
  item->numberGUI->SetNumber(GetParam().number);
  EXPECT_EQ(Label(*item), GetParam().shown);
}

// Padding is to two digits and the sign is not counted, hence -1 shows as -01. Test names may not
// contain a minus sign, so the generator spells it out: shows_minus1.
INSTANTIATE_TEST_SUITE_P(Numbers, GunNumberLabel,
                         ::testing::Values(LabelCase{1, "01"}, LabelCase{10, "10"}, LabelCase{12, "12"},
                                           LabelCase{100, "100"}, LabelCase{0, "00"}, LabelCase{-1, "-01"}),
                         [](const auto& info) { return std::string("shows_") + (info.param.number < 0 ? "minus" : "") +
                                                       std::to_string(std::abs(info.param.number)); });

TEST_F(NodeItemTest, CreatedItemStandsOnItsNodeWithTheLevelAsLabel) {
  // The label shows the id plus one, and these two ids cover both a padded label, 01, and one that
  // needs no padding, 10.
  for (int id : {0, 9}) {
    Node* node = MakeNode(NodeType::Battle, {-4.6f, 1.5f, 0});
    node->CreateItem(id, kUnitPool);
    NodeItem* item = node->CurNodeItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(node->state, NodeState::Full);
    EXPECT_EQ(item->transform().parent(), &node->transform());
    EXPECT_EQ(item->transform().localPosition(), node->spawnPos);
    EXPECT_EQ(item->transform().localScale(), (Vec3{0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(item->node(), node);
    EXPECT_EQ(item->Id(), id);
    EXPECT_EQ(item->ChickenCtr()->CurNode(), node);
    EXPECT_EQ(GunOf(item)->curGunId(), id);
    EXPECT_EQ(Label(*item), id == 0 ? "01" : "10");
    // Hands the unit back before the next round creates one on a new node.
    item->BackToPool();
  }
}

TEST_F(NodeItemTest, CarriedSortingAndItsRestoration) {
  NodeItem* item = PlaceUnit();
  EXPECT_EQ(SpriteOrders(*item), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(item->numberGUI->sortingOrder(), 6) << "the label sits just above the last sprite";

  // As the board does while carrying.
  item->SetSortingOrder(10);
  item->SetGunNumberSortingOrder(15);
  item->ChangeToDeleteSortingLayer();
  EXPECT_EQ(SpriteOrders(*item), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(item->numberGUI->sortingOrder(), 15);
  EXPECT_EQ(item->numberGUI->canvas->sortingOrder, 15);
  EXPECT_EQ(Layers(*item), (std::vector<std::string>(4, "Default")));

  // Dropped on another node.
  Node* other = MakeNode();
  // Taking over the item is enough to restore sorting and layers; the caller has no reset to make.
  other->UpdateNode(item);
  EXPECT_EQ(SpriteOrders(*item), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(item->numberGUI->sortingOrder(), 6);
  EXPECT_EQ(Layers(*item), (std::vector<std::string>(4, "Gameplay")));
  EXPECT_EQ(other->CurNodeItem(), item);
  EXPECT_EQ(item->node(), other);
}

TEST_F(NodeItemTest, SortingSkipsMissingRenderers) {
  NodeItem* item = PlaceUnit();
  Engine::SceneObject* second = &item->spriteRenderers[1]->gameObject();
  Engine::Destroy(second);
  // The step lets the destruction take effect, so the list now has a gap in the middle that the
  // three calls below must pass over.
  Step();
  item->SetSortingOrder(10);
  item->SetSortingLayer("Effect");
  item->ResetSorting();
  EXPECT_EQ(item->spriteRenderers[0]->sortingOrder, 2);
  // The last sprite gets its own 5 back and not the 3 of the missing one, so remembered orders
  // stay matched to their position in the list.
  EXPECT_EQ(item->spriteRenderers[2]->sortingOrder, 5);
  EXPECT_EQ(item->spriteRenderers[2]->sortingLayerName(), "Gameplay");
}

TEST_F(NodeItemTest, UpdateNodeKeepsTheGunAndIgnoresNoItem) {
  Node* node = MakeNode();
  node->UpdateNode(nullptr);
  EXPECT_EQ(node->state, NodeState::Empty);
  EXPECT_EQ(node->CurNodeItem(), nullptr);

  NodeItem* item = PlaceUnit(2);
  // Changed after the gun took its stats, so a reload during the move would show as 99 instead of
  // 10.
  stat.damage = 99;
  node->UpdateNode(item);
  EXPECT_EQ(node->state, NodeState::Full);
  EXPECT_EQ(item->Id(), 2);
  EXPECT_EQ(Label(*item), "03");
  EXPECT_EQ(GunOf(item)->curDamage(), 10) << "moving a unit does not reload its gun";
}

TEST_F(NodeItemTest, GrabbedItemLeavesTheNodeWhichStaysFull) {
  NodeItem* item = PlaceUnit();
  Node* node = item->node();
  // Read before the grab: detaching changes the parent, and the local position has to be converted
  // for the unit not to jump on screen.
  const Vec3 world = item->transform().position();
  node->ItemGrabbed();
  EXPECT_EQ(item->transform().parent(), nullptr);
  EXPECT_EQ(item->transform().position(), world);
  // The node still holds the unit while it is carried, so it cannot pass for a free one and the
  // unit has a place to return to.
  EXPECT_EQ(node->state, NodeState::Full);
  EXPECT_EQ(node->CurNodeItem(), item);
  // A grabbed unit is put to rest and stops shooting until it stands somewhere again.
  EXPECT_EQ(item->ChickenCtr()->state(), ChickenState::Idle);
  EXPECT_FALSE(GunOf(item)->CanShoot());
}

enum class CreateFailure { NoPoolManager, UnknownPool, NoNodeItem };

class CreateItemFailure : public Testing::UnitTest, public ::testing::WithParamInterface<CreateFailure> {};

TEST_P(CreateItemFailure, LeavesTheNodeAsItWas) {
  if (GetParam() != CreateFailure::NoPoolManager) MakePools();
  Node* node = MakeNode();
  // The last case names a pool that exists but whose objects have no NodeItem, so the failure
  // shows only after an object has been taken out.
  node->CreateItem(0, GetParam() == CreateFailure::UnknownPool  ? "no_such_pool"
                      : GetParam() == CreateFailure::NoNodeItem ? kBareObjectPool
                                                                : kUnitPool);
  EXPECT_EQ(node->state, NodeState::Empty);
  EXPECT_EQ(node->CurNodeItem(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, CreateItemFailure,
                         ::testing::Values(CreateFailure::NoPoolManager, CreateFailure::UnknownPool,
                                           CreateFailure::NoNodeItem),
                         [](const auto& info) {
                           switch (info.param) {
                             case CreateFailure::NoPoolManager: return std::string("NoPoolManager");
                             case CreateFailure::UnknownPool: return std::string("UnknownPool");
                             case CreateFailure::NoNodeItem: return std::string("NoNodeItem");
                           }
                           // Reached by no listed value; it gives the lambda a result on each path
                           // after a switch without a default.
                           return std::string();
                         });

TEST_F(NodeItemTest, ItemHandedOutAgainIsFullyReinitialised) {
  NodeItem* item = PlaceUnit(1);
  Node* first = item->node();
  // These three calls leave the unit as if it had been carried over the delete button, which the
  // next creation has to clear.
  item->SetSortingOrder(10);
  item->SetGunNumberSortingOrder(15);
  item->ChangeToDeleteSortingLayer();
  first->state = NodeState::Empty;  // merged away
  item->BackToPool();
  EXPECT_FALSE(item->gameObject().activeSelf());

  // Changed while the unit is in the pool, so 42 can only come from loading the stats again. The
  // critical damage follows as twice that, 84.
  stat.damage = 42;
  Node* second = MakeNode(NodeType::Static, {-3, -2, 0});
  second->CreateItem(2, kUnitPool);
  // If another copy came out, the checks below would pass without showing that a used unit is
  // reset.
  ASSERT_EQ(second->CurNodeItem(), item) << "the pool hands the same copy out again";
  EXPECT_EQ(item->node(), second);
  EXPECT_EQ(item->ChickenCtr()->CurNode(), second);
  EXPECT_EQ(item->Id(), 2);
  EXPECT_EQ(Label(*item), "03");
  EXPECT_EQ(SpriteOrders(*item), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(item->numberGUI->sortingOrder(), 6);
  EXPECT_EQ(Layers(*item), (std::vector<std::string>(4, "Gameplay")));
  EXPECT_EQ(GunOf(item)->curGunId(), 2);
  EXPECT_EQ(GunOf(item)->curDamage(), 42) << "stats loaded afresh";
  EXPECT_EQ(GunOf(item)->CritDamage(), 84);
  EXPECT_EQ(item->transform().parent(), &second->transform());
}

}  // namespace
}  // namespace Tavrin::Plumeward
