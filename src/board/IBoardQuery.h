#pragma once
// What the catalogue asks of the gameplay board. The board controller fills
// InterfaceSlot<IBoardQuery> while it lives; without a board nothing is full.
namespace Tavrin::Plumeward {

class IBoardQuery {
 public:
  virtual ~IBoardQuery() = default;
  // No node is empty (a board without nodes counts as full).
  virtual bool IsAllNodeFull() const = 0;
};

}  // namespace Tavrin::Plumeward
