// A picture of the quest list over the game with quests in each state: two
// claimed, three to claim (the longest description among them) and the rest
// under way, and the quest button with its
// count at the right edge.
//
//   quest_dialog_sample OUT.png
#include <cstdio>
#include <memory>
#include <string>

#include "content/GameScenes.h"
#include "content/MainCamera.h"
#include "content/QuestButtonPrefab.h"
#include "content/QuestDialogPrefab.h"
#include "content/RewardDialogPrefab.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/UiParts.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"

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
  std::string error;
  std::unique_ptr<Plumeward::GameCatalogue> catalogue =
      Plumeward::GameCatalogue::Load(std::string(PLUMEWARD_ASSET_DIR) + "/data", error);
  if (!catalogue) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Screen::SetSize(kWidth, kHeight);
  Application app;
  TweenService tweens(app);
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  if (!target) return 1;
  RenderService render(app, *target);
  UiPainter ui(render, TextureStore::Main());
  PlayerPrefs::SetStore(nullptr);

  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto* record = managers->AddComponent<Plumeward::UserDataHandler>();
  managers->AddComponent<Plumeward::DataGroup>()->SetAssets(*catalogue);
  Plumeward::CreateMainCamera(Color::Hex(0x24456B));
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterRewardDialogTemplate();
  Plumeward::RegisterQuestDialogTemplate();
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&catalogue->dialogs);
  Transform& hud = Canvas::Create("HUD", 10)->transform();
  RectTransform* zone = Panekit::UiParts::Rect(hud, "Quest Button Zone", {150, 150}, {440, 420});
  Plumeward::BuildQuestButton(*zone);
  app.Tick(kFrame);  // the catalogue brings the record in line; the overlay listens

  const int amounts[] = {3, 2, 41, 3, 9, 2};
  for (int id = 0; id < 6; ++id) record->UpdateQuestData(id, {amounts[id], id == 0 || id == 3});
  record->UpdateQuestData(14, {10, false});  // the longest description, to claim
  ActionEventDispatcher::ActionManagerExtension::PostActionEvent(nullptr,
                                                                 ActionEventDispatcher::GameplayAction::UPDATE_QUEST);
  db->Show(Panekit::DialogType::Quest);
  for (int frame = 0; frame < 60; ++frame) app.Tick(kFrame);
  return render.SaveScreenshot(*target, argv[1]) ? 0 : 1;
}
