// Pictures of the dialogs around a level, each over a level of the gameplay
// scene as the player meets it: the bonus (with its x2 offered), level
// cleared, level failed, a new gun, out of coins, settings, pause and rate us.
// Look at them before shipping art.
//
//   level_dialogs_sample OUT.png    writes OUT.png (the bonus) and OUT-<Dialog>.png for the others
#include <memory>
#include <string>
#include <utility>

#include "content/GameIcons.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "harness/SampleHarness.h"
#include "screens/GunUnlockedDialog.h"

using namespace Tavrin;
using namespace Tavrin::Engine;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

namespace {

constexpr int kWidth = 540, kHeight = 960;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  PlayerPrefs::SetStore(std::make_unique<MemoryPreferenceStore>());
  bool saved = true;
  {
    Samples::Stage stage(kWidth, kHeight, {.stateMachines = true, .physics = true});
    if (!stage.ready()) return 1;
    Plumeward::NameGameLayers();
    Plumeward::RegisterGameScenes(stage.app().scenes(), *catalogue);
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::DataTransfer), false);
    stage.Seconds(0.1);
    auto* ads = SceneObject::Create("Ads")->AddComponent<Samples::ReadyAds>();
    Plumeward::UserDataHandler::Ins()->curLevelId = 29;  // the widest titles
    Plumeward::Helper::LoadScene(EnumName(Plumeward::GameScene::Gameplay), false);
    stage.Seconds(6);  // enemies on the field behind the dialogs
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
      stage.Seconds(0.6);  // fully open, short of the gun dialog's own close
      saved = stage.Save(first ? argv[1] : Samples::WithSuffix(argv[1], "-" + std::string(EnumName(type)))) && saved;
      first = false;
    }
    ads->ready = false;
    DialogDB::Ins()->Show(DialogType::ClaimLevelBonus, ShowType::REPLACE_CURRENT);
    stage.Seconds(0.6);
    saved = stage.Save(Samples::WithSuffix(argv[1], "-ClaimLevelBonusAdNotReady")) && saved;
    Time::SetTimeScale(1);
  }
  PlayerPrefs::SetStore(nullptr);
  return saved ? 0 : 1;
}
