/*
 * Records what the ad units and the controller ask of the network and leaves each answer to the
 * test. Load requests queue in one vector, while the callbacks for initialisation, consent, forms
 * and the inspector sit in single slots that a later call of the same kind overwrites. A test
 * drives the code under test, checks the recorded fields, then invokes the stored callback or
 * AnswerLoad to move the flow on. The request has to come before its answer, since a slot holds no
 * callback until then.
 */
#pragma once
// A stand-in for the network that answers nothing by itself: each request is
// kept and the test answers it, with exactly the ad, error or nothing it
// wants. For the units' exact lines and answer orders; behaviour over time
// is tested on the simulated network.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"

namespace Tavrin::Testing {

namespace Ads = Engine::Ads;

// Shared between the unit that asked for it and the test, so the test can still read shows and
// destroyed after the unit has let it go.
class ScriptedAd : public Ads::FullScreenAd {
 public:
  explicit ScriptedAd(Ads::FullScreenFormat format) : m_format(format) {}
  Ads::FullScreenFormat format() const override { return m_format; }
  // Destroy wins over canShow, so a destroyed ad is not offered again even though canShow keeps
  // its default of true.
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show(Engine::Handler<Ads::Reward> earnedHandler) override {
    ++shows;
    // The reward handler is kept and not called. Show raises no events either, so a test plays the
    // open, the reward and the close itself.
    earned = std::move(earnedHandler);
  }
  void Destroy() override { destroyed = true; }
  std::string GetResponseInfo() const override { return "scripted response"; }

  bool canShow = true;
  bool destroyed = false;
  int shows = 0;
  Engine::Handler<Ads::Reward> earned;

 private:
  Ads::FullScreenFormat m_format;
};

class ScriptedBanner : public Ads::BannerView {
 public:
  void LoadAd() override { ++loads; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
  void Destroy() override { destroyed = true; }
  std::string GetResponseInfo() const override { return "scripted banner"; }
  int loads = 0;
  bool shown = false;
  bool destroyed = false;
};

class ScriptedAdNetwork : public Ads::AdNetwork {
 public:
  struct LoadRequest {
    Ads::FullScreenFormat format;
    std::string unitId;
    Ads::LoadCompletion done;
  };
  // Retire runs here, while this class's members and overrides still exist. In the base destructor
  // they would already be gone.
  ~ScriptedAdNetwork() override { Retire(); }

  // Answers the oldest pending load of that format; the ad given is returned.
  std::shared_ptr<ScriptedAd> AnswerLoad(Ads::FullScreenFormat format, bool withAd = true,
                                         std::optional<Ads::AdError> error = {}) {
    for (auto it = loads.begin(); it != loads.end(); ++it) {
      if (it->format != format) continue;
      LoadRequest request = std::move(*it);
      // The request leaves the list before its callback runs, because the callback may load again,
      // and a push_back could invalidate the iterator.
      loads.erase(it);
      auto ad = withAd ? std::make_shared<ScriptedAd>(format) : nullptr;
      // Without an ad and without an error the callback gets neither, which is a case of its own
      // for the units. By the time this returns, the unit may have kept the ad or already
      // destroyed it.
      request.done(ad, std::move(error));
      return ad;
    }
    ADD_FAILURE() << "no load pending of format " << static_cast<int>(format);
    return nullptr;
  }
  int Pending(Ads::FullScreenFormat format) const {
    int n = 0;
    for (const auto& request : loads) n += request.format == format;
    return n;
  }

  void SetRaiseAdEventsOnMainThread(bool on) override { mainThreadEvents = on; }
  void SetAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const Ads::RequestConfiguration& config) override { requestConfig = config; }
  void Initialize(Engine::Handler<std::optional<std::vector<Ads::AdapterStatus>>> done) override {
    ++initializeCalls;
    initialized = std::move(done);
  }
  void UpdateConsentInfo(const Ads::ConsentRequestParameters& params, Ads::FormCompletion done) override {
    consentParams = params;
    consentUpdated = std::move(done);
  }
  bool CanRequestAds() const override { return canRequestAds; }
  Ads::ConsentStatus consentStatus() const override { return status; }
  Ads::PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const override { return privacy; }
  void ResetConsentInfo() override { ++resets; }
  // Shares its slot with the privacy options form, so formDismissed answers whichever form was
  // asked for last.
  void LoadAndShowConsentFormIfRequired(Ads::FormCompletion dismissed) override { formDismissed = std::move(dismissed); }
  void ShowPrivacyOptionsForm(Ads::FormCompletion dismissed) override { formDismissed = std::move(dismissed); }
  void OpenAdInspector(Ads::FormCompletion done) override { inspectorDone = std::move(done); }
  std::shared_ptr<Ads::BannerView> CreateBannerView(const std::string& unitId, Ads::BannerPosition position) override {
    bannerUnitId = unitId;
    bannerPosition = position;
    // Each call replaces the recorded view, so an unchanged pointer shows a test that no second
    // view was created.
    banner = std::make_shared<ScriptedBanner>();
    return banner;
  }
  void Load(Ads::FullScreenFormat format, const std::string& unitId, Ads::LoadCompletion done) override {
    loads.push_back({format, unitId, std::move(done)});
  }

  bool mainThreadEvents = false;
  bool canRequestAds = false;
  Ads::ConsentStatus status = Ads::ConsentStatus::Unknown;
  Ads::PrivacyOptionsRequirementStatus privacy = Ads::PrivacyOptionsRequirementStatus::Unknown;
  int initializeCalls = 0;
  int resets = 0;
  Ads::RequestConfiguration requestConfig;
  Ads::ConsentRequestParameters consentParams;
  Engine::Handler<std::optional<std::vector<Ads::AdapterStatus>>> initialized;
  Ads::FormCompletion consentUpdated;
  Ads::FormCompletion formDismissed;
  Ads::FormCompletion inspectorDone;
  std::vector<LoadRequest> loads;
  std::shared_ptr<ScriptedBanner> banner;
  std::string bannerUnitId;
  Ads::BannerPosition bannerPosition = Ads::BannerPosition::Top;
};

}  // namespace Tavrin::Testing
