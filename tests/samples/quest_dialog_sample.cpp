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
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "harness/SampleHarness.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {
constexpr int kWidth = 540, kHeight = 960;
}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  Samples::Stage stage(kWidth, kHeight);
  if (!stage.ready()) return 1;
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
  stage.Frames(1);  // the catalogue brings the record in line; the overlay listens

  const int amounts[] = {3, 2, 41, 3, 9, 2};
  for (int id = 0; id < 6; ++id) record->UpdateQuestData(id, {amounts[id], id == 0 || id == 3});
  record->UpdateQuestData(14, {10, false});  // the longest description, to claim
  ActionEventDispatcher::ActionManagerExtension::PostActionEvent(nullptr,
                                                                 ActionEventDispatcher::GameplayAction::UPDATE_QUEST);
  db->Show(Panekit::DialogType::Quest);
  stage.Frames(60);
  return stage.Save(argv[1]) ? 0 : 1;
}
