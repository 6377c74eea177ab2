/*
 * Imitates a mobile ad SDK inside the game: requests are queued with After and answered from
 * OnUpdateLate in a later frame. Loads are refused until initialisation has succeeded and the
 * consent status allows requests. A loaded ad asks the network to show it; Open hands it to the
 * presenter, a countdown runs frame by frame, and CloseAd or the ad's destruction takes it down.
 * One ad or form is up at a time, and game input is taken for as long as it is.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace Tavrin::Engine::Ads {
namespace {

// The two answers as stored under kConsentKey. StoredConsent accepts exactly these texts, so
// changing one makes answers already stored count as none.
constexpr const char* kAccepted = "Accepted";
constexpr const char* kDeclined = "Declined";

bool IsRewarded(FullScreenFormat format) {
  return format == FullScreenFormat::Rewarded || format == FullScreenFormat::RewardedInterstitial;
}

// What one shown ad pays, in micros of a dollar: fixed, so the game's seeded
// draws are never touched.
int64_t PaidMicros(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return 2500;
    case FullScreenFormat::AppOpen: return 1500;
    case FullScreenFormat::Rewarded: return 8000;
    case FullScreenFormat::RewardedInterstitial: return 6000;
  }
  return 0;
}
constexpr int64_t kBannerPaidMicros = 400;
constexpr const char* kCurrency = "USD";

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep; returning here keeps npos out of the arithmetic
  // below.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::optional<std::string> StoredConsent() {
  const std::string answer = PlayerPrefs::GetString(SimulatedAdNetwork::kConsentKey);
  if (answer == kAccepted || answer == kDeclined) return answer;
  return std::nullopt;  // none, or not an answer: asked again
}

}  // namespace

// An ad in the hands of the game. It can be shown once, before it expires, and holds its network
// weakly, so it may outlive the network. The showing itself is done by the network, which reads
// and sets the flags here.
class SimulatedFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
 public:
  SimulatedFullScreenAd(std::weak_ptr<SimulatedAdNetwork::Link> link, FullScreenFormat format, std::string unitId,
                        std::string response, double expiresAt)
      : m_link(std::move(link)),
        m_format(format),
        m_unitId(std::move(unitId)),
        m_response(std::move(response)),
        m_expiresAt(expiresAt) {}

  FullScreenFormat format() const override { return m_format; }
  // Looks at the ad and its network only. Whether the screen is free is settled in Open, so a show
  // may still fail after this was true.
  bool CanShowAd() const override { return !m_link.expired() && !Refusal(); }
  void Show(Handler<Reward> earned) override {
    // Without its network nothing could ever answer.
    if (auto link = m_link.lock()) link->network->RequestShow(*this, std::move(earned));
  }
  // Only sets a flag. If the ad is on screen, RunCountdown finds the flag in its next pass and
  // takes the ad down.
  void Destroy() override { m_destroyed = true; }
  std::string GetResponseInfo() const override { return m_response; }

  const std::string& unitId() const { return m_unitId; }
  bool destroyed() const { return m_destroyed; }
  void MarkShown() { m_shown = true; }
  // Why it cannot be shown now, or none.
  std::optional<std::string> Refusal() const {
    if (m_destroyed) return "the ad was destroyed";
    if (m_shown) return "the ad was already shown";
    // The second of m_expiresAt itself already counts as expired.
    if (WallClock::LocalSeconds() >= m_expiresAt) return "the ad has expired";
    return std::nullopt;
  }

 private:
  std::weak_ptr<SimulatedAdNetwork::Link> m_link;
  FullScreenFormat m_format;
  std::string m_unitId;
  std::string m_response;
  double m_expiresAt;
  bool m_destroyed = false;
  bool m_shown = false;
};

// A banner is state only: no screen of this game shows one.
class SimulatedBannerView final : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
 public:
  SimulatedBannerView(std::weak_ptr<SimulatedAdNetwork::Link> link, std::string unitId)
      : m_link(std::move(link)), m_unitId(std::move(unitId)) {}

  void LoadAd() override {
    auto link = m_link.lock();
    if (!link || m_destroyed) return;
    SimulatedAdNetwork& network = *link->network;
    // The outcome is settled now and delivered after loadSeconds; settings or consent changed in
    // between do not alter it.
    std::optional<AdError> error = network.TakeLoad(m_unitId);
    network.After(network.settings.loadSeconds, [this, weak = weak_from_this(), error, &network] {
      // Held to the end of the callback, so the banner stays alive even when a handler lets go of
      // the last outside reference.
      auto self = weak.lock();
      if (!self || m_destroyed) return;
      if (error) {
        OnBannerAdLoadFailed.Invoke(*error);
        return;
      }
      m_loaded = true;
      m_response = network.ResponseInfo("Banner", m_unitId);
      OnBannerAdLoaded.Invoke();
      // For a banner shown before its load was answered; Show sees to one that is already loaded.
      if (m_visible && !m_destroyed) RaiseImpression();
    });
  }
  void Show() override {
    if (m_destroyed || m_visible) return;
    m_visible = true;
    // The answer to the load raises the impression later, if the banner is still visible then.
    if (!m_loaded) return;
    if (auto link = m_link.lock())
      link->network->After(0, [this, weak = weak_from_this()] {
        // A Hide or Destroy before the queued call runs cancels the impression.
        if (auto self = weak.lock(); self && m_visible && !m_destroyed) RaiseImpression();
      });
  }
  void Hide() override { m_visible = false; }
  void Destroy() override {
    m_destroyed = true;
    m_visible = false;
  }
  std::string GetResponseInfo() const override { return m_response; }

 private:
  void RaiseImpression() {
    events.OnAdImpressionRecorded.Invoke();
    // The impression handler may have destroyed the banner, and then no payment is raised.
    if (!m_destroyed) events.OnAdPaid.Invoke(AdValue{kBannerPaidMicros, kCurrency});
  }

  std::weak_ptr<SimulatedAdNetwork::Link> m_link;
  std::string m_unitId;
  std::string m_response;
  bool m_loaded = false;
  bool m_visible = false;
  bool m_destroyed = false;
};

// Null also when the current network is of another kind, as the cast then fails.
SimulatedAdNetwork* SimulatedAdNetwork::Current() { return dynamic_cast<SimulatedAdNetwork*>(AdNetwork::Current()); }

SimulatedAdNetwork::SimulatedAdNetwork(Application& app, SimulatedAdSettings settings_)
    : settings(std::move(settings_)), m_app(app), m_link(std::make_shared<Link>(Link{this})) {
  // The base constructor claims Current() only when it is free. A network that finds another there
  // is not added as a service, and m_joined stays false so that the destructor removes nothing.
  if (AdNetwork::Current() != this) {
    Log::Error("SimulatedAdNetwork: a second ad network was made while one is in use; the first stays in use");
    return;
  }
  m_app.AddService(*this);
  m_joined = true;
  // The answer of an earlier run still holds until the information is updated.
  if (StoredConsent()) m_consent = ConsentStatus::Obtained;
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  AdNetwork::Retire();
  if (m_joined) m_app.RemoveService(*this);
  if (AdPresenter* p = presenter(); p && IsPresenting()) p->Dismiss();
  // An ad or form still up would otherwise leave the game without input after the network is gone.
  if (IsPresenting()) Input::SetTakenByOverlay(false);
}

// A presenter that belongs to an engine object passes that object as owner, and presenter() then
// stops handing out the pointer once the owner is gone. Without an owner, the presenter must call
// RemovePresenter before it goes.
void SimulatedAdNetwork::SetPresenter(AdPresenter* presenter, const Object* owner) {
  m_presenter = presenter;
  m_presenterOwner = presenter && owner ? owner->Id() : ObjectId{};
}

void SimulatedAdNetwork::RemovePresenter(const AdPresenter* presenter) {
  // Compares first, so an earlier presenter that goes late does not push out the one that replaced
  // it.
  if (m_presenter == presenter) SetPresenter(nullptr);
}

AdPresenter* SimulatedAdNetwork::presenter() const {
  // Generation 0 means that no owner was given. Code that calls the presenter goes through this
  // check instead of reading m_presenter, which may point to a destroyed object.
  if (m_presenterOwner.generation != 0 && !Object::Resolve(m_presenterOwner)) return nullptr;
  return m_presenter;
}

// Queues an answer on unscaled time, so a game slowed or stopped by its time scale still gets it.
// A negative delay counts as 0. The frame number keeps even a delay of 0 from being answered in
// the frame that asked, and the running order number settles ties.
void SimulatedAdNetwork::After(float seconds, std::function<void()> run) {
  m_pending.push_back(
      Pending{Time::unscaledTime() + std::max(seconds, 0.0f), Time::frameCount(), m_nextOrder++, std::move(run)});
}

void SimulatedAdNetwork::OnUpdateLate() {
  // An ad opened by this frame's answers starts counting in the next frame.
  RunCountdown(Time::unscaledDeltaTime());
  RunDue();
}

void SimulatedAdNetwork::RunDue() {
  const double now = Time::unscaledTime();
  const long long frame = Time::frameCount();
  m_running.clear();
  // Entries that stay are moved to the front and the due ones are taken out before any of them
  // runs: a callback may call After, which grows m_pending and would upset a walk over it.
  auto keep = std::stable_partition(m_pending.begin(), m_pending.end(), [&](const Pending& p) {
    return !(p.dueAt <= now && p.askedInFrame < frame);
  });
  std::move(keep, m_pending.end(), std::back_inserter(m_running));
  m_pending.erase(keep, m_pending.end());
  // Earlier due time first, then the order of asking: an entry due at 1.0 with order 7 runs before
  // one due at 1.2 with order 3.
  std::sort(m_running.begin(), m_running.end(), [](const Pending& a, const Pending& b) {
    return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
  });
  // Answers asked for from these callbacks wait for a later frame.
  for (auto& p : m_running) p.run();
  m_running.clear();
}

// First clears away what can no longer stay up, then counts. A destroyed ad is dealt with before a
// lost presenter, because it must go without a closed event, while an ad that lost its presenter
// is closed with one.
void SimulatedAdNetwork::RunCountdown(float dt) {
  if (m_form && !presenter()) {
    // The presenter went with its form up: the form is gone unanswered.
    FormCompletion done = std::move(m_formDone);
    m_form.reset();
    Input::SetTakenByOverlay(false);
    After(0, [done] { done(AdError{kInternalError, "the form was taken off the screen unanswered"}); });
  }
  if (!m_showing) return;
  auto ad = m_showingAd.lock();
  if (!ad || ad->destroyed()) {
    EndShowing();  // taken off the screen; it raises nothing more
    return;
  }
  if (!presenter()) {
    // Nobody can close it any more: the player has, as far as the holder knows.
    m_showing->closeAllowed = true;
    CloseAd();
    return;
  }
  // Already counted down: the ad now waits for CloseAd.
  if (m_showing->secondsLeft <= 0) return;
  m_showing->secondsLeft = std::max(0.0f, m_showing->secondsLeft - dt);
  if (m_showing->secondsLeft <= 0) FinishCountdown();
}

// Reached when the time has run out, or directly to skip the wait. The rewardEarned test keeps a
// second call from paying the reward again.
void SimulatedAdNetwork::FinishCountdown() {
  if (!m_showing || m_showing->rewardEarned) return;
  m_showing->secondsLeft = 0;
  m_showing->closeAllowed = true;
  if (!m_showing->rewarded) return;
  m_showing->rewardEarned = true;
  // Copies the handler and the reward, since CloseAd may clear m_earned before this runs, as it
  // does in WatchToEnd. Being queued before the closed event, the reward also reaches the holder
  // first.
  After(0, [weak = m_showingAd, earned = m_earned, reward = settings.reward] {
    if (auto ad = weak.lock(); ad && !ad->destroyed()) earned(reward);
  });
}

bool SimulatedAdNetwork::CloseAd() {
  // A rewarded ad may be closed from the start, and then nothing is earned; other formats refuse
  // until their countdown is over.
  if (!m_showing || !m_showing->closeAllowed) return false;
  // Copied first, because EndShowing resets m_showingAd.
  std::weak_ptr<SimulatedFullScreenAd> weak = m_showingAd;
  EndShowing();
  After(0, [weak] {
    if (auto ad = weak.lock(); ad && !ad->destroyed()) ad->events.OnAdFullScreenContentClosed.Invoke();
  });
  return true;
}

// Clears the state before telling the presenter, so a presenter that calls back from Dismiss finds
// no ad on screen. Raises no ad event itself: CloseAd adds the closed event, while a destroyed ad
// goes silently.
void SimulatedAdNetwork::EndShowing() {
  m_showing.reset();
  m_showingAd.reset();
  m_earned = {};
  Input::SetTakenByOverlay(false);
  if (AdPresenter* p = presenter()) p->Dismiss();
}

void SimulatedAdNetwork::RequestShow(SimulatedFullScreenAd& ad, Handler<Reward> earned) {
  if (std::optional<std::string> refusal = ad.Refusal()) {
    // The contract: a show that cannot be served says so, even for a destroyed ad.
    After(0, [weak = ad.weak_from_this(), error = AdError{kShowFailed, *refusal}] {
      if (auto a = weak.lock()) a->events.OnAdFullScreenContentFailed.Invoke(error);
    });
    return;
  }
  // Marked when asked, not when opened, so a second Show in the same frame is refused. The mark
  // stays even if Open then finds the screen taken.
  ad.MarkShown();
  After(0, [this, weak = ad.weak_from_this(), earned = std::move(earned)] { Open(weak, earned); });
}

void SimulatedAdNetwork::Open(const std::weak_ptr<SimulatedFullScreenAd>& weak, Handler<Reward> earned) {
  auto ad = weak.lock();
  if (!ad || ad->destroyed()) return;
  AdPresenter* p = presenter();
  // Checked now and not in RequestShow: of two ads asked for in one frame, the first to open makes
  // the second fail here.
  if (IsPresenting() || !p) {
    const char* why = p ? "another ad or form is on screen" : "nothing can present the ad";
    ad->events.OnAdFullScreenContentFailed.Invoke(AdError{kShowFailed, why});
    return;
  }
  const bool rewarded = IsRewarded(ad->format());
  // The fifth value is closeAllowed: true at once for rewarded kinds, which count down to the
  // reward, and false for the others, which count down to the close button.
  m_showing = AdShowing{ad->format(), ad->unitId(), rewarded,
                        rewarded ? settings.rewardSeconds : settings.closeAfterSeconds, rewarded, false};
  m_showingAd = weak;
  m_earned = std::move(earned);
  Input::SetTakenByOverlay(true);
  p->PresentAd(*m_showing);
  // Each handler may destroy the ad: the next event is raised only for one still up.
  const auto stillUp = [&] { return !ad->destroyed() && m_showingAd.lock() == ad; };
  ad->events.OnAdFullScreenContentOpened.Invoke();
  if (stillUp()) ad->events.OnAdImpressionRecorded.Invoke();
  if (stillUp()) ad->events.OnAdPaid.Invoke(AdValue{PaidMicros(ad->format()), kCurrency});
  // A countdown set to 0 seconds has to end here, as RunCountdown passes over an ad with no time
  // left.
  if (m_showing && m_showing->secondsLeft <= 0) FinishCountdown();
}

// The first reason that applies is the one reported: a blank unit id before missing
// initialisation, and that before consent.
std::optional<AdError> SimulatedAdNetwork::RequestRefusal(const std::string& unitId) {
  if (Trimmed(unitId).empty()) return AdError{kInvalidRequest, "no ad unit id was given"};
  if (!m_initialized) return AdError{kInvalidRequest, "the network is not initialised: initialise it before loading ads"};
  if (!CanRequestAds()) return AdError{kInvalidRequest, "the player's consent does not allow ad requests yet"};
  return std::nullopt;
}

// Counts refused loads as requests too, but a refusal uses up none of failNextLoads. With
// failNextLoads at 2, the next two acceptable loads get no fill and the third succeeds, unless
// failEveryLoad is set.
std::optional<AdError> SimulatedAdNetwork::TakeLoad(const std::string& unitId) {
  ++m_requests;
  if (auto refusal = RequestRefusal(unitId)) return refusal;
  if (!settings.failEveryLoad && settings.failNextLoads <= 0) return std::nullopt;
  if (settings.failNextLoads > 0) --settings.failNextLoads;
  return AdError{kNoFill, "no fill: the simulated network is set to fail loads"};
}

// Takes a new serial number at each call, so it is called once per ad served. A player who
// declined still gets ads, marked non-personalised.
std::string SimulatedAdNetwork::ResponseInfo(const std::string& kind, const std::string& unitId) {
  const bool personalised = m_consent == ConsentStatus::NotRequired || StoredConsent() == kAccepted;
  return "simulated test ad #" + std::to_string(++m_served) + " (" + kind + ", unit " + Trimmed(unitId) + ", " +
         (personalised ? "personalised" : "non-personalised") + ")";
}

void SimulatedAdNetwork::Load(FullScreenFormat format, const std::string& unitId, LoadCompletion done) {
  // Settled at the call, as for a banner; only the answer is delayed.
  std::optional<AdError> error = TakeLoad(unitId);
  After(settings.loadSeconds, [this, format, unitId, done = std::move(done), error] {
    if (error) {
      done(nullptr, error);
      return;
    }
    // The lifetime starts when the load is answered, not when it was asked for, and app-open ads
    // have their own.
    const double life = format == FullScreenFormat::AppOpen ? settings.appOpenLifetimeSeconds : settings.adLifetimeSeconds;
    auto ad = std::make_shared<SimulatedFullScreenAd>(m_link, format, Trimmed(unitId),
                                                      ResponseInfo(std::string(EnumName(format)), unitId),
                                                      WallClock::LocalSeconds() + life);
    done(std::move(ad), std::nullopt);
  });
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(const std::string& unitId, BannerPosition) {
  return std::make_shared<SimulatedBannerView>(m_link, unitId);
}

void SimulatedAdNetwork::Initialize(Handler<std::optional<std::vector<AdapterStatus>>> done) {
  After(settings.answerSeconds, [this, done = std::move(done)] {
    // Read when the answer is due, so the setting can still change after the call. A failure
    // leaves m_initialized as it was.
    if (settings.failInitialize) {
      done(std::nullopt);
      return;
    }
    m_initialized = true;
    done(std::vector<AdapterStatus>{{"Simulated.Network", "Ready"}, {"Simulated.Mediation", "Ready"}});
  });
}

void SimulatedAdNetwork::UpdateConsentInfo(const ConsentRequestParameters&, FormCompletion done) {
  After(settings.answerSeconds, [this, done = std::move(done)] {
    // A failed update changes no status: a player whose earlier answer was found at start can
    // still be served ads.
    if (settings.failConsentUpdate) {
      done(AdError{kInternalError, "the consent information could not be updated: the simulated network is set to fail"});
      return;
    }
    if (!settings.consentRequired) {
      m_consent = ConsentStatus::NotRequired;
      m_privacy = PrivacyOptionsRequirementStatus::NotRequired;
    } else {
      // A stored refusal counts as Obtained too: the question has been answered, and the answer
      // only decides whether ads are personalised.
      m_consent = StoredConsent() ? ConsentStatus::Obtained : ConsentStatus::Required;
      m_privacy = PrivacyOptionsRequirementStatus::Required;
    }
    done(std::nullopt);
  });
}

bool SimulatedAdNetwork::CanRequestAds() const {
  return m_consent == ConsentStatus::Obtained || m_consent == ConsentStatus::NotRequired;
}

void SimulatedAdNetwork::ResetConsentInfo() {
  // With the stored answer gone and the status Unknown, loads are refused until the information is
  // updated again.
  PlayerPrefs::DeleteKey(kConsentKey);
  m_consent = ConsentStatus::Unknown;
  m_privacy = PrivacyOptionsRequirementStatus::Unknown;
}

// Unknown status gives an error, Required brings up the form, and the remaining two are answered
// without a form or an error. UpdateConsentInfo therefore has to be answered first, unless a
// stored answer was found at start.
void SimulatedAdNetwork::LoadAndShowConsentFormIfRequired(FormCompletion dismissed) {
  if (m_consent == ConsentStatus::Unknown) {
    After(settings.answerSeconds, [dismissed = std::move(dismissed)] {
      dismissed(AdError{kInternalError, "the consent information must be updated before the form is shown"});
    });
    return;
  }
  if (m_consent != ConsentStatus::Required) {
    After(settings.answerSeconds, [dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
    return;
  }
  ShowForm(AdForm::Consent, std::move(dismissed));
}

void SimulatedAdNetwork::ShowPrivacyOptionsForm(FormCompletion dismissed) {
  // Goes by the privacy status, not by consent, so a player who has already answered can open this
  // form and change the answer.
  if (m_privacy != PrivacyOptionsRequirementStatus::Required) {
    After(settings.answerSeconds, [dismissed = std::move(dismissed)] {
      dismissed(AdError{kInternalError, "privacy options are not required for this player"});
    });
    return;
  }
  ShowForm(AdForm::PrivacyOptions, std::move(dismissed));
}

void SimulatedAdNetwork::ShowForm(AdForm form, FormCompletion dismissed) {
  // Whether the form can come up is decided when it is due, since an ad may have opened or the
  // presenter gone since the request. Passing these tests also means presenter() is not null
  // below.
  After(settings.answerSeconds, [this, form, dismissed = std::move(dismissed)] {
    const char* refusal = nullptr;
    if (settings.failForms) refusal = "the form could not be loaded: the simulated network is set to fail forms";
    else if (IsPresenting()) refusal = "another ad or form is on screen";
    else if (!presenter()) refusal = "nothing can present the form";
    if (refusal) {
      dismissed(AdError{kInternalError, refusal});
      return;
    }
    m_form = form;
    m_formDone = dismissed;
    Input::SetTakenByOverlay(true);
    presenter()->PresentForm(form);
  });
}

// Takes the answer for either form and stores it under the same key, so the privacy form
// overwrites what the consent form stored.
bool SimulatedAdNetwork::AnswerForm(bool accept) {
  if (!m_form) return false;
  if (!PlayerPrefs::SetString(kConsentKey, accept ? kAccepted : kDeclined))
    Log::Warning("SimulatedAdNetwork: the answer to the consent form could not be stored; it is asked again next time");
  // Set even if storing failed: the answer then holds for this run only.
  m_consent = ConsentStatus::Obtained;
  // The completion is taken out and the form cleared before Dismiss, so a second answer given from
  // there returns false.
  FormCompletion done = std::move(m_formDone);
  m_form.reset();
  m_formDone = {};
  Input::SetTakenByOverlay(false);
  if (AdPresenter* p = presenter()) p->Dismiss();
  After(0, [done] { done(std::nullopt); });
  return true;
}

void SimulatedAdNetwork::OpenAdInspector(FormCompletion done) {
  After(settings.answerSeconds, [done = std::move(done)] {
    done(AdError{kInternalError, "the simulated network has no ad inspector"});
  });
}

}  // namespace Tavrin::Engine::Ads
