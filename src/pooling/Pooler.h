#pragma once
// Put on every pooled copy: the key of the pool it belongs to.
#include <string>

#include "engine/core/Component.h"

namespace Tavrin::Cistern {

class Pooler : public Engine::Component {
 public:
  std::string id;
};

}  // namespace Tavrin::Cistern
