/*
 * Binds a pooled unit to its node and id, and moves its sprites and label between sorting layers
 * and orders. Awake records the sprites' orders once; every later reset restores from that record,
 * so changes made during a drag do not pile up.
 */
#include "board/NodeItem.h"

#include "board/GunNumberUI.h"
#include "board/Node.h"
#include "combat/guns/ChickenController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {

Node* NodeItem::node() const { return m_node.Get(); }
ChickenController* NodeItem::ChickenCtr() const { return m_chickenCtr.Get(); }

void NodeItem::Awake() {
  m_chickenCtr = GetComponent<ChickenController>();
  // One entry per renderer, missing ones left at 0, so both lists share their indices.
  m_recordedOrders.assign(spriteRenderers.size(), 0);
  for (size_t i = 0; i < spriteRenderers.size(); ++i)
    if (const Engine::SpriteRenderer* sprite = spriteRenderers[i].Get()) m_recordedOrders[i] = sprite->sortingOrder;
  PlaceLabelAboveSprites();
}

void NodeItem::Init(Node* node, int id) {
  m_node = node;
  m_id = id;
  if (ChickenController* unit = m_chickenCtr.Get()) unit->SetCurNode(node);
  ResetSorting();
  if (GunNumberUI* label = numberGUI.Get()) label->SetNumber(id + 1);
}

void NodeItem::ResetSorting() {
  SetSortingLayer(m_normalSortingLayer);
  ResetSortingOrder();
  PlaceLabelAboveSprites();
}

void NodeItem::SetSortingLayer(std::string_view layerName) {
  for (const auto& ref : spriteRenderers)
    if (Engine::SpriteRenderer* sprite = ref.Get()) sprite->SetSortingLayerName(layerName);
  if (GunNumberUI* label = numberGUI.Get()) label->SetSortingLayer(layerName);
}

void NodeItem::SetSortingOrder(int order) {
  // Order 10 gives three renderers 10, 11 and 12; a missing one still uses up its number.
  for (size_t i = 0; i < spriteRenderers.size(); ++i)
    if (Engine::SpriteRenderer* sprite = spriteRenderers[i].Get()) sprite->sortingOrder = order + static_cast<int>(i);
}

void NodeItem::ResetSortingOrder() {
  // The second bound covers a call before Awake, when nothing is recorded yet.
  for (size_t i = 0; i < spriteRenderers.size() && i < m_recordedOrders.size(); ++i)
    if (Engine::SpriteRenderer* sprite = spriteRenderers[i].Get()) sprite->sortingOrder = m_recordedOrders[i];
}

void NodeItem::SetGunNumberSortingOrder(int order) {
  if (GunNumberUI* label = numberGUI.Get()) label->SetSortingOrder(order);
}

void NodeItem::BackToPool() {
  ResetSorting();
  gameObject().SetActive(false);
}

void NodeItem::PlaceLabelAboveSprites() {
  // back() on an empty vector is undefined; without sprites the label keeps its order.
  if (m_recordedOrders.empty()) return;
  // Only the last entry counts, so the list must end with its highest order: 3, 4, 5 puts the
  // label at 6.
  SetGunNumberSortingOrder(m_recordedOrders.back() + 1);
}

}  // namespace Tavrin::Plumeward
