#pragma once
// The mobile advertising SDK as the game drives it: initialisation, consent
// information and forms, ads of five formats with their events, and the
// app-state notifier. A network implements this interface; the desktop build
// and the tests use the simulated one.
//
// Contract:
// - One network at a time: AdNetwork::Current(), null when the build has none.
// - Everything that answers does so later, on the main thread during a frame,
//   never inside the call that asked: a caller may call again from its callback.
// - Callbacks and events are Handlers. One bound to an engine object (a member
//   handler on a component, or BoundTo) is dropped without a call once that
//   object is gone, so a unit destroyed mid-load is never called back.
// - An ad is shared between its holder and the network, which keeps only a weak
//   reference: once the holder has called Destroy() or let go of it, the ad
//   raises nothing more. A show of a destroyed ad, or of one that cannot be
//   shown, raises OnAdFullScreenContentFailed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Handler.h"

namespace Tavrin::Engine::Ads {

struct AdError {
  int code = 0;
  std::string message;
};

struct AdValue {
  int64_t value = 0;  // in micros of the currency
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct AdapterStatus {
  std::string name;
  std::string state;  // "Ready" or "NotReady"
};

enum class AppState { Foreground, Background };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
// The order of the game's banner position setting.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  bool debugGeographyEnabled = false;
  std::vector<std::string> testDeviceHashedIds;
};

// What every ad raises once loaded (a banner raises no full-screen failure).
struct AdEvents {
  Event<AdValue> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdClicked;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<AdError> OnAdFullScreenContentFailed;
};

enum class FullScreenFormat { Interstitial, AppOpen, Rewarded, RewardedInterstitial };

// A loaded interstitial, app-open, rewarded or rewarded-interstitial ad.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  AdEvents events;

  virtual FullScreenFormat format() const = 0;
  virtual bool CanShowAd() const = 0;
  // Rewarded kinds call `earned` once, only when the ad has been watched to
  // its end; other kinds ignore it.
  virtual void Show(Handler<Reward> earned = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::string GetResponseInfo() const = 0;
};

// The banner view of one unit.
class BannerView {
 public:
  virtual ~BannerView() = default;
  AdEvents events;
  Event<> OnBannerAdLoaded;
  Event<AdError> OnBannerAdLoadFailed;

  virtual void LoadAd() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual std::string GetResponseInfo() const = 0;
};

// (ad, error): an ad and no error on success, an error and no ad on failure;
// a network may also answer with neither.
using LoadCompletion = Handler<std::shared_ptr<FullScreenAd>, std::optional<AdError>>;
// The form's error, or none when it was dismissed without one.
using FormCompletion = Handler<std::optional<AdError>>;

class AdNetwork {
 public:
  virtual ~AdNetwork() { Retire(); }
  static AdNetwork* Current() { return s_current; }

  // Initialisation: the completion has one status per mediation adapter, or
  // none when initialisation failed.
  virtual void SetRaiseAdEventsOnMainThread(bool on) = 0;
  virtual void SetAppPauseOnBackground(bool on) = 0;  // honoured on iOS only
  virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
  virtual void Initialize(Handler<std::optional<std::vector<AdapterStatus>>> done) = 0;

  // Consent.
  virtual void UpdateConsentInfo(const ConsentRequestParameters& params, FormCompletion done) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const = 0;
  virtual void ResetConsentInfo() = 0;
  virtual void LoadAndShowConsentFormIfRequired(FormCompletion dismissed) = 0;
  virtual void ShowPrivacyOptionsForm(FormCompletion dismissed) = 0;
  virtual void OpenAdInspector(FormCompletion done) = 0;

  // Ads. Each load is a fresh request.
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerPosition position) = 0;
  virtual void Load(FullScreenFormat format, const std::string& unitId, LoadCompletion done) = 0;

  // The app going to the background and coming back.
  Event<AppState> AppStateChanged;

 protected:
  // A network claims Current() for its lifetime; a second one made while one
  // is current stays out of use. A derived destructor calls Retire() first,
  // so nothing reaches a network half torn down.
  AdNetwork() {
    if (!s_current) s_current = this;
  }
  void Retire() {
    if (s_current == this) s_current = nullptr;
  }

 private:
  static inline AdNetwork* s_current = nullptr;
};

}  // namespace Tavrin::Engine::Ads

namespace Tavrin::Engine {

template <>
struct EnumNames<Ads::AppState> {
  using E = Ads::AppState;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Foreground, "Foreground"}, {E::Background, "Background"}});
};

template <>
struct EnumNames<Ads::ConsentStatus> {
  using E = Ads::ConsentStatus;
  static constexpr auto entries = std::to_array<EnumEntry<E>>(
      {{E::Unknown, "Unknown"}, {E::NotRequired, "NotRequired"}, {E::Required, "Required"}, {E::Obtained, "Obtained"}});
};

template <>
struct EnumNames<Ads::FullScreenFormat> {
  using E = Ads::FullScreenFormat;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Interstitial, "Interstitial"},
                                                               {E::AppOpen, "AppOpen"},
                                                               {E::Rewarded, "Rewarded"},
                                                               {E::RewardedInterstitial, "RewardedInterstitial"}});
};

}  // namespace Tavrin::Engine
