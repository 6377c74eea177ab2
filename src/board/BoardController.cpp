/*
 * Runs the merge board, turning pointer input into picking up, carrying, tapping, dropping and
 * merging guns on nodes. Drags and taps share one path: m_carrying holds the unit on the move,
 * CheckRaycastHit chooses the kind of drop from the node's state, and the carry is cleared once
 * the drop or merge is done. The static state shuts out input while a merge animation runs. Init
 * must come before PlaceItem, as it fills the gun list and the id map. A tap selection is kept
 * apart from the carry and is checked afresh at each use.
 */
#include "board/BoardController.h"

#include <algorithm>

#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/ActionIds.h"
#include "foundation/InterfaceSlot.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Engine::Input;
using Engine::Vec3;

namespace {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 delta = to - from;
  const float distance = delta.Length();
  // Capping the step prevents overshoot: from x 0 to 10, a step of 4 gives 4 and a step of 12
  // gives 10. The zero test keeps the division below from ever dividing by zero, even for a
  // negative step.
  if (distance <= maxStep || distance == 0) return to;
  return from + delta * (maxStep / distance);
}

float PlanarDistance(Vec3 a, Vec3 b) { return Engine::Vec2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

void BoardController::Awake() {
  MakeSingleton(false);
  // A duplicate board that did not become the singleton must not take over the slot.
  if (Ins() == this) InterfaceSlot<IBoardQuery>::Fill(this);
}

void BoardController::OnDisable() {
  UnregisterEvents();
  TweenUltis::KillAllTweens();
}

void BoardController::OnDestroy() { InterfaceSlot<IBoardQuery>::Clear(this); }

void BoardController::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyGun);
}

void BoardController::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_GUN, m_OnBuyGun);
}

void BoardController::Init() {
  state = BoardState::None;
  m_nodeMap.clear();
  const DataGroup* data = DataGroup::Ins();
  m_gunList = data && data->gunShopData ? &data->gunShopData->gunStats : nullptr;
  for (size_t i = 0; i < nodeList.size(); ++i) {
    Node* node = nodeList[i].Get();
    if (!node) continue;
    // A node's id is its position in nodeList. A missing node leaves a gap in the ids, for which
    // GetNodeById returns null.
    node->SetId(static_cast<int>(i));
    m_nodeMap[static_cast<int>(i)] = node;
  }
  const UserDataHandler* record = UserDataHandler::Ins();
  const int level = record ? record->curLevelId : 0;
  const int gunCount = m_gunList ? static_cast<int>(m_gunList->size()) : 0;
  // With 12 guns, level 5 opens with id 2, while level 30 would give 15 and is held to 6. Without
  // a gun list the result is 0 and PlaceItem does nothing.
  const int openingId = std::clamp(level / 2, 0, gunCount / 2);
  for (int i = 0; i < 4; ++i) PlaceItem(openingId);
}

void BoardController::Update() {
  CheckMouseBehavior();
  PlaceSelectionMarker();
}

// The release tests the drag distance of the end of the previous frame.
void BoardController::CheckMouseBehavior() {
  if (state == BoardState::Merging) {
    // Forgets a press made before the merge, so that its release afterwards does not count as a
    // tap.
    m_pressSeen = false;
    return;
  }
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  m_pointer = camera->ScreenToWorldPoint(Input::mousePosition());

  if (Input::GetMouseButtonDown(0)) {
    m_pressPosition = m_pointer;
    m_pressCamera = camera->transform().position();
    m_dragDistance = 0;
    m_pressSeen = true;
    SendRayCast(true);
  }
  if (Input::GetMouseButton(0) && m_carrying) OnItemSelected();
  if (Input::GetMouseButtonUp(0)) {
    // A release over the destroy button is left to ExitFromDestroyBtn, which removes the unit
    // instead of dropping it.
    if (m_selectedToDestroy) return;
    if (m_dragDistance <= kDragThreshold) {
      // The press has already picked the unit up, so it must be back on its node before OnTap
      // looks at which nodes are full.
      OnItemCarryFail(nullptr);
      if (m_pressSeen) OnTap();
    } else {
      if (m_pressSeen) ClearSelection();
      SendRayCast(false);
    }
    m_pressSeen = false;
    m_dragDistance = 0;
  }
  // Measured relative to the camera, so a scrolling view is not taken for a drag: pointer 5 with
  // camera 3 gives 2, and if the camera moves to 4 under a still finger, pointer 6 gives 2 again.
  m_dragDistance = PlanarDistance(m_pressPosition - m_pressCamera, m_pointer - camera->transform().position());
}

