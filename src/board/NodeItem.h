#pragma once
// What stands on a board slot: one unit and its level label, on the root of a
// pooled unit object. The item only records its node, id and sorting; the
// board controller decides when it moves.
//
// Sorting: the renderers' authored orders are recorded when the object wakes,
// and the label sits just above the last of them. ResetSorting (on every Init
// and on BackToPool) brings the normal layer and the recorded orders back.
// Missing renderers are skipped by every sorting call.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class ChickenController;
class GunNumberUI;
class Node;

class NodeItem : public Engine::Component {
 public:
  // Added to the pointer while dragged, so the unit shows clear of the finger.
  Engine::Vec3 dragOffset;
  Engine::Ref<GunNumberUI> numberGUI;
  // Every sprite of the unit, in drawing order.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderers;

  void Awake() override;

  // Binds the item to `node` with gun id `id`: the unit's node too, the
  // sorting reset, the label showing id + 1.
  void Init(Node* node, int id);

  void ResetSorting();
  void SetSortingLayer(std::string_view layerName);
  // Renderer i takes order + i.
  void SetSortingOrder(int order);
  void ResetSortingOrder();
  void SetGunNumberSortingOrder(int order);
  void ChangeToDeleteSortingLayer() { SetSortingLayer(m_deleteSortingLayer); }
  void ChangeToNormalSortingLayer() { SetSortingLayer(m_normalSortingLayer); }
  // Sorting reset, then the object deactivated: back in its pool.
  void BackToPool();

  Node* node() const;
  int Id() const { return m_id; }
  ChickenController* ChickenCtr() const;
  const std::vector<int>& recordedSortingOrders() const { return m_recordedOrders; }

 private:
  // The label's order: just above the last recorded sprite.
  void PlaceLabelAboveSprites();

  std::string m_deleteSortingLayer = "Default";
  std::string m_normalSortingLayer = "Gameplay";
  int m_id = 0;
  Engine::Ref<Node> m_node;
  Engine::Ref<ChickenController> m_chickenCtr;
  std::vector<int> m_recordedOrders;
};

}  // namespace Tavrin::Plumeward
