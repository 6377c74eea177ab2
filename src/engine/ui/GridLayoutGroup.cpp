/*
 * Settles a column count first, then derives the block of cells from it, both for measuring and
 * for placing. PreferredSize and ArrangeChildren share ColumnCount and BlockSize, so given the
 * same width they agree on the grid.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

int GridLayoutGroup::ColumnCount(int childCount, float width) const {
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need 3 columns.
      return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible:
      break;
  }
  float step = cellSize.x + spacing.x;
  // The last column has no gap after it, so one spacing is added to the width: 320 wide with cells
  // of 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps float rounding from losing a
  // column that just fits.
  int fit = step > 0 ? static_cast<int>(std::floor((width - padding.horizontal() + spacing.x) / step + 1e-4f)) : 1;
  return std::clamp(fit, 1, std::max(1, childCount));
}

Vec2 GridLayoutGroup::BlockSize(int childCount, int columns) const {
  if (childCount == 0) return {};
  int rows = (childCount + columns - 1) / columns;
  // Two children in three fixed columns make a block two cells wide, which is what gets aligned.
  int used = std::min(columns, childCount);
  return {used * cellSize.x + (used - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

Vec2 GridLayoutGroup::PreferredSize(Vec2 currentSize) const {
  const auto& children = LayoutChildren();
  int n = static_cast<int>(children.size());
  return BlockSize(n, ColumnCount(n, currentSize.x)) + Vec2{padding.horizontal(), padding.vertical()};
}

void GridLayoutGroup::ArrangeChildren(Vec2 size) {
  const auto& children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = ColumnCount(n, size.x);
  Vec2 block = BlockSize(n, columns);
  Vec2 inner = size - Vec2{padding.horizontal(), padding.vertical()};
  Vec2 align = AlignmentFractions(childAlignment);
  Vec2 origin{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
  for (int i = 0; i < n; ++i) {
    Vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    Vec2 offset = origin + Vec2{cell.x * (cellSize.x + spacing.x), cell.y * (cellSize.y + spacing.y)};
    PlaceChild(*children[static_cast<size_t>(i)], offset, cellSize);
  }
}

}  // namespace Tavrin::Engine
