/*
 * Lays children out in a line with one routine for both directions, reaching x or y through an
 * axis index. Measuring sums sizes along the axis and takes the largest across it.
 */
#include "engine/ui/LineLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {
namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Vec2 LineLayoutGroup::PreferredSize(Vec2 currentSize) const {
  const auto& children = LayoutChildren();
  int cross = 1 - m_axis;
  float along = 0, across = 0;
  for (RectTransform* child : children) {
    Vec2 s = child->SizeIn(currentSize);
    along += On(s, m_axis);
    across = std::max(across, On(s, cross));
  }
  // Gaps lie only between children; the check keeps size() - 1 from wrapping round when there are
  // none.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  Vec2 result;
  On(result, m_axis) = along;
  On(result, cross) = across;
  return result + Vec2{padding.horizontal(), padding.vertical()};
}

void LineLayoutGroup::ArrangeChildren(Vec2 size) {
  const auto& children = LayoutChildren();
  if (children.empty()) return;
  int cross = 1 - m_axis;
  Vec2 inner = size - Vec2{padding.horizontal(), padding.vertical()};
  Vec2 start{padding.left, padding.top};
  Vec2 align = AlignmentFractions(childAlignment);

  // Sizes are measured once and kept for the second loop, since the total must be known before the
  // first child is placed.
  auto& sizes = m_sizes;
  sizes.clear();
  float total = spacing * static_cast<float>(children.size() - 1);
  for (RectTransform* child : children) {
    sizes.push_back(child->SizeIn(size));
    total += On(sizes.back(), m_axis);
  }
  // With 300 inside, a total of 220 and fraction 0.5, the line starts 40 in; a total of 400 starts
  // it at -50, spilling over both ends.
  float along = On(start, m_axis) + (On(inner, m_axis) - total) * On(align, m_axis);
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 offset;
    On(offset, m_axis) = along;
    On(offset, cross) = On(start, cross) + (On(inner, cross) - On(sizes[i], cross)) * On(align, cross);
    PlaceChild(*children[i], offset, sizes[i]);
    along += On(sizes[i], m_axis) + spacing;
  }
}

}  // namespace Tavrin::Engine
