/*
 * Times an object's removal; the text given to Invoke is the one ReceiveMessage turns into a
 * DisableMe call.
 */
#include "foundation/AutoDestroy.h"

namespace Tavrin::Plumeward {

void AutoDestroy::OnEnable() {
  if (!isOverride) DestroyTrigger();
}

// Otherwise a wait left from an earlier enable could switch a reused object off early.
void AutoDestroy::OnDisable() { CancelInvoke(); }

void AutoDestroy::DestroyTrigger() {
  if (disableOnly)
    Invoke("DisableMe", delay);
  else
    Engine::Destroy(&gameObject(), delay);
}

void AutoDestroy::DisableMe() { gameObject().SetActive(false); }

bool AutoDestroy::ReceiveMessage(std::string_view method) {
  if (method == "DisableMe") {
    DisableMe();
    return true;
  }
  return Component::ReceiveMessage(method);
}

}  // namespace Tavrin::Plumeward
