#pragma once
// The user's consent to ads, through the network's consent information and
// forms. Callbacks take the error text, empty when there was none; every
// error text is also shown to the user in the message dialog, stacked over
// whatever dialog is showing so that dialog comes back once it is read.
//
// GatherConsent: logs "Gathering consent.", updates the consent information,
// then (no error, ads not yet allowed) loads and shows the consent form if
// the network requires one; the privacy button is updated before the
// callback. The privacy button is interactive exactly when the network says
// privacy options are required; it is made non-interactive when first
// started, and may be set (by a dialog that shows one) at any time.
// Every network answer is bound to this component: once it is gone, nothing
// is called.
#include <string>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/core/Object.h"
#include "engine/core/Component.h"

namespace Tavrin::Engine {
class Button;
}

namespace Tavrin {

class AdmobConsentCtr : public Engine::Component {
 public:
  using ErrorCallback = Engine::Handler<std::string>;

  Engine::Ref<Engine::Button> privacyButton;
  // Sent with each consent information update; the controller sets them.
  std::vector<std::string> testDeviceIds;

  // The consent information allows ad requests now.
  bool CanRequestAds() const;
  void GatherConsent(ErrorCallback callback);
  void ShowPrivacyOptionsForm(ErrorCallback callback);
  void ResetConsentInformation();
  void UpdatePrivacyButton();
  // Shows a non-empty message in the message dialog.
  void UpdateErrorPopup(std::string message);

  void Start() override;

 private:
  // The callback, after the message (if any) is shown.
  void Answer(const ErrorCallback& callback, const std::string& error);
  void OnFormDismissed(const ErrorCallback& callback, const std::string& error);
};

}  // namespace Tavrin
