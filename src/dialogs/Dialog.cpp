/*
 * Drives a pop-up from showing to destruction. Show and Close start an animation and leave the
 * rest of the step to its callback; with no DialogAnim on the object, the step finishes at once.
 */
#include "dialogs/Dialog.h"

#include "dialogs/DialogAnim.h"
#include "dialogs/DialogDB.h"
#include "dialogs/SetCam.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace Tavrin::Panekit {

DialogAnim* Dialog::Anim() const { return m_anim.Get(); }

void Dialog::Awake() { m_anim = GetComponent<DialogAnim>(); }

void Dialog::Start() {
  onDialogCompleteClosed.Add(this, &Dialog::OnDialogCompleteClosed);
  SetCam::PointAtMainCamera(gameObject());
}

void Dialog::Show() {
  gameObject().SetActive(true);
  // The callback runs later, when the dialog may be gone, so it goes through a Ref and tests it.
  Engine::Ref<Dialog> self(this);
  if (DialogAnim* anim = m_anim.Get())
    anim->ShowInAnim([self] {
      if (Dialog* d = self.Get()) d->isShowing = true;
    });
  else
    isShowing = true;
  onDialogOpened.Invoke(this);
}

void Dialog::Close() {
  // isShowing is still false while the opening animation plays, so a Close then does nothing.
  if (!isShowing) return;
  isShowing = false;
  Engine::Ref<Dialog> self(this);
  if (DialogAnim* anim = m_anim.Get())
    anim->ShowOutAnim([self] {
      if (Dialog* d = self.Get()) d->DoClose();
    });
  else
    DoClose();
  onDialogClosed.Invoke(this);
}

void Dialog::DoClose() {
  // Listeners run before the object is handed to Destroy.
  onDialogCompleteClosed.Invoke();
  Engine::Destroy(&gameObject());
}

void Dialog::Hide() {
  gameObject().SetActive(false);
  isShowing = false;
}

void Dialog::OnDialogCompleteClosed() { onDialogCompleteClosed.Remove(this, &Dialog::OnDialogCompleteClosed); }

void Dialog::Update() {
  if (!enableEscape || !isShowing || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  if (DialogDB* db = DialogDB::Ins())
    if (Dialog* current = db->current.Get()) current->Close();
}

}  // namespace Tavrin::Panekit
