// A picture of the open-chest dialog with three chests waiting, the newest at
// 300 coins, a player holding 1,250, and a rewarded video ready, over the
// dimmed game once its opening animation is over.
//
//   open_chest_dialog_sample OUT.png
#include <cstdio>
#include <string>

#include "content/MainCamera.h"
#include "content/OpenChestDialogPrefab.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "foundation/ActionEventDispatcher.h"
#include "harness/SampleHarness.h"
#include "progression/ChestController.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {
constexpr int kWidth = 540, kHeight = 960;
}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  Samples::Stage stage(kWidth, kHeight);
  if (!stage.ready()) return 1;

  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto* record = managers->AddComponent<Plumeward::UserDataHandler>();
  record->coin = 1250;
  record->chests.resize(3);
  record->chests.back().openPrice = 300;
  managers->AddComponent<Plumeward::ChestController>();
  managers->AddComponent<Samples::ReadyAds>();
  Plumeward::CreateMainCamera(Color::Hex(0x24456B));
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterOpenChestDialogTemplate();
  Panekit::DialogTypesSO table;
  table.dialogs.assign(17, "MessageDialog");
  table.dialogs[static_cast<size_t>(Panekit::DialogType::OpenChest)] = std::string(Plumeward::kOpenChestDialogTemplate);
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&table);

  stage.Frames(1);  // the overlay starts listening to the registry
  db->Show(Panekit::DialogType::OpenChest, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  stage.Frames(60);
  return stage.Save(argv[1]) ? 0 : 1;
}
