// Pictures of the simulated ad network's screens over the real menu: the
// consent form of a first start, a rewarded test ad as it opens and once its
// reward is earned, and an interstitial once its close button has come: look
// at them before shipping art.
//
//   ad_screen_sample OUT.png
//     writes OUT.png (consent form), OUT-rewarded.png, OUT-earned.png, OUT-interstitial.png
#include <cstdio>
#include <memory>
#include <string>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/core/Application.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiPainter.h"
#include "flow/GameScene.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

void Seconds(Application& app, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) app.Tick(kFrame);
}

std::string WithSuffix(const std::string& path, const std::string& suffix) {
  const size_t dot = path.rfind(".png");
  return dot == std::string::npos ? path + suffix : path.substr(0, dot) + suffix + ".png";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
  std::string error;
  std::unique_ptr<Plumeward::GameCatalogue> catalogue =
      Plumeward::GameCatalogue::Load(Plumeward::AssetDataDirectory(), error);
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
  bool saved = true;
  {
    Screen::SetSize(kWidth, kHeight);
    Application app;
    TweenService tweens(app);
    StateMachineService machines(app);
    Physics2D physics(app);
    auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
    if (!target) return 1;
    RenderService render(app, *target);
    UiPainter ui(render, TextureStore::Main());
    Ads::SimulatedAdNetwork network(app);
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(app.scenes(), *catalogue);
    app.scenes().LoadScene(EnumName(Plumeward::GameScene::Loading));
    Seconds(app, 3);

    network.Initialize({});
    network.UpdateConsentInfo({}, {});
    Seconds(app, 0.5);
    network.LoadAndShowConsentFormIfRequired({});
    Seconds(app, 0.5);
    saved = render.SaveScreenshot(*target, out) && saved;
    network.AnswerForm(true);

    std::shared_ptr<Ads::FullScreenAd> ad;
    const auto keep = Ads::LoadCompletion::From(
        [&ad](std::shared_ptr<Ads::FullScreenAd> loaded, std::optional<Ads::AdError>) { ad = std::move(loaded); });
    network.Load(Ads::FullScreenFormat::Rewarded, "sample-rewarded", keep);
    Seconds(app, 1);
    if (!ad) return 1;
    ad->Show();
    Seconds(app, 0.2);
    saved = render.SaveScreenshot(*target, WithSuffix(out, "-rewarded")) && saved;
    Seconds(app, network.settings.rewardSeconds);
    saved = render.SaveScreenshot(*target, WithSuffix(out, "-earned")) && saved;
    network.CloseAd();

    network.Load(Ads::FullScreenFormat::Interstitial, "sample-interstitial", keep);
    Seconds(app, 1);
    ad->Show();
    Seconds(app, network.settings.closeAfterSeconds + 0.2);
    saved = render.SaveScreenshot(*target, WithSuffix(out, "-interstitial")) && saved;
  }
  PlayerPrefs::SetStore(nullptr);
  return saved ? 0 : 1;
}
