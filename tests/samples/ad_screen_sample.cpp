// Pictures of the simulated ad network's screens over the real menu: the
// consent form of a first start, a rewarded test ad as it opens and once its
// reward is earned, and an interstitial once its close button has come: look
// at them before shipping art.
//
//   ad_screen_sample OUT.png
//     writes OUT.png (consent form), OUT-rewarded.png, OUT-earned.png, OUT-interstitial.png
#include <memory>
#include <string>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameScene.h"
#include "harness/SampleHarness.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  const std::string out = argv[1];
  Samples::LogWarningsToStderr();
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
  bool saved = true;
  {
    Samples::Stage stage(kWidth, kHeight, {.stateMachines = true, .physics = true});
    if (!stage.ready()) return 1;
    Ads::SimulatedAdNetwork network(stage.app());
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(stage.app().scenes(), *catalogue);
    stage.app().scenes().LoadScene(EnumName(Plumeward::GameScene::Loading));
    stage.Seconds(3);

    network.Initialize({});
    network.UpdateConsentInfo({}, {});
    stage.Seconds(0.5);
    network.LoadAndShowConsentFormIfRequired({});
    stage.Seconds(0.5);
    saved = stage.Save(out) && saved;
    network.AnswerForm(true);

    std::shared_ptr<Ads::FullScreenAd> ad;
    const auto keep = Ads::LoadCompletion::From(
        [&ad](std::shared_ptr<Ads::FullScreenAd> loaded, std::optional<Ads::AdError>) { ad = std::move(loaded); });
    network.Load(Ads::FullScreenFormat::Rewarded, "sample-rewarded", keep);
    stage.Seconds(1);
    if (!ad) return 1;
    ad->Show();
    stage.Seconds(0.2);
    saved = stage.Save(Samples::WithSuffix(out, "-rewarded")) && saved;
    stage.Seconds(network.settings.rewardSeconds);
    saved = stage.Save(Samples::WithSuffix(out, "-earned")) && saved;
    network.CloseAd();

    network.Load(Ads::FullScreenFormat::Interstitial, "sample-interstitial", keep);
    stage.Seconds(1);
    ad->Show();
    stage.Seconds(network.settings.closeAfterSeconds + 0.2);
    saved = stage.Save(Samples::WithSuffix(out, "-interstitial")) && saved;
  }
  PlayerPrefs::SetStore(nullptr);
  return saved ? 0 : 1;
}
