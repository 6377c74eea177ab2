#pragma once
// The base of every pop-up window. A dialog copy is built inactive by the
// registry (DialogDB), shown with its opening animation, closed with its
// closing animation and then destroyed: every show is a fresh copy.
//
//   created (inactive) -> showing (isShowing once the opening animation ends)
//   -> closing (isShowing false at once) -> destroyed after the animation.
// Hide() leaves it inactive in the registry's stack until the dialog above closes.
#include "dialogs/DialogType.h"
#include "engine/core/Component.h"
#include "engine/core/Handler.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Panekit {

class DialogAnim;

class Dialog : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> message;

  // The registry listens on the first two; onDialogClosed runs as soon as the
  // close begins, onDialogCompleteClosed once the closing animation is over.
  Engine::Event<Dialog*> onDialogOpened;
  Engine::Event<Dialog*> onDialogClosed;
  Engine::Event<> onDialogCompleteClosed;

  DialogType dialogType = DialogType::Message;
  // The back key closes the registry's current dialog while this one is showing.
  bool enableEscape = true;
  bool isShowing = false;

  DialogAnim* Anim() const;

  virtual void Show();
  // Does nothing unless showing, so a second close is harmless.
  virtual void Close();
  virtual void Hide();
  bool IsShowing() const { return isShowing; }
  // Runs once, after the closing animation; subclasses act there.
  virtual void OnDialogCompleteClosed();
  void DoClose();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Ref<DialogAnim> m_anim;
};

}  // namespace Tavrin::Panekit
