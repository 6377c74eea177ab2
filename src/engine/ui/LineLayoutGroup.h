#pragma once
// Children side by side along one axis, `spacing` apart, each at its own size.
// Child alignment places the whole row (or column) in the free space and each
// child across it.
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace Tavrin::Engine {

class LineLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  Vec2 PreferredSize(Vec2 currentSize) const override;
  void ArrangeChildren(Vec2 size) override;

 protected:
  explicit LineLayoutGroup(int axis) : m_axis(axis) {}  // 0: horizontal, 1: vertical

 private:
  int m_axis;
  std::vector<Vec2> m_sizes;
};

}  // namespace Tavrin::Engine
