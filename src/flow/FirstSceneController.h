#pragma once
// Offers to quit when the back key goes down and no dialog is open.
#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class FirstSceneController : public Engine::Component {
 public:
  void Update() override;
};

}  // namespace Tavrin::Plumeward
