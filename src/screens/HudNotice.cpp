/*
 * Shows a message for a short time: Show sets the text and schedules kHide, which ReceiveMessage
 * answers by deactivating the object.
 */
#include "screens/HudNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/TweenUltis.h"

namespace Tavrin::Plumeward {

namespace {
constexpr std::string_view kHide = "Hide";
}

void HudNotice::Show(std::string_view message) {
  if (Engine::Text* text = m_messageTxt.Get()) text->SetText(message);
  gameObject().SetActive(true);
  TweenUltis::ScaleBlink(&transform(), 1, 1.1f, 0.12f);
  // Without this, the countdown of an earlier message would hide the new one too soon.
  CancelInvoke(kHide);
  Invoke(kHide, kShowSeconds);
}

bool HudNotice::ReceiveMessage(std::string_view method) {
  if (method != kHide) return Component::ReceiveMessage(method);
  gameObject().SetActive(false);
  return true;
}

}  // namespace Tavrin::Plumeward
