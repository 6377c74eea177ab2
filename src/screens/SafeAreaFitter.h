#pragma once
// Fits its rect to the screen's safe area (clear of notches and rounded
// corners) at creation, through the anchors; put it on a full-screen child of
// a canvas and lay the screen out inside it.
#include "engine/core/Component.h"

namespace Tavrin {

class SafeAreaFitter : public Engine::Component {
 public:
  void Awake() override;
};

}  // namespace Tavrin
