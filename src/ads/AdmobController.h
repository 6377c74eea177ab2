#pragma once
// The controller of the mobile ads network: five units, one per ad format
// (each optional), and the consent component.
//
// Nothing is requested before consent and initialisation: Init sets up the
// network (events on the main thread, the request configuration with the
// test devices), initialises it at once if the stored consent allows ad
// requests, and gathers consent, initialising once that allows them. The
// units load only when initialisation completes, in the order app-open,
// banner, interstitial, rewarded, rewarded interstitial, the banner hidden
// after. Initialisation runs at most once at a time and once successfully:
// its state goes empty -> in progress -> done, or back to empty on failure,
// so that the next trigger (Init, consent gathered) tries again.
//
// ShowInterstitial counts the request and shows the interstitial on every
// interstitialAdShowRate-th one (a refused "not ready" show still starts the
// count again), never while a level is being played. Both rewarded units'
// rewards are raised on this controller's OnUserReward.
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Button;
}

namespace Tavrin {

class AdmobConsentCtr;
class BannerAd;
class InterAd;
class OpenAdCtr;
class RewaredVideoAd;
class RewardedVideoInterAd;

class AdmobController : public AdsController {
 public:
  Engine::Ref<OpenAdCtr> openAd;
  Engine::Ref<BannerAd> bannerAd;
  Engine::Ref<RewaredVideoAd> rewardedAd;
  Engine::Ref<RewardedVideoInterAd> rewardedInterAd;
  Engine::Ref<InterAd> interAd;
  Engine::Ref<AdmobConsentCtr> consent;
  // The devices served test ads (a build setting; never logged).
  std::vector<std::string> testDeviceIds;

  // Empty: not started; false: in progress; true: done.
  const std::optional<bool>& initState() const { return m_initState; }

  void Init() override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsRewardedVideoAvaiable() const override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  void ShowRewardedInterstitialAd() override;

  void OpenAdInspector();
  void OpenPrivacyOptions();
  // The button becomes the consent component's privacy button, interactive
  // exactly when privacy options are required.
  void BindPrivacyButton(Engine::Button* button);

 private:
  void OnConsentGathered(std::string error);
  void InitializeAdmobSdk();
  void LoadUnits();

  std::optional<bool> m_initState;
};

}  // namespace Tavrin
