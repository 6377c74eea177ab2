/*
 * Builds the Loading and DataTransfer scenes in code and registers them, with the Menu and
 * Gameplay builders, under the names of their GameScene values. RegisterGameScenes must run before
 * any of these scenes is loaded: it puts the dialog templates and prefabs in place, while the
 * scene builders run later, when their scene is loaded. Control goes from Loading, which names
 * DataTransfer and a final scene, to DataTransfer, which creates the kept managers, and on to the
 * final scene. The catalogue is held by reference, so managers and prefabs draw on one set of
 * assets.
 */
#include "content/GameScenes.h"

#include <memory>
#include <string>
#include <utility>

#include "audio/AudioController.h"
#include "content/AdScreenPrefab.h"
#include "audio/GameSounds.h"
#include "content/AdsPrefab.h"
#include "content/DropPrefabs.h"
#include "content/BoosterShopDialogPrefab.h"
#include "content/EffectPrefabs.h"
#include "content/EnemyPrefabs.h"
#include "content/GameplayScene.h"
#include "content/LevelDialogPrefabs.h"
#include "content/LevelSelectionDialogPrefab.h"
#include "content/MainCamera.h"
#include "content/MenuScene.h"
#include "content/OpenChestDialogPrefab.h"
#include "content/QuestDialogPrefab.h"
#include "content/RewardDialogPrefab.h"
#include "content/SaveNoticePrefab.h"
#include "content/ScreenColors.h"
#include "content/ScreenFaderPrefab.h"
#include "content/ShieldPrefab.h"
#include "content/ShopDialogPrefab.h"
#include "content/SkillBulletPrefabs.h"
#include "content/SkillCollectedPrefab.h"
#include "content/UnitPrefabs.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/DrillPlay.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/UiParts.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/GameScene.h"
#include "flow/LoadingScene.h"
#include "flow/LoadingUI.h"
#include "foundation/ActionEventDispatcher.h"
#include "pooling/PoolersManager.h"
#include "progression/BoosterManager.h"
#include "progression/ChestController.h"
#include "progression/QuestController.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using Panekit::DialogSkin;
using Panekit::SkinColor;
namespace UiParts = Panekit::UiParts;

using ScreenColors::kCream;
using ScreenColors::kGold;

constexpr Color kNight = Color::Hex(0x16213A);

UiParts::LabelStyle TitleStyle() {
  UiParts::LabelStyle style;
  style.fontSize = 120;
  style.color = kGold;
  style.bold = true;
  style.outline = ScreenColors::kTextEdge;
  return style;
}

UiParts::LabelStyle PlainStyle(int size) {
  UiParts::LabelStyle style;
  style.fontSize = size;
  style.color = kCream;
  return style;
}

// Lays out the title screen, then a driver object with two components: LoadingScene does the
// loading and raises OnLoading, and LoadingUI answers by updating the bar and the text built here.
void BuildLoading(GameScene finalScene) {
  CreateMainCamera(kNight);
  Transform& root = Canvas::Create("Loading Canvas")->transform();
  UiParts::Stretched(root, "Backdrop")->gameObject().AddComponent<UiImage>()->SetColor(kNight);
  UiParts::Label(root, "Title", "PLUMEWARD", TitleStyle(), {960, 200}, {0, 230});
  UiParts::Label(root, "Motto", "merge, upgrade, hold the line", PlainStyle(40), {900, 80}, {0, 96});
  // Groove and fill share a centre, so the 700 x 40 fill leaves a rim of 10 units at each end and
  // 8 above and below.
  UiParts::Image(root, "Bar Back", DialogSkin::Groove({720, 56}), {720, 56}, {0, -384});
  UiImage* bar = UiParts::Image(root, "Bar", DialogSkin::BarFill(SkinColor::Yellow, {700, 40}), {700, 40}, {0, -384});
  // The fill amount takes effect on a Filled image: it shows a share of the bar's width, from 0
  // here up to 1, without squeezing the sprite.
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0);
  Text* progress = UiParts::Label(root, "Progress", "Loading...0%", PlainStyle(40), {720, 70}, {0, -480});

  SceneObject* driver = SceneObject::Create("Loading");
  auto* ui = driver->AddComponent<LoadingUI>();
  ui->m_slider = bar;
  ui->m_progressTxt = progress;
  auto* loading = driver->AddComponent<LoadingScene>();
  loading->m_dataScene = GameScene::DataTransfer;
  loading->m_finalScene = finalScene;
  loading->OnLoading.Add(ui, &LoadingUI::UpdateUI);
}

