#include "dialogs/BtnBase.h"

#include "engine/ui/Button.h"

namespace Tavrin::Panekit {

void BtnBase::Start() {
  button = GetComponent<Engine::Button>();
  if (Engine::Button* b = button.Get()) b->onClick.Add(this, &BtnBase::OnButtonClick);
}

// The button may stay on without this behaviour.
void BtnBase::OnDestroy() {
  if (Engine::Button* b = button.Get()) b->onClick.Remove(this, &BtnBase::OnButtonClick);
}

}  // namespace Tavrin::Panekit
