/*
 * Polls one readiness answer and applies it to the button, the face and the notice.
 */
#include "screens/RewardedAdButton.h"

#include "ads/AdsController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tavrin::Plumeward {

void RewardedAdButton::Refresh() {
  const bool ready = IsRewardedVideoOffered();
  if (Engine::Button* b = button.Get()) b->interactable = ready;
  // Refresh runs each frame, so the active state is compared first and SetActive is called only on
  // a change.
  if (Engine::SceneObject* face = readyFace.Get(); face && face->activeSelf() != ready) face->SetActive(ready);
  if (Engine::SceneObject* notice = notReadyNotice.Get(); notice && notice->activeSelf() == ready) notice->SetActive(!ready);
}

}  // namespace Tavrin::Plumeward
