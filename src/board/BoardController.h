#pragma once
// The board of one gameplay scene: its opening units, every unit placed later,
// and the pointer's one gesture, press-drag-release of a unit. Released on a
// free slot a unit moves there; on a unit of its own level (below the last) it
// merges into one of the next level; on any other unit the two swap; anywhere
// else, or after a drag of 0.4 world units or less (the finger's travel on the
// screen: a shaking camera under a still finger drags nothing), it goes back.
// Dropped on the delete button it is removed, unrefunded.
//
// Tap-then-tap does the same without dragging: a tap on a unit selects it
// (lifted, with the marker under it), a tap on a slot or another unit then
// drops it there by the same rules, a tap on itself or on nothing lets it go,
// a tap on the bin removes it. A tap alone still never moves the unit it touched.
//
// Rules the gesture keeps:
// - Only a press picks a unit up; a release never does, whatever lies under it.
// - A press made while a merge runs counts for nothing, its release included.
// - Nothing is deleted while a merge runs (0.5 s, input shut out).
// - A merge posts GUN_MERGED, then GUN_UNLOCKED (payload: the new NodeItem)
//   when the record has not unlocked that level yet, and only then records it.
//
// A scene-bound single instance; it fills InterfaceSlot<IBoardQuery> while it
// lives. Nodes and items are held by handle: a node gone from the list is
// skipped, and the merge's completion finds its board or node gone and stops.
#include <map>
#include <vector>

#include "board/BoardState.h"
#include "board/IBoardQuery.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

class GunStatSO;
class Node;
class NodeItem;

class BoardController : public Singleton<BoardController>,
                        public IBoardQuery,
                        public ActionEventDispatcher::IActionEventDispatcher {
 public:
  static constexpr float kDragThreshold = 0.4f;  // world units; a release at most this far from its press is a tap
  static constexpr float kFollowSpeed = 20;      // per second and per unit of distance from the board
  static constexpr int kCarriedSortingOrder = 10;
  static constexpr int kCarriedLabelOrder = 15;
  static constexpr float kMergeStep = 0.25f;   // each half of the merge effect
  static constexpr float kScaleIn = 0.25f;     // a newly placed unit grows in this long
  static constexpr float kRayLength = 0.1f;
  static constexpr float kSelectedLift = 0.25f;  // a selected unit stands this much higher

  // Class-wide, as the auto-spawner reads it.
  static inline BoardState state = BoardState::None;

  // Every slot; a node's place here becomes its Id at the first start.
  std::vector<Engine::Ref<Node>> nodeList;
  // The physics layers of the nodes' colliders.
  Engine::LayerMask rayLayer;
  // Shown under the selected unit while one is selected (optional).
  Engine::Ref<Engine::SceneObject> selectionMarker;

  void Awake() override;
  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override { Init(); }
  void Update() override;

  void RegisterEvents() override;
  void UnregisterEvents() override;

  // A new unit of gun `itemId` on a random empty node, growing in. On a full
  // board logs "No empty slot available!" and places nothing.
  void PlaceItem(int itemId);
  bool IsAllNodeFull() const override;
  Node* GetNodeById(int id) const;
  NodeItem* CarryingNode() const;
  // The unit a tap selected, while it still stands on its node; else null.
  NodeItem* SelectedNode() const;

  // Wired to the delete button's pointer enter and leave; the leave is expected
  // in the frame of the release when the finger lifts over the button.
  void EnterToDestroyBtn();
  void ExitFromDestroyBtn();
  void DestroyNode();
  // The bin tapped: the unit a tap selected is removed, unrefunded. Nothing
  // while a unit is carried or merging.
  void DestroySelected();

 private:
  void Init();
  void CheckMouseBehavior();
  // Casts at the pointer; only a press may pick up what it finds.
  void SendRayCast(bool mayPickUp);
  Node* NodeUnderPointer() const;
  void CheckRaycastHit(Node& node, bool mayPickUp);
  void GrapItem(Node& node);
  void OnItemSelected();
  void DropToEmptyNode(Node& node);
  void DropToFullNode(Node& node);
  void OnItemCarryFail(Node* otherNode);
  void BackToOldNode();
  void Swap(Node& otherNode);
  void OnItemMergedWithTarget(int targetSlotId);
  void Merge(Node& node);
  void OnTap();
  void Select(NodeItem& item);
  void ClearSelection();
  void PlaceSelectionMarker();
  void OnBuyGun(const Engine::Payload& payload);

  const std::vector<GunStatSO>* m_gunList = nullptr;
  Engine::Vec3 m_pointer;
  Engine::Ref<NodeItem> m_carrying;
  std::map<int, Engine::Ref<Node>> m_nodeMap;
  Engine::Vec3 m_pressPosition;
  // The camera's place at the press: the drag is the finger's travel on the
  // screen, so a shaking camera under a still finger makes no drag.
  Engine::Vec3 m_pressCamera;
  float m_dragDistance = 0;
  bool m_selectedToDestroy = false;
  bool m_pressSeen = false;  // the press of the gesture under way came while input was open
  Engine::Ref<NodeItem> m_selected;
  Engine::Ref<Node> m_selectedOn;

  ActionEventDispatcher::EventHandler m_OnBuyGun{this, &BoardController::OnBuyGun};
};

}  // namespace Tavrin::Plumeward
