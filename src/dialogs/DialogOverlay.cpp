/*
 * Switches the dim image by the registry's two events. Those are held from Start to OnDestroy, the
 * scene event from OnEnable to OnDisable. When closing a dialog brings back the one below,
 * SwitchOff is followed by SwitchOn, so the image ends up on.
 */
#include "dialogs/DialogOverlay.h"

#include "dialogs/DialogDB.h"
#include "engine/log/Log.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Panekit {

void DialogOverlay::Awake() { overlay = GetComponent<Engine::UiImage>(); }

// CreateDialogRegistry adds this component before the registry, so the registry is looked up here
// and not in Awake.
void DialogOverlay::Start() {
  DialogDB* db = DialogDB::Ins();
  if (!db) {
    Engine::Log::Warning("DialogOverlay on '", gameObject().name(), "': no dialog registry to follow");
    return;
  }
  db->onDialogsOpened.Add(this, &DialogOverlay::SwitchOn);
  db->onDialogsClosed.Add(this, &DialogOverlay::SwitchOff);
  m_listening = true;
}

void DialogOverlay::OnDestroy() {
  // The registry is kept across scenes and may outlive this overlay.
  if (DialogDB* db = DialogDB::Ins(); db && m_listening) {
    db->onDialogsOpened.Remove(this, &DialogOverlay::SwitchOn);
    db->onDialogsClosed.Remove(this, &DialogOverlay::SwitchOff);
  }
}

void DialogOverlay::OnEnable() { Engine::SceneManager::Current().sceneLoaded.Add(this, &DialogOverlay::OnSceneLoaded); }

void DialogOverlay::OnDisable() {
  Engine::SceneManager::Current().sceneLoaded.Remove(this, &DialogOverlay::OnSceneLoaded);
}

void DialogOverlay::SwitchOn() { Switch(true); }
void DialogOverlay::SwitchOff() { Switch(false); }

void DialogOverlay::Switch(bool on) {
  if (Engine::UiImage* image = overlay.Get()) image->SetEnabled(on);
}

void DialogOverlay::OnSceneLoaded(const Engine::Scene&, Engine::LoadSceneMode) {
  // Called directly, because clearing the registry below raises no closed event.
  Switch(false);
  if (DialogDB* db = DialogDB::Ins()) {
    db->current.Reset();
    db->dialogs.clear();
  }
}

}  // namespace Tavrin::Panekit