// Kept managers: each claims its single instance here and survives every load.
// The catalogue comes after the player record, whose creation defaults its
// start-up builds on.
void BuildAudioPlayer(const GameCatalogue& catalogue) {
  SceneObject* o = SceneObject::Create("Audio");
  auto* player = o->AddComponent<AudioController>();
  player->data = &catalogue.audio;
  // Two sources on one object keep music and effects apart, so a change to one leaves the other
  // playing as it was.
  player->m_musicAus = o->AddComponent<AudioSource>();
  player->m_sfxAus = o->AddComponent<AudioSource>();
  AddGameSounds(*player);
}

void BuildDataTransfer(GameCatalogue& catalogue, int drillEveryFrames) {
  BuildAudioPlayer(catalogue);
  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  managers->AddComponent<UserDataHandler>();
  managers->AddComponent<DataGroup>()->SetAssets(catalogue);
  managers->AddComponent<ChestController>();
  managers->AddComponent<QuestController>();
  // With 0 or less the drill component is left out altogether, not added and idle.
  if (drillEveryFrames > 0) managers->AddComponent<DrillPlay>()->everyFrames = drillEveryFrames;
  BuildSkillCollectedManager(catalogue.collectedSkills);
  BoosterManager::Create(catalogue.boosters);
  ScreenFaderPrefab().Instantiate();
  SaveNoticePrefab().Instantiate();
  // The ad screen goes with the simulated network alone; the ad manager below needs just some
  // current network, simulated or not.
  if (Ads::SimulatedAdNetwork::Current()) AdScreenPrefab().Instantiate();
  Panekit::CreateDialogRegistry(&catalogue.dialogs);
  Cistern::PoolersManager::Create(catalogue.pools);
  // Without a network (a test that brings its own ads) there is nothing to drive.
  if (Ads::AdNetwork::Current()) BuildAdManager(catalogue.ads);
}

// `levelId` becomes the record's current level, unlocked if it was not.
void MakeLevelCurrent(int levelId) {
  UserDataHandler* record = UserDataHandler::Ins();
  // Without a record nothing changes. The caller has already cleared its pending level by then, so
  // the request is not tried again.
  if (!record) return;
  record->curLevelId = levelId;
  record->UpdateLevelUnlocked(levelId, true);
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes, GameCatalogue& catalogue, int drillEveryFrames, int startLevel,
                        GameScene firstScene) {
  // These come before the scene builders so that what a scene instantiates or opens by name is
  // already known when its builder runs.
  Panekit::RegisterGenericDialogTemplates();
  RegisterLevelDialogTemplates();
  RegisterBoosterShopDialogTemplate();
  RegisterLevelSelectionDialogTemplate();
  RegisterRewardDialogTemplate();
  RegisterShopDialogTemplate();
  RegisterOpenChestDialogTemplate();
  RegisterQuestDialogTemplate();
  RegisterEffectPrefabs();
  RegisterSkillBulletPrefabs();
  RegisterEnemyPrefabs(catalogue.enemyStats, catalogue.drops);
  RegisterDropPrefabs(catalogue.drops, catalogue.chestBundle);
  RegisterShieldPrefabs(catalogue.shieldStat);
  RegisterUnitPrefabs(catalogue.gunShop);
  // A start level overrides `firstScene`: with startLevel 3 and firstScene Menu, loading still
  // ends in Gameplay.
  const GameScene first = startLevel > 0 ? GameScene::Gameplay : firstScene;
  scenes.Register(EnumName(GameScene::Loading), [first] { BuildLoading(first); });
  scenes.Register(EnumName(GameScene::DataTransfer), [&catalogue, drillEveryFrames] { BuildDataTransfer(catalogue, drillEveryFrames); });
  scenes.Register(EnumName(GameScene::Menu), BuildMenuScene);
  // The level of the command line is made current once, by the first gameplay
  // scene: replays and later levels follow the record.
  auto pendingLevel = std::make_shared<int>(startLevel);
  // The shared pointer lets copies of this callback use one value. With startLevel 3 the first run
  // swaps 3 for 0 and makes level id 2 current, since ids count from 0; the next run finds 0 and
  // leaves the record alone.
  scenes.Register(EnumName(GameScene::Gameplay), [pendingLevel] {
    if (*pendingLevel > 0) MakeLevelCurrent(std::exchange(*pendingLevel, 0) - 1);
    BuildGameplayScene();
  });
}

}  // namespace Tavrin::Plumeward
