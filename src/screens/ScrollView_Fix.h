#pragma once
// Pins a freshly opened scroll view to its start: for the first quarter second
// of game time after every enabling, each frame stops its glide, puts its
// content back at (0, 1) and lays it out at once, so a list rebuilt on opening
// does not drift while its layout settles.
#include "engine/core/Component.h"

namespace Tavrin::Engine {
class ScrollRect;
}

namespace Tavrin::Plumeward {

class ScrollView_Fix : public Engine::Component {
 public:
  static constexpr float kWaitingTime = 0.25f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::ScrollRect> m_scrollRect;
  float m_waitingTime = kWaitingTime;
};

}  // namespace Tavrin::Plumeward
