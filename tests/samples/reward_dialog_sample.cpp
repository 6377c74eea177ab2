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
#include "foundation/ActionEventDispatcher.h"
#include "harness/SampleHarness.h"
#include "screens/RewardDialog.h"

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

  SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  Plumeward::CreateMainCamera(Color::Hex(0x24456B));
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterRewardDialogTemplate();
  Panekit::DialogTypesSO table;
  table.dialogs.assign(17, "MessageDialog");
  table.dialogs[static_cast<size_t>(Panekit::DialogType::Reward)] = std::string(Plumeward::kRewardDialogTemplate);
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&table);

  stage.Frames(1);  // the overlay starts listening to the registry
  auto* dialog = dynamic_cast<Plumeward::RewardDialog*>(db->GetDialog(Panekit::DialogType::Reward));
  if (!dialog) return 1;
  dialog->AddCoinRewardItem(300);
  dialog->AddRewardItem({"skill_freeze", 2});
  dialog->AddRewardItem({"skill_missile", 1});
  db->Show(dialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  stage.Frames(60);
  return stage.Save(argv[1]) ? 0 : 1;
}
