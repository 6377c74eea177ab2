#pragma once
// One slot of the board. A node only attaches, detaches and records its item;
// the board controller decides when items move, and is the only one to make a
// node Empty. While its item is dragged away a node stays Full, and CurNodeItem
// may be stale once the node is Empty.
#include <string_view>

#include "board/NodeState.h"
#include "board/NodeType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Plumeward {

class NodeItem;

class Node : public Engine::Component {
 public:
  // Attach scale of every item.
  static constexpr float kItemScale = 0.9f;

  NodeState state = NodeState::Full;
  NodeType nodeType = NodeType::Battle;
  // Where the item stands, relative to the node.
  Engine::Vec3 spawnPos;

  // Spawns an item of gun `id` from pool `poolId` at the world origin and puts
  // it here, fully re-initialised (node, id, sorting, label, gun stats). Does
  // nothing, the node left as it was, without a pool manager, a copy from that
  // pool, or a NodeItem on it.
  void CreateItem(int id, std::string_view poolId);
  // Puts an existing item here; its gun is not reloaded. A null item is ignored.
  void UpdateNode(NodeItem* nodeItem);
  // The board picked the item up: its unit stops and it leaves the node, where
  // it stays recorded.
  void ItemGrabbed();
  void ChangeStateTo(NodeState targetState) { state = targetState; }

  int Id() const { return m_id; }
  void SetId(int id) { m_id = id; }
  NodeItem* CurNodeItem() const;
  void SetCurNodeItem(NodeItem* item);

 private:
  void Attach(NodeItem& item);

  int m_id = 0;
  Engine::Ref<NodeItem> m_curNodeItem;
};

}  // namespace Tavrin::Plumeward
