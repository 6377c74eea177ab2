#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle.
// Anchors are fractions of the parent rect (min and max corners); the element's
// size is the anchors' span of the parent plus sizeDelta; its pivot (fraction of
// its own rect) sits at anchoredPosition from the anchor point. Rotation and
// scale stay the Transform's. Everything is in canvas units, y up; a canvas maps
// them to screen pixels.
//
// The Transform keeps being the scene graph: its local position follows the
// anchors (written by the setters and at every canvas pass), and a local
// position set on the Transform directly (a tween, re-parenting that keeps the
// world placement) is taken over as a move of the anchored position.
// A rect whose parent has no RectTransform is a root: sized by sizeDelta alone
// (a canvas sizes its own to the screen) and placed by its Transform.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Screen.h"
#include "engine/ui/Affine2D.h"

namespace Tavrin::Engine {

// Where a rect is: its size and pivot, and the map from its local space
// (origin at the pivot) to screen pixels (y up from the bottom left).
struct RectPlacement {
  Affine2D toScreen;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  // Edges included; false for a rect squashed flat.
  bool ContainsScreenPoint(Vec2 screen) const;
  // Bottom left, top left, top right, bottom right, in screen pixels.
  std::array<Vec2, 4> ScreenCorners() const;
  // The screen-pixel box around the corners.
  Rect ScreenBounds() const;
};

class RectTransform : public Component {
 public:
  // A new active object with a RectTransform, under `parent` (null: the scene root).
  static RectTransform* Create(std::string name, Transform* parent = nullptr);
  static RectTransform* Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), parent ? &parent->transform() : nullptr);
  }

  Vec2 anchorMin() const { return m_anchorMin; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 anchorMax() const { return m_anchorMax; }
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return m_pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return m_sizeDelta; }
  void SetSizeDelta(Vec2 size);
  // All four at once (layout groups, scene building).
  void SetRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
  // Anchors on the parent's corners, no offsets: the rect fills its parent.
  void Stretch() { SetRect({0, 0}, {1, 1}, {}, {}); }

  // The rect in its own local space, origin at the pivot.
  Rect rect() const { return Placement().LocalRect(); }
  Vec2 size() const { return Placement().size; }

  // The parent's RectTransform, or null for a root rect.
  RectTransform* parentRect() const;
  // Through the whole parent chain.
  RectPlacement Placement() const;
  // Given the parent's placement (walking a tree top-down).
  RectPlacement PlacementUnder(const RectPlacement& parent) const;
  // Size alone, given the parent's size.
  Vec2 SizeIn(Vec2 parentSize) const { return Span(parentSize) + m_sizeDelta; }

  // Corners in screen pixels: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> GetScreenCorners() const { return Placement().ScreenCorners(); }
  // The screen-pixel box around the corners.
  Rect screenRect() const { return Placement().ScreenBounds(); }
  // False when the rect is squashed flat (scale 0) and has no local point there.
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const { return Placement().ContainsScreenPoint(screen); }

  // Writes the Transform's local position from the anchors (canvas pass). A
  // root rect has nothing to write: its Transform is its placement.
  void SyncTransform();
  void SyncTransformUnder(const RectPlacement& parent);

 private:
  Vec2 Span(Vec2 parentSize) const {
    return {parentSize.x * (m_anchorMax.x - m_anchorMin.x), parentSize.y * (m_anchorMax.y - m_anchorMin.y)};
  }
  // The point the anchored position is measured from, in the parent's local space.
  Vec2 AnchorReference(const RectPlacement& parent) const;
  Vec2 EffectiveAnchored(Vec2 reference) const;
  RectPlacement RootPlacement() const;
  void WriteTransform(Vec2 reference);
  ObjectId ParentId() const;

  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{};
  Vec2 m_sizeDelta{100, 100};
  // The Transform local position last written, and under which parent, so a
  // change made through the Transform can be told apart.
  Vec2 m_written{};
  ObjectId m_writtenParent{};
  bool m_hasWritten = false;
};

}  // namespace Tavrin::Engine
