/*
 * Attaches items to a slot and records them, whether fresh from a pool or moved from another slot.
 * Both ways in end the same: attach, bind the item to this node, record it, mark the slot Full.
 */
#include "board/Node.h"

#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "engine/core/SceneObject.h"
#include "foundation/Helper.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {

NodeItem* Node::CurNodeItem() const { return m_curNodeItem.Get(); }
void Node::SetCurNodeItem(NodeItem* item) { m_curNodeItem = item; }

void Node::CreateItem(int id, std::string_view poolId) {
  Cistern::PoolersManager* pools = Cistern::PoolersManager::Ins();
  if (!pools) return;
  Engine::SceneObject* spawned = pools->Spawn(Cistern::PoolerTarget::NONE, poolId, {}, {}, nullptr);
  if (!spawned) return;
  NodeItem* item = spawned->GetComponent<NodeItem>();
  if (!item) return;
  Attach(*item);
  item->Init(this, id);
  m_curNodeItem = item;
  // Comes after the item's Init, which has already told the unit its node.
  if (ChickenController* unit = item->ChickenCtr()) unit->Init(id);
  state = NodeState::Full;
}

void Node::UpdateNode(NodeItem* nodeItem) {
  if (!nodeItem) return;
  Attach(*nodeItem);
  // Only this node changes; the one the item came from still records it, so the caller must empty
  // or refill that one.
  nodeItem->Init(this, nodeItem->Id());
  m_curNodeItem = nodeItem;
  state = NodeState::Full;
}

// State and record stay untouched, so a failed drag can still find its way back here.
void Node::ItemGrabbed() {
  NodeItem* item = m_curNodeItem.Get();
  if (!item) return;
  if (ChickenController* unit = item->ChickenCtr()) unit->StopShoot();
  item->transform().SetParent(nullptr, true);
}

void Node::Attach(NodeItem& item) {
  Helper::AssignToRoot(&transform(), &item.transform(), spawnPos, {kItemScale, kItemScale, kItemScale}, false);
}

}  // namespace Tavrin::Plumeward
