// A picture of the booster shop over the HUD's list of running boosters, two
// of them bought a while ago: look at it before shipping art.
//
//   booster_shop_sample OUT.png
#include <string>

#include "content/BoosterHud.h"
#include "content/BoosterShopDialogPrefab.h"
#include "content/HudPrefab.h"
#include "data/DataGroup.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "engine/render/Camera.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/TimeActionHelper.h"
#include "harness/SampleHarness.h"
#include "progression/ActiveBoosterDrawer.h"
#include "progression/BoosterManager.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kWidth = 540, kHeight = 960;

}  // namespace

int main(int argc, char** argv) {
  if (!Samples::HasPicturePath(argc, argv)) return 2;
  Samples::LogWarningsToStderr();
  // Declared ahead of the stage and so destroyed after it: the managers and the dialog registry
  // below are handed parts of it.
  const std::unique_ptr<Plumeward::GameCatalogue> catalogue = Samples::LoadCatalogue();
  if (!catalogue) return 1;
  double now = 1'800'000'000.0;
  // The lambda reads `now` by reference, so changing that variable moves the clock. It is
  // installed before the stage, so nothing made there starts on the real time.
  WallClock::SetOverride([&now] { return now; });
  Samples::Stage stage(kWidth, kHeight);
  if (!stage.ready()) return 1;

  Samples::SampleCamera({0, 0}, 9.6f)->backgroundColor = Color::Hex(0x2B3F66);

  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
  auto* record = managers->AddComponent<Plumeward::UserDataHandler>();
  managers->AddComponent<Plumeward::DataGroup>()->SetAssets(*catalogue);
  Plumeward::BoosterManager* boosters = Plumeward::BoosterManager::Create(catalogue->boosters);
  Panekit::RegisterGenericDialogTemplates();
  Plumeward::RegisterBoosterShopDialogTemplate();
  Panekit::DialogDB* db = Panekit::CreateDialogRegistry(&catalogue->dialogs);
  stage.Frames(1);

  // Two boosters bought a while ago, running on.
  record->coin = 23456;
  // Each pair is a booster and how many seconds before `now` it was bought; one without a
  // controller is skipped.
  for (auto [type, ago] : {std::pair{Plumeward::BoosterType::DOUBLE_GUN_DAMAGE, 75.0},
                           std::pair{Plumeward::BoosterType::INVINCIBLE_SHIELD, 52.0}})
    if (Plumeward::BoosterController* booster = boosters->GetBoosterCtr(type)) {
      // A start time in the past puts the booster part-way through its run: 1,800,000,000 - 75
      // gives 1,799,999,925, and with the 1.5 seconds played below, 76.5 seconds have passed in
      // the picture.
      Plumeward::TimeActionHelper::SetActionTime(record->timeActions, booster->m_actionName, now - ago);
      booster->UpdateAction();
    }

  Transform& hud = Canvas::Create("HUD", 10)->transform();
  // Where the HUD keeps the list: a column at the right edge, beside the board.
  RectTransform* zone = RectTransform::Create("Booster List Zone", &hud);
  // With the pivot in the top right corner, the position given next places that corner, measured
  // from the middle of the right edge.
  zone->SetPivot({1, 1});
  zone->SetRect({1, 0.5f}, {1, 0.5f}, Plumeward::HudLayout::kBoosterListTopRight, Plumeward::HudLayout::kBoosterListSize);
  Plumeward::BuildActiveBoosterList(*zone)->Draw();
  RectTransform* button = RectTransform::Create("Booster Shop Button Zone", &hud);
  button->SetRect({1, 0.5f}, {1, 0.5f}, {-99, 300}, {150, 150});
  Plumeward::BuildBoosterShopButton(*button);

  db->Show(Panekit::DialogType::BoosterShop, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  // 90 frames of 1/60 s make 1.5 seconds. The overridden clock moves only when `now` does, so it
  // is advanced by hand, ahead of the frame that should see it.
  for (int frame = 0; frame < 90; ++frame) {
    now += Samples::kFrame;
    stage.Frames(1);
  }
  const bool saved = stage.Save(argv[1]);
  // The override refers to the local `now`, so it is removed before main returns, with the result
  // kept in `saved` meanwhile.
  WallClock::ClearOverride();
  return saved ? 0 : 1;
}
