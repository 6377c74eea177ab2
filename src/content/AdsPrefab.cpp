/*
 * Describes the mobile ad controller as a prefab and builds the object that holds it.
 * AdmobControllerPrefab copies the config into a shared constant object that the prefab's build
 * function captures, so the prefab does not need the caller's config to stay alive. BuildAdManager
 * then gives that prefab to an AdManager as its template.
 */
#include "content/AdsPrefab.h"

#include <memory>
#include <string>

#include "ads/AdConfig.h"
#include "ads/AdManager.h"
#include "ads/AdmobConsentCtr.h"
#include "ads/AdmobController.h"
#include "ads/BannerAd.h"
#include "ads/InterAd.h"
#include "ads/OpenAdCtr.h"
#include "ads/RewardedVideoInterAd.h"
#include "ads/RewaredVideoAd.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"

namespace Tavrin::Plumeward {
namespace {

template <class Unit>
Unit* AddUnit(Engine::SceneObject& root, std::string name, const std::string& testId) {
  Unit* unit = Engine::SceneObject::Create(std::move(name), &root.transform())->AddComponent<Unit>();
  unit->adUnitId = testId;
  return unit;
}

}  // namespace

Engine::Prefab AdmobControllerPrefab(const AdmobConfig& config) {
  auto shared = std::make_shared<const AdmobConfig>(config);
  return Engine::Prefab("Admob Controller", [shared](Engine::SceneObject& root) {
    auto* controller = root.AddComponent<AdmobController>();
    controller->config = shared;
    controller->testDeviceIds = shared->testDeviceIds;
    // The units get their ids from the config's test set here; the controller keeps the whole
    // config beside them.
    const AdmobId& test = shared->testIds;
    controller->openAd = AddUnit<OpenAdCtr>(root, "App Open Ad", test.openAdId);
    controller->bannerAd = AddUnit<BannerAd>(root, "Banner Ad", test.bannerAdId);
    controller->rewardedAd = AddUnit<RewaredVideoAd>(root, "Rewarded Ad", test.rewardedAdId);
    controller->rewardedInterAd = AddUnit<RewardedVideoInterAd>(root, "Rewarded Interstitial Ad", test.rewardedInterstitialAdId);
    controller->interAd = AddUnit<InterAd>(root, "Interstitial Ad", test.interstitialAdId);
    controller->consent = root.AddComponent<AdmobConsentCtr>();
  });
}

void BuildAdManager(const AdmobConfig& config) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Ad Manager");
  // Inactive until adsController is assigned, so the manager is never activated without its
  // template.
  o->SetActive(false);
  auto* manager = o->AddComponent<AdManager>();
  manager->adsController = AdmobControllerPrefab(config);
  o->SetActive(true);
}

}  // namespace Tavrin::Plumeward
