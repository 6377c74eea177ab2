#pragma once
// "Level N failed", with what broke the defence. Shown, it asks for an
// interstitial ad. Home loads the menu through the fader; replay restarts the
// level in place. Each button acts only once the dialog is fully shown, and
// only once. The back key does not close it: it is the only way on.
#include <string>

#include "dialogs/Dialog.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class LevelFailedDialog : public Panekit::Dialog {
 public:
  static constexpr std::string_view kShieldBroke = "The shield broke";
  static constexpr std::string_view kWallReached = "An enemy reached the wall";

  // The cause, filled when shown.
  Engine::Ref<Engine::Text> m_causeTxt;

  // "LEVEL {0} FAILED" with the record's current level index + 1.
  static std::string FailedTitle();

  LevelFailedDialog() { enableEscape = false; }
  void Show() override;

  void BackHome();
  void Replay();
};

}  // namespace Tavrin::Plumeward