Node* BoardController::NodeUnderPointer() const {
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast({m_pointer.x, m_pointer.y}, {0, 0}, kRayLength, rayLayer);
  return hit ? hit.collider->GetComponent<Node>() : nullptr;
}

void BoardController::SendRayCast(bool mayPickUp) {
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::Raycast({m_pointer.x, m_pointer.y}, {0, 0}, kRayLength, rayLayer);
  if (hit) {
    if (Node* node = hit.collider->GetComponent<Node>()) CheckRaycastHit(*node, mayPickUp);
    return;
  }
  // A drop outside every collider on the layer sends the unit home.
  if (m_carrying) OnItemCarryFail(nullptr);
}

// Any state other than Full counts as free for a drop. mayPickUp matters only when nothing is
// carried, so a release never starts a new carry; an empty node with nothing carried is ignored.
void BoardController::CheckRaycastHit(Node& node, bool mayPickUp) {
  const bool full = node.state == NodeState::Full;
  if (full && !m_carrying) {
    if (mayPickUp) GrapItem(node);
  } else if (!full && m_carrying) {
    DropToEmptyNode(node);
  } else if (full && m_carrying) {
    DropToFullNode(node);
  }
}

void BoardController::GrapItem(Node& node) {
  NodeItem* item = node.CurNodeItem();
  if (!item) return;
  // The unit's node() link must outlast the carry, since every drop reads it to find the home to
  // free, refill or return to.
  m_carrying = item;
  node.ItemGrabbed();
}

void BoardController::OnItemSelected() {
  NodeItem* item = m_carrying.Get();
  state = BoardState::Dragging;
  m_pointer.z = 0;
  const float step = Engine::Time::deltaTime() * kFollowSpeed * Vec3::Distance(transform().position(), m_pointer);
  // Silences the gun while it is carried; the drop and return paths call BackToShoot.
  if (ChickenController* unit = item->ChickenCtr()) unit->StopShoot();
  item->SetSortingOrder(kCarriedSortingOrder);
  item->SetGunNumberSortingOrder(kCarriedLabelOrder);
  Engine::Transform& moved = item->transform();
  moved.SetPosition(MoveTowards(moved.position(), m_pointer + item->dragOffset, step));
}

void BoardController::DropToEmptyNode(Node& node) {
  NodeItem* item = m_carrying.Get();
  // Freed before UpdateNode, because the unit may be dropped on the node it came from, and then
  // the new occupancy has to be written last.
  if (Node* old = item->node()) old->state = NodeState::Empty;
  if (ChickenController* unit = item->ChickenCtr()) unit->BackToShoot();
  node.UpdateNode(item);
  m_carrying.Reset();
  state = BoardState::None;
}

void BoardController::DropToFullNode(Node& node) {
  NodeItem* item = m_carrying.Get();
  const NodeItem* target = node.CurNodeItem();
  const int lastLevel = m_gunList ? static_cast<int>(m_gunList->size()) - 1 : 0;
  // Only two different units of the same id merge, and not at the top: with 8 guns, two of id 6
  // become a 7, while two of id 7 swap. Without a gun list the limit is 0 and nothing merges.
  if (target && target != item && target->Id() == item->Id() && item->Id() < lastLevel) {
    Engine::Log::Info("merged");
    OnItemMergedWithTarget(node.Id());
    return;
  }
  OnItemCarryFail(&node);
}

// Null sends the unit home; a node makes the two units change places.
void BoardController::OnItemCarryFail(Node* otherNode) {
  state = BoardState::None;
  if (otherNode)
    Swap(*otherNode);
  else
    BackToOldNode();
}

void BoardController::BackToOldNode() {
  NodeItem* item = m_carrying.Get();
  if (!item) return;
  if (Node* old = item->node()) old->UpdateNode(item);
  if (ChickenController* unit = item->ChickenCtr()) unit->BackToShoot();
  m_carrying.Reset();
}

void BoardController::Swap(Node& otherNode) {
  NodeItem* item = m_carrying.Get();
  if (!item) return;
  // The resident moves out first, while otherNode still refers to it; after otherNode takes the
  // carried unit, it could no longer be read from there.
  if (Node* old = item->node()) old->UpdateNode(otherNode.CurNodeItem());
  if (ChickenController* unit = item->ChickenCtr()) unit->BackToShoot();
  otherNode.UpdateNode(item);
  m_carrying.Reset();
}

