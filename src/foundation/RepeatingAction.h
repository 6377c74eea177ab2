#pragma once
// An action due once every m_repeatRateSeconds of wall-clock time, first due
// m_inTimeSeconds after its very first start. The stamp lives in the player
// record, so the period runs across restarts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handler.h"

namespace Tavrin::Plumeward {

class RepeatingAction : public Engine::Component {
 public:
  std::string m_actionName;
  int m_repeatRateSeconds = 1;
  int m_inTimeSeconds = 0;
  Engine::Event<> onActionReached;
  Engine::Event<> onActionWaiting;

  bool IsActionReached() const;
  virtual void UpdateAction();

  void Start() override;
};

}  // namespace Tavrin::Plumeward
