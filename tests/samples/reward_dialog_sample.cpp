// A picture of the reward dialog as a chest leaves it: 300 coins and two
// skill charges, over the dimmed game, once its opening animation is over.
//
//   reward_dialog_sample OUT.png
#include <cstdio>
#include <string>

#include "content/MainCamera.h"
#include "content/RewardDialogPrefab.h"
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
#include "screens/RewardDialog.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {
constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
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

  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  Plumeward::CreateMainCamera(Color::Hex(0x24456B));
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterRewardDialogTemplate();
  Panekit::DialogTypesSO table;
  table.dialogs.assign(17, "MessageDialog");
  table.dialogs[static_cast<size_t>(Panekit::DialogType::Reward)] = std::string(Plumeward::kRewardDialogTemplate);
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&table);

  app.Tick(kFrame);  // the overlay starts listening to the registry
  auto* dialog = dynamic_cast<Plumeward::RewardDialog*>(db->GetDialog(Panekit::DialogType::Reward));
  if (!dialog) return 1;
  dialog->AddCoinRewardItem(300);
  dialog->AddRewardItem({"skill_freeze", 2});
  dialog->AddRewardItem({"skill_missile", 1});
  db->Show(dialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  for (int frame = 0; frame < 60; ++frame) app.Tick(kFrame);
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