void BoardController::OnItemMergedWithTarget(int targetSlotId) {
  // Set before the animation starts, so that input cannot touch m_carrying until Merge has used
  // it.
  state = BoardState::Merging;
  Node* node = GetNodeById(targetSlotId);
  NodeItem* item = m_carrying.Get();
  NodeItem* target = node ? node->CurNodeItem() : nullptr;
  if (!target) {
    OnItemCarryFail(nullptr);
    return;
  }
  target->SetSortingOrder(kCarriedSortingOrder);
  target->SetGunNumberSortingOrder(kCarriedLabelOrder);
  // Under the target's node both units share one local space, which the target's local position
  // passed to the tween relies on.
  item->transform().SetParent(&node->transform(), true);
  // The callback runs later, so it holds handles: board or node may be gone by then, and a missing
  // node must still reopen the board.
  TweenUltis::FxMergeTwo(target->transform().localPosition(), &item->transform(), &target->transform(), kMergeStep,
                         [board = Engine::Ref<BoardController>(this), at = Engine::Ref<Node>(node)] {
                           BoardController* self = board.Get();
                           if (!self) return;
                           if (Node* n = at.Get())
                             self->Merge(*n);
                           else
                             state = BoardState::None;
                         });
}

void BoardController::Merge(Node& node) {
  // Whatever ended the carry meanwhile, the board must not stay shut.
  struct OpenAfter {
    ~OpenAfter() { state = BoardState::None; }
  } openAfter;
  NodeItem* item = m_carrying.Get();
  if (!item) return;
  const int newId = item->Id() + 1;
  // Checked again here because the merge finishes some time after the drop; without a next gun the
  // units swap instead.
  if (!m_gunList || newId >= static_cast<int>(m_gunList->size())) {
    Swap(node);
    return;
  }
  if (Node* old = item->node()) old->state = NodeState::Empty;
  if (NodeItem* target = node.CurNodeItem()) {
    target->BackToPool();
    if (ChickenController* unit = target->ChickenCtr()) unit->StopShoot();
  }
  if (ChickenController* unit = item->ChickenCtr()) unit->StopShoot();
  item->BackToPool();
  // Both old units are back in the pool by now, so the node and the carry must let go of them
  // before the new one is created.
  node.SetCurNodeItem(nullptr);
  m_carrying.Reset();
  node.CreateItem(newId, (*m_gunList)[static_cast<size_t>(newId)].poolKey);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::GUN_MERGED);
  UserDataHandler* record = UserDataHandler::Ins();
  if (record && !record->IsGunUnlocked(newId)) {
    // As an Object: NodeItem's own Id() is its gun id.
    Engine::Object* unlocked = node.CurNodeItem();
    // Posted before the record is updated: AutoSpawnGun ignores a gun already recorded as
    // unlocked, so the reverse order would lose its refresh.
    ActionManagerExtension::PostActionEvent(this, GameplayAction::GUN_UNLOCKED, unlocked);
    record->UpdateGunUnlocked(newId, true);
  }
}

void BoardController::PlaceItem(int itemId) {
  if (!m_gunList || m_gunList->empty()) return;
  if (itemId < 0 || itemId >= static_cast<int>(m_gunList->size())) {
    Engine::Log::Error("[BoardController] PlaceItem: no gun of id ", itemId, " (", m_gunList->size(), " guns)");
    return;
  }
  // The random search below draws until it meets an Empty node, so it ends only because this check
  // found one.
  if (IsAllNodeFull()) {
    Engine::Log::Info("No empty slot available!");
    return;
  }
  const int count = static_cast<int>(nodeList.size());
  Node* node = nullptr;
  while (!node || node->state != NodeState::Empty) node = GetNodeById(Engine::Random::Range(0, count));
  node->CreateItem(itemId, (*m_gunList)[static_cast<size_t>(itemId)].poolKey);
  NodeItem* item = node->CurNodeItem();
  if (node->state != NodeState::Full || !item) return;
  Engine::Transform& placed = item->transform();
  TweenUltis::ScaleAnim(&placed, 0, placed.localScale().x, kScaleIn);
}

// Missing nodes are skipped, so a list that is empty or holds only missing nodes counts as full.
bool BoardController::IsAllNodeFull() const {
  for (const Engine::Ref<Node>& node : nodeList)
    if (const Node* n = node.Get(); n && n->state == NodeState::Empty) return false;
  return true;
}

