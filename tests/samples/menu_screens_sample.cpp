// Pictures of the main screen's dialogs over the real menu scene: the level
// selection (with the first three levels open), the shop's gun tab and its
// skill tab, with a few guns unlocked and upgraded: look at them before
// shipping art.
//
//   menu_screens_sample OUT.png     writes OUT.png (levels), OUT-guns.png, OUT-skills.png
#include <cstdio>
#include <memory>
#include <string>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "dialogs/DialogDB.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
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
#include "screens/TabButton.h"
#include "screens/TabController.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

void Steps(Application& app, int frames) {
  for (int i = 0; i < frames; ++i) app.Tick(kFrame);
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
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(app.scenes(), *catalogue);
    app.scenes().LoadScene(EnumName(Plumeward::GameScene::Loading));
    Steps(app, 30);
    auto* record = Plumeward::UserDataHandler::Ins();
    auto* data = Plumeward::DataGroup::Ins();
    if (!record || !data) return 1;
    record->coin = 123456;
    for (int level : {1, 2}) record->UpdateLevelUnlocked(level, true);
    for (int gun : {1, 2, 3}) record->UpdateGunUnlocked(gun, true);
    data->gunShopData->gunStats[0].level = 2;
    data->gunShopData->gunStats[1].level = catalogue->gunShop.gunStats[1].maxLevel;
    data->skillShopData->skillStats[4].level = 3;
    data->skillShopData->skillStats[4].bonusRate = 0.15f;
    Steps(app, 120);  // the intro

    auto* dialogs = Panekit::DialogDB::Ins();
    dialogs->Show(Panekit::DialogType::LevelSelection, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Steps(app, 40);
    saved = render.SaveScreenshot(*target, out) && saved;
    dialogs->CloseCurrent();
    Steps(app, 40);

    dialogs->Show(Panekit::DialogType::ShopDialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    Steps(app, 40);
    saved = render.SaveScreenshot(*target, WithSuffix(out, "-guns")) && saved;
    TabController* tabs = TabController::Ins();
    if (!tabs || tabs->tabButtons().size() < 2) return 1;
    for (TabButton* tab : tabs->tabButtons())
      if (tab != tabs->selectedTab()) tabs->OnTabSelected(tab);
    Steps(app, 20);
    saved = render.SaveScreenshot(*target, WithSuffix(out, "-skills")) && saved;
  }
  PlayerPrefs::SetStore(nullptr);
  return saved ? 0 : 1;
}
