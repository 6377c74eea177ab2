#pragma once
// Makes its object go away `delay` seconds after it is enabled: deactivated
// (the way pooled effects return to their pool) or destroyed.
#include "engine/core/Component.h"

namespace Tavrin::Plumeward {

class AutoDestroy : public Engine::Component {
 public:
  bool disableOnly = false;
  float delay = 1;
  bool isOverride = false;  // do not start on enable; someone calls DestroyTrigger

  void DestroyTrigger();
  void DisableMe();

  void OnEnable() override;
  void OnDisable() override;
  bool ReceiveMessage(std::string_view method) override;
};

}  // namespace Tavrin::Plumeward
