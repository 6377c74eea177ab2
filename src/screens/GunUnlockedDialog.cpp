/*
 * Fills in the icon and number of a newly unlocked gun and closes itself by a delayed message:
 * Show schedules kClose, and ReceiveMessage turns that name into Close.
 */
#include "screens/GunUnlockedDialog.h"

#include <utility>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/NumberText.h"

namespace Tavrin::Plumeward {

namespace {
constexpr std::string_view kClose = "Close";
}

void GunUnlockedDialog::UpdateUI(std::shared_ptr<const Engine::Sprite> icon, int number) {
  Engine::UiImage* image = m_gunIcon.Get();
  if (image && icon) {
    image->SetSprite(std::move(icon));
    // White replaces whatever tint the image was built with.
    image->SetColor(Engine::Color::White());
  }
  if (Engine::Text* text = m_numberTxt.Get()) text->SetText(NumberText::TwoDigits(number));
}

void GunUnlockedDialog::Show() {
  StopPlayDialog::Show();
  CancelInvoke(kClose);  // shown again under a closing dialog: one countdown
  Invoke(kClose, kShownSeconds);
}

bool GunUnlockedDialog::ReceiveMessage(std::string_view method) {
  if (method == kClose) {
    Close();
    return true;
  }
  // Other names go to the base class, so messages meant for it still arrive.
  return StopPlayDialog::ReceiveMessage(method);
}

}  // namespace Tavrin::Plumeward
