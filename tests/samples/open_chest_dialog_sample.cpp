// A picture of the open-chest dialog with three chests waiting, the newest at
// 300 coins, a player holding 1,250, and a rewarded video ready, over the
// dimmed game once its opening animation is over.
//
//   open_chest_dialog_sample OUT.png
#include <cstdio>
#include <string>

#include "ads/AdsController.h"
#include "content/MainCamera.h"
#include "content/OpenChestDialogPrefab.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/UiPainter.h"
#include "foundation/ActionEventDispatcher.h"
#include "progression/ChestController.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {
constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

class ReadyAds : public AdsController {
 public:
  bool IsRewardedVideoAvaiable() const override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  Log::AddSink(LogLevel::Warning, [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", std::string(LogLevelName(level)).c_str(), line.c_str());
  });
  Screen::SetSize(kWidth, kHeight);
  Application app;
  TweenService tweens(app);
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);
  UiPainter ui(render, TextureStore::Main());

  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto* record = managers->AddComponent<Plumeward::UserDataHandler>();
  record->coin = 1250;
  record->chests.resize(3);
  record->chests.back().openPrice = 300;
  managers->AddComponent<Plumeward::ChestController>();
  managers->AddComponent<ReadyAds>();
  Plumeward::CreateMainCamera(Color::Hex(0x24456B));
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterOpenChestDialogTemplate();
  Panekit::DialogTypesSO table;
  table.dialogs.assign(17, "MessageDialog");
  table.dialogs[static_cast<size_t>(Panekit::DialogType::OpenChest)] = std::string(Plumeward::kOpenChestDialogTemplate);
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&table);

  app.Tick(kFrame);  // the overlay starts listening to the registry
  db->Show(Panekit::DialogType::OpenChest, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  for (int frame = 0; frame < 60; ++frame) app.Tick(kFrame);
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
