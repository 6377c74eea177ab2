// Pictures of the dialogs around a level, each over a level of the gameplay
// scene as the player meets it: the bonus (with its x2 offered), level
// cleared, level failed, a new gun, out of coins, settings, pause and rate us.
// Look at them before shipping art.
//
//   level_dialogs_sample OUT.png    writes OUT.png (the bonus) and OUT-<Dialog>.png for the others
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "ads/AdsController.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "content/GameIcons.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "dialogs/DialogDB.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiPainter.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "screens/GunUnlockedDialog.h"

using namespace Tavrin;
using namespace Tavrin::Engine;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

// A network with a rewarded video ready while told, so x2 shows both ways.
class ReadyAds : public AdsController {
 public:
  bool ready = true;
  bool IsRewardedVideoAvaiable() const override { return ready; }
};

void Run(Application& app, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) app.Tick(kFrame);
}

std::string Picture(const std::string& out, std::string_view suffix) {
  const size_t dot = out.rfind('.');
  return out.substr(0, dot) + "-" + std::string(suffix) + (dot == std::string::npos ? "" : out.substr(dot));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
  std::string error;
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue =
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
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::DataTransfer), false);
    Run(app, 0.1);
    auto* ads = SceneObject::Create("Ads")->AddComponent<ReadyAds>();
    Plumeward::UserDataHandler::Ins()->curLevelId = 29;  // the widest titles
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::Gameplay), false);
    Run(app, 6);  // enemies on the field behind the dialogs
    const DialogType types[] = {DialogType::ClaimLevelBonus, DialogType::LevelCompleted, DialogType::LevelFailed,
                                DialogType::GunUnlocked,     DialogType::OutOfCoin,      DialogType::Setting,
                                DialogType::Pause,           DialogType::RateUs};
    bool first = true;
    for (DialogType type : types) {
      DialogDB* db = DialogDB::Ins();
      Panekit::Dialog* dialog = db->GetDialog(type);
      if (auto* gun = dynamic_cast<Plumeward::GunUnlockedDialog*>(dialog)) 
        gun->UpdateUI(Plumeward::GameIcon(catalogue->gunShop.gunStats[3].thumb), 4);
      db->Show(dialog, ShowType::REPLACE_CURRENT);
      Run(app, 0.6);  // fully open, short of the gun dialog's own close
      saved = render.SaveScreenshot(*target, first ? argv[1] : Picture(argv[1], EnumName(type))) && saved;
      first = false;
    }
    ads->ready = false;
    DialogDB::Ins()->Show(DialogType::ClaimLevelBonus, ShowType::REPLACE_CURRENT);
    Run(app, 0.6);
    saved = render.SaveScreenshot(*target, Picture(argv[1], "ClaimLevelBonusAdNotReady")) && saved;
    Time::SetTimeScale(1);
  }
  PlayerPrefs::SetStore(nullptr);
  return saved ? 0 : 1;
}
