#pragma once
// "New gun": announces the gun level a merge has just unlocked, with its icon
// and its number ("05"). It stops play while shown (StopPlayDialog) and closes
// itself 1.5 seconds of game time after it was shown.
#include <memory>

#include "dialogs/StopPlayDialog.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class GunUnlockedDialog : public StopPlayDialog {
 public:
  static constexpr float kShownSeconds = 1.5f;

  Engine::Ref<Engine::UiImage> m_gunIcon;
  Engine::Ref<Engine::Text> m_numberTxt;

  // A null icon leaves the image as it was built.
  void UpdateUI(std::shared_ptr<const Engine::Sprite> icon, int number);

  void Show() override;
  bool ReceiveMessage(std::string_view method) override;
};

}  // namespace Tavrin::Plumeward
