#pragma once
// A short line of text over the HUD ("The board is full"): shown with a pulse,
// hidden again kShowSeconds of game time later; a new message restarts the
// time. Put it on the object that shows and hides, with its text below it.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class HudNotice : public Engine::Component {
 public:
  static constexpr float kShowSeconds = 1.6f;

  Engine::Ref<Engine::Text> m_messageTxt;

  void Show(std::string_view message);
  bool ReceiveMessage(std::string_view method) override;
};

}  // namespace Tavrin::Plumeward
