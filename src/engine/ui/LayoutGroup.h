#pragma once
// Places the active children of its object's rect (the layout rebuild calls
// it; children keep their own sizes unless the group says otherwise). Children
// are anchored at the group's top left corner once placed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace Tavrin::Engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size that holds every child with padding and spacing, for a group now
  // `currentSize` big (a grid without a fixed count fits its columns to its width).
  virtual Vec2 PreferredSize(Vec2 currentSize) const = 0;
  // Places the children inside a group rect of `size`.
  virtual void ArrangeChildren(Vec2 size) = 0;

 protected:
  // Children taking part, in sibling order: active, with a RectTransform, not
  // being destroyed (a list rebuilt this frame still holds its old entries).
  // Valid until the next call.
  const std::vector<RectTransform*>& LayoutChildren() const;
  // Sets a child's rect to `size` with its top left corner `offset` from the
  // group's top left (x right, y down).
  static void PlaceChild(RectTransform& child, Vec2 offset, Vec2 size);

 private:
  mutable std::vector<RectTransform*> m_children;  // reused: a rebuild runs every frame
};

}  // namespace Tavrin::Engine
