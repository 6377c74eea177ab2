#pragma once
// Children in cells of one size, row by row from the top left. Child alignment
// places the whole block of cells in the group's rect.
#include "engine/ui/LayoutGroup.h"

namespace Tavrin::Engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  // Flexible fits as many columns as the width takes.
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  // Columns used for `childCount` children in a group `width` wide.
  int ColumnCount(int childCount, float width) const;

  Vec2 PreferredSize(Vec2 currentSize) const override;
  void ArrangeChildren(Vec2 size) override;

 private:
  Vec2 BlockSize(int childCount, int columns) const;
};

}  // namespace Tavrin::Engine