Node* BoardController::GetNodeById(int id) const {
  const auto found = m_nodeMap.find(id);
  return found == m_nodeMap.end() ? nullptr : found->second.Get();
}

void BoardController::EnterToDestroyBtn() {
  NodeItem* item = m_carrying.Get();
  if (!item || state == BoardState::Merging) return;
  m_selectedToDestroy = true;
  item->ChangeToDeleteSortingLayer();
}

void BoardController::ExitFromDestroyBtn() {
  NodeItem* item = m_carrying.Get();
  if (!item) return;
  // Leaving in the frame of the release means the player let go on the button, which destroys the
  // unit; leaving with the button still held only cancels the mark.
  if (m_selectedToDestroy && Input::GetMouseButtonUp(0)) {
    DestroyNode();
    return;
  }
  m_selectedToDestroy = false;
  item->ChangeToNormalSortingLayer();
}

void BoardController::DestroyNode() {
  NodeItem* item = m_carrying.Get();
  if (!item || state == BoardState::Merging) return;
  if (Node* old = item->node()) old->state = NodeState::Empty;
  item->BackToPool();
  m_carrying.Reset();
  m_selectedToDestroy = false;
  state = BoardState::None;
}

void BoardController::DestroySelected() {
  NodeItem* item = SelectedNode();
  if (!item || state != BoardState::None || m_carrying) return;
  // Read before ClearSelection, which resets m_selectedOn. It is not null here, as SelectedNode
  // returns a unit only when its node exists.
  Node* node = m_selectedOn.Get();
  ClearSelection();
  node->state = NodeState::Empty;
  if (ChickenController* unit = item->ChickenCtr()) unit->StopShoot();
  item->BackToPool();
}

NodeItem* BoardController::CarryingNode() const { return m_carrying.Get(); }

NodeItem* BoardController::SelectedNode() const {
  NodeItem* item = m_selected.Get();
  const Node* node = m_selectedOn.Get();
  if (!item || !node || !item->gameObject().activeInHierarchy()) return nullptr;
  // Units return to a pool and may be used again, so a live handle does not prove that the
  // selection holds. Node and unit must still refer to each other, and the unit must still hang
  // under that node.
  const bool standing = node->state == NodeState::Full && node->CurNodeItem() == item && item->node() == node &&
                        item->transform().parent() == &node->transform();
  return standing ? item : nullptr;
}

void BoardController::OnTap() {
  Node* tapped = NodeUnderPointer();
  NodeItem* selected = SelectedNode();
  if (!selected) {
    if (tapped && tapped->state == NodeState::Full && tapped->CurNodeItem()) Select(*tapped->CurNodeItem());
    return;
  }
  // Kept before the selection is cleared, both to recognise a second tap on the same node, which
  // only deselects, and to lift the unit from it.
  Node* from = m_selectedOn.Get();
  ClearSelection();
  if (!tapped || tapped == from) return;
  // Carried there as a drag would carry it.
  m_carrying = selected;
  from->ItemGrabbed();
  // From here the tap moves, merges or swaps just as a drag released on that node would.
  CheckRaycastHit(*tapped, false);
}

void BoardController::Select(NodeItem& item) {
  Node* node = item.node();
  if (!node) return;
  m_selected = &item;
  m_selectedOn = node;
  item.transform().SetLocalPosition(node->spawnPos + Vec3{0, kSelectedLift, 0});
  PlaceSelectionMarker();
}

void BoardController::ClearSelection() {
  // A unit that has since been moved or pooled fails SelectedNode, so its position is left alone.
  if (NodeItem* item = SelectedNode()) item->transform().SetLocalPosition(m_selectedOn->spawnPos);
  m_selected.Reset();
  m_selectedOn.Reset();
  PlaceSelectionMarker();
}

void BoardController::PlaceSelectionMarker() {
  Engine::SceneObject* marker = selectionMarker.Get();
  if (!marker) return;
  const NodeItem* item = SelectedNode();
  // Uses the node's unlifted spawn point, so the marker stays down while the selected unit is
  // raised by kSelectedLift.
  if (item) marker->transform().SetPosition(m_selectedOn->transform().TransformPoint(m_selectedOn->spawnPos));
  if (marker->activeSelf() != (item != nullptr)) marker->SetActive(item != nullptr);
}

// The fallback of -1 is no valid gun id, so PlaceItem refuses it.
void BoardController::OnBuyGun(const Engine::Payload& payload) { PlaceItem(payload.AsInt(-1)); }

}  // namespace Tavrin::Plumeward
