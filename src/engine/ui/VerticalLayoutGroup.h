#pragma once
// Children in a column, top to bottom.
#include "engine/ui/LineLayoutGroup.h"

namespace Tavrin::Engine {

class VerticalLayoutGroup final : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

}  // namespace Tavrin::Engine
