// Pictures of the real menu scene and of its dialogs over it: the main screen
// once its intro is over, the level selection (with the first three levels
// open), the shop's gun tab and its skill tab, with a few guns unlocked and
// upgraded: look at them before shipping art, on other screens too (a 9:21
// phone is 540 x 1260, a 3:4 tablet 720 x 960).
//
//   menu_screens_sample OUT.png [WIDTH HEIGHT]
//     writes OUT.png (levels), OUT-menu.png, OUT-guns.png, OUT-skills.png
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameScene.h"
#include "harness/SampleHarness.h"
#include "screens/TabButton.h"
#include "screens/TabController.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv, " [WIDTH HEIGHT]")) return 2;
  const int width = argc > 3 ? std::atoi(argv[2]) : 540, height = argc > 3 ? std::atoi(argv[3]) : 960;
  if (width < 90 || height < 160 || width > 4096 || height > 4096) {
    std::fprintf(stderr, "menu_screens_sample: a size from 90 x 160 to 4096 x 4096, not %s x %s\n", argv[2], argv[3]);
    return 2;
  }
  const std::string out = argv[1];
  Samples::LogWarningsToStderr();
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
  bool saved = true;
  {
    Samples::Stage stage(width, height, {.stateMachines = true, .physics = true});
    if (!stage.ready()) return 1;
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(stage.app().scenes(), *catalogue);
    stage.app().scenes().LoadScene(EnumName(Plumeward::GameScene::Loading));
    stage.Frames(30);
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
    stage.Frames(120);  // the intro
    saved = stage.Save(Samples::WithSuffix(out, "-menu")) && saved;

    auto* dialogs = Panekit::DialogDB::Ins();
    dialogs->Show(Panekit::DialogType::LevelSelection, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    stage.Frames(40);
    saved = stage.Save(out) && saved;
    dialogs->CloseCurrent();
    stage.Frames(40);

    dialogs->Show(Panekit::DialogType::ShopDialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    stage.Frames(40);
    saved = stage.Save(Samples::WithSuffix(out, "-guns")) && saved;
    TabController* tabs = TabController::Ins();
    if (!tabs || tabs->tabButtons().size() < 2) return 1;
    for (TabButton* tab : tabs->tabButtons())
      if (tab != tabs->selectedTab()) tabs->OnTabSelected(tab);
    stage.Frames(20);
    saved = stage.Save(Samples::WithSuffix(out, "-skills")) && saved;
  }
  PlayerPrefs::SetStore(nullptr);
  return saved ? 0 : 1;
}
