#pragma once
// Children in a row, left to right.
#include "engine/ui/LineLayoutGroup.h"

namespace Tavrin::Engine {

class HorizontalLayoutGroup final : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

}  // namespace Tavrin::Engine
