#pragma once
// An ad network that serves test ads from inside the game: the desktop build
// and the tests use it where a phone would use the real SDK.
//
// Contract (beyond AdNetwork's):
// - It joins its application's frames and answers in frame step 3, after
//   Update, in real (unscaled) time: a paused game still gets its ads. Nothing
//   is answered inside the call that asked, nor in the frame it was asked in.
// - Ads are requested only once initialisation has completed and consent
//   allows requests; an earlier load is answered with an error.
// - Consent: without a stored answer the player's consent is Required once the
//   consent information is updated; the answer to the form is kept in the
//   preference store (kConsentKey), so the form shows once. Either answer lets
//   ads be requested (a declined player gets non-personalised ads).
// - Each loaded ad shows at most once, full screen through the presenter. A
//   show that cannot be served (already shown, destroyed, expired, another ad
//   or form up, no presenter) raises OnAdFullScreenContentFailed. An ad that is
//   destroyed or let go of raises nothing more, and is taken off the screen.
// - While an ad or a form is up it has taken the input from game code
//   (Input::SetTakenByOverlay): the game underneath gets no taps and no keys.
// - It pauses nothing: the game decides what an ad on screen stops.
// - No callback may destroy the network.
// - A second network made while one is current logs an error and stays out
//   of frames and of use.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPresenter.h"
#include "engine/core/Application.h"

namespace Tavrin::Engine::Ads {

struct SimulatedAdSettings {
  float answerSeconds = 0.1f;  // initialisation, consent information, forms' answers
  float loadSeconds = 0.5f;
  float rewardSeconds = 5;       // rewarded kinds: watched this long, the reward is earned
  float closeAfterSeconds = 3;   // interstitial and app-open: then the close button comes
  double adLifetimeSeconds = 3600;           // wall-clock life of a loaded ad...
  double appOpenLifetimeSeconds = 4 * 3600;  // ...and of an app-open one
  bool consentRequired = true;  // the player's region asks for consent
  // Failures, for tests and for trying the game's failure paths by hand.
  int failNextLoads = 0;  // this many next loads fail (counted down)
  bool failEveryLoad = false;
  bool failInitialize = false;
  bool failConsentUpdate = false;
  bool failForms = false;
  Reward reward{"Reward", 1};
};

class SimulatedFullScreenAd;
class SimulatedBannerView;

class SimulatedAdNetwork final : public AdNetwork, public FrameService {
 public:
  // Where the answer to the consent form is kept: "Accepted" or "Declined".
  static constexpr const char* kConsentKey = "SimulatedAds.Consent";
  // Error codes of the answers.
  static constexpr int kInternalError = 0, kInvalidRequest = 1, kNoFill = 3, kShowFailed = 4;

  // The current network, when it is a simulated one.
  static SimulatedAdNetwork* Current();

  explicit SimulatedAdNetwork(Application& app, SimulatedAdSettings settings = {});
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  SimulatedAdSettings settings;

  // The presenter draws what is shown. `owner` (optional) is the engine object
  // it lives on: once that is gone the network treats it as removed. Without a
  // presenter, shows and forms fail. The presenter must outlive its setting,
  // or remove itself (SetPresenter(nullptr)) before it goes.
  void SetPresenter(AdPresenter* presenter, const Object* owner = nullptr);
  // Removes `presenter` if it is the one set.
  void RemovePresenter(const AdPresenter* presenter);

  // The player's side.
  const std::optional<AdShowing>& showing() const { return m_showing; }
  std::optional<AdForm> formShowing() const { return m_form; }
  bool IsPresenting() const { return m_showing || m_form; }
  // Closes the ad on screen, when its close is allowed; false otherwise. A
  // rewarded ad closed before its end earns nothing.
  bool CloseAd();
  // The player's answer to the form on screen; false when none is.
  bool AnswerForm(bool accept);
  // Runs the countdown of the ad on screen to its end, as if watched.
  void FinishCountdown();

  // What was asked of it: ad loads, banners' included.
  int requestCount() const { return m_requests; }

  // AdNetwork.
  // Its answers always come on the main thread; it has no app to pause and no
  // real devices to tell apart.
  void SetRaiseAdEventsOnMainThread(bool) override {}
  void SetAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const RequestConfiguration&) override {}
  void Initialize(Handler<std::optional<std::vector<AdapterStatus>>> done) override;
  void UpdateConsentInfo(const ConsentRequestParameters& params, FormCompletion done) override;
  bool CanRequestAds() const override;
  ConsentStatus consentStatus() const override { return m_consent; }
  PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override { return m_privacy; }
  void ResetConsentInfo() override;
  void LoadAndShowConsentFormIfRequired(FormCompletion dismissed) override;
  void ShowPrivacyOptionsForm(FormCompletion dismissed) override;
  void OpenAdInspector(FormCompletion done) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerPosition position) override;
  void Load(FullScreenFormat format, const std::string& unitId, LoadCompletion done) override;

  void OnUpdateLate() override;

 private:
  friend class SimulatedFullScreenAd;
  friend class SimulatedBannerView;
  // A token the ads and banners hold weakly, so they never reach a network gone.
  struct Link {
    SimulatedAdNetwork* network;
  };
  struct Pending {
    double dueAt;
    long long askedInFrame;
    uint64_t order;
    std::function<void()> run;
  };

  void After(float seconds, std::function<void()> run);
  void RunDue();
  void RunCountdown(float dt);
  // Why a request now would be refused, or none.
  std::optional<AdError> RequestRefusal(const std::string& unitId);
  // Counts the request; an error when it is refused or set to fail.
  std::optional<AdError> TakeLoad(const std::string& unitId);
  void RequestShow(SimulatedFullScreenAd& ad, Handler<Reward> earned);
  void Open(const std::weak_ptr<SimulatedFullScreenAd>& weak, Handler<Reward> earned);
  void ShowForm(AdForm form, FormCompletion dismissed);
  AdPresenter* presenter() const;
  void EndShowing();
  std::string ResponseInfo(const std::string& kind, const std::string& unitId);

  Application& m_app;
  bool m_joined = false;
  std::shared_ptr<Link> m_link;
  std::vector<Pending> m_pending;
  std::vector<Pending> m_running;  // reused each frame
  uint64_t m_nextOrder = 0;

  AdPresenter* m_presenter = nullptr;
  ObjectId m_presenterOwner;

  std::optional<AdShowing> m_showing;
  std::weak_ptr<SimulatedFullScreenAd> m_showingAd;
  Handler<Reward> m_earned;
  std::optional<AdForm> m_form;
  FormCompletion m_formDone;

  bool m_initializing = false;
  bool m_initialized = false;
  ConsentStatus m_consent = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus m_privacy = PrivacyOptionsRequirementStatus::Unknown;
  int m_requests = 0;
  int m_served = 0;
};

}  // namespace Tavrin::Engine::Ads
