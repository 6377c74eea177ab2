/*
 * Creates the ad controller from its template and starts it.
 */
#include "ads/AdManager.h"

#include "ads/AdsController.h"
#include "engine/core/SceneObject.h"

namespace Tavrin {

void AdManager::Awake() {
  MakeSingleton(true);
  // Checked after MakeSingleton, since only then is it settled which manager holds the instance.
  if (Ins() != this || !adsController) return;
  Engine::SceneObject* copy = adsController.Instantiate(Engine::Vec3{0, 0, 0});
  AdsController* controller = copy ? copy->GetComponent<AdsController>() : nullptr;
  if (controller && AdsController::Ins() == controller) controller->Init();
}

}  // namespace Tavrin
