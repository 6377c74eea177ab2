#pragma once
// A view onto content larger than itself, moved by dragging, gliding on after
// a flick (inertia, in real time so it works while the game is paused) and, when
// elastic, springing back when pulled past the content's edges. Put the content
// rect directly under the viewport and a RectMask2D on the viewport to clip it.
// Normalized positions run 0..1: horizontal 0 shows the content's left edge,
// vertical 0 its bottom and 1 its top.
#include "engine/core/Handler.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

enum class MovementType { Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: the scroll rect's own rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f; // share of the speed left after a second
  // With the normalized position, once a frame in which the content moved.
  Event<Vec2> onValueChanged;

  Vec2 velocity() const { return m_velocity; }
  // Stops the glide (and the spring-back's speed) at once.
  void StopMovement() { m_velocity = {}; }

  Vec2 normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedOn(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
  float verticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

 private:
  struct Box {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform* View() const;
  Box ViewBounds() const;
  // The content's rect in the viewport's local space; content smaller than the
  // view counts as view-sized, placed by its pivot.
  Box ContentBounds() const;
  // How far the content, moved by `delta`, must go back to cover the view.
  Vec2 CalculateOffset(Vec2 delta) const;
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float value);
  void SetContentAnchoredPosition(Vec2 position);
  bool LocalPointer(Vec2 screen, Vec2& local) const;

  Vec2 m_velocity;
  bool m_dragging = false;
  Vec2 m_pointerStartLocal;
  Vec2 m_contentStartPosition;
  Vec2 m_previousPosition;
  bool m_hasPrevious = false;
};

}  // namespace Tavrin::Engine
