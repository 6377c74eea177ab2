/*
 * Carries a consent request from the network's answer back to the caller. Each answer refreshes
 * the privacy button, then puts up any error text, then reaches the callback. GatherConsent can
 * take two network steps, the information update and then the form, and the callback is reached
 * from whichever step ends the request. With no current network, both requests return without
 * calling back.
 */
#include "ads/AdmobConsentCtr.h"

#include <optional>

#include "ads/AdBase.h"
#include "dialogs/DialogDB.h"
#include "engine/ads/AdNetwork.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tavrin {

using namespace Engine::Ads;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

namespace {

// No error becomes the empty string, which Answer and the callbacks read as success.
std::string TextOf(const std::optional<AdError>& error) { return error ? ErrorText(*error) : std::string(); }

}  // namespace

bool AdmobConsentCtr::CanRequestAds() const {
  const AdNetwork* network = AdNetwork::Current();
  return network && network->CanRequestAds();
}

void AdmobConsentCtr::Start() {
  if (Engine::Button* button = privacyButton.Get()) button->interactable = false;
}

void AdmobConsentCtr::GatherConsent(ErrorCallback callback) {
  Engine::Log::Info("Gathering consent.");
  AdNetwork* network = AdNetwork::Current();
  if (!network) return;
  ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = false;
  params.debugGeographyEnabled = false;
  params.testDeviceHashedIds = testDeviceIds;
  // The completion keeps its own copy of callback, since it may run after this call has returned.
  network->UpdateConsentInfo(params, FormCompletion::From([this, callback](std::optional<AdError> error) {
                                       UpdatePrivacyButton();
                                       if (error) return Answer(callback, ErrorText(*error));
                                       AdNetwork* current = AdNetwork::Current();
                                       // No form is needed once ads are allowed. A network that is
                                       // no longer there also ends here with empty text, so an
                                       // empty error does not prove consent and the caller still
                                       // has to ask CanRequestAds.
                                       if (!current || current->CanRequestAds()) return Answer(callback, {});
                                       current->LoadAndShowConsentFormIfRequired(
                                           FormCompletion::From([this, callback](std::optional<AdError> formError) {
                                             OnFormDismissed(callback, TextOf(formError));
                                           }).BoundTo(this));
                                     }).BoundTo(this));
}

void AdmobConsentCtr::ShowPrivacyOptionsForm(ErrorCallback callback) {
  Engine::Log::Info("Showing privacy options form.");
  AdNetwork* network = AdNetwork::Current();
  if (!network) return;
  network->ShowPrivacyOptionsForm(FormCompletion::From([this, callback](std::optional<AdError> error) {
                                    OnFormDismissed(callback, TextOf(error));
                                  }).BoundTo(this));
}

void AdmobConsentCtr::OnFormDismissed(const ErrorCallback& callback, const std::string& error) {
  // The user's choice in the form may have changed the requirement, so the status is read again
  // before the callback runs.
  UpdatePrivacyButton();
  Answer(callback, error);
}

void AdmobConsentCtr::Answer(const ErrorCallback& callback, const std::string& error) {
  UpdateErrorPopup(error);
  callback(error);
}

void AdmobConsentCtr::ResetConsentInformation() {
  if (AdNetwork* network = AdNetwork::Current()) network->ResetConsentInfo();
  UpdatePrivacyButton();
}

void AdmobConsentCtr::UpdatePrivacyButton() {
  Engine::Button* button = privacyButton.Get();
  if (!button) return;
  const AdNetwork* network = AdNetwork::Current();
  button->interactable =
      network && network->privacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

void AdmobConsentCtr::UpdateErrorPopup(std::string message) {
  if (message.empty()) return;
  DialogDB* db = DialogDB::Ins();
  // Without the message dialog the text is not shown, but Answer still calls back.
  Panekit::Dialog* dialog = db ? db->GetDialog(DialogType::Message) : nullptr;
  if (!dialog) return;
  if (Engine::Text* text = dialog->message.Get()) text->SetText(message);
  db->Show(dialog, ShowType::STACK);
}

}  // namespace Tavrin
