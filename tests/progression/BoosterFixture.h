#pragma once
// A run of the game's start-up with its kept managers (bus, player record,
// catalogue, booster manager) over a preference store, a wall clock the test
// moves, and the HUD's list of running boosters on a canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/BoosterHud.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/TimeActionHelper.h"
#include "foundation/TimerText.h"
#include "progression/ActiveBoosterDrawer.h"
#include "progression/ActiveBoosterItem.h"
#include "progression/BoosterManager.h"
#include "progression/BoosterTableSO.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Tavrin::Testing {

// Durations and prices small enough to step through.
inline Plumeward::BoosterTableSO TestBoosterTable() {
  using Plumeward::BoosterType;
  Plumeward::BoosterTableSO table;
  auto add = [&](BoosterType type, const char* action, int price, int seconds) {
    Plumeward::BoosterEntry entry;
    entry.type = type;
    entry.actionName = action;
    entry.stat.price = price;
    entry.stat.timeTrigger = seconds;
    entry.stat.icon = action;
    entry.stat.description = action;
    table.boosters.push_back(entry);
  };
  add(BoosterType::DOUBLE_GUN_DAMAGE, "damage", 50, 60);
  add(BoosterType::DOUBLE_GUN_FIRE_RATE, "fire_rate", 20, 60);
  add(BoosterType::DOUBLE_ENEMY_COIN, "coin", 50, 300);
  add(BoosterType::INVINCIBLE_SHIELD, "shield", 10, 30);
  return table;
}

class BoosterTest : public EngineTest {
 protected:
  using GameplayAction = ActionEventDispatcher::GameplayAction;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::WallClock::SetOverride([this] { return now; });
    Engine::PlayerPrefs::SetStore(nullptr);
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    EngineTest::TearDown();
    Engine::WallClock::ClearOverride();
    Engine::PlayerPrefs::SetStore(nullptr);
  }

  // The kept managers as the data scene makes them, the booster manager last;
  // one frame runs their starts.
  void StartRun() {
    Engine::SceneObject* managers = Engine::SceneObject::Create("Managers");
    bus = managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    record = managers->AddComponent<Plumeward::UserDataHandler>();
    managers->AddComponent<Plumeward::DataGroup>();
    boosters = Plumeward::BoosterManager::Create(table);
    Count(GameplayAction::SKILL_BOOSTER_UPDATE, boosterUpdates);
    Count(GameplayAction::BUY_BOOSTER, purchases);
    Step();
  }
  void Count(GameplayAction id, int& counter) {
    bus->RegisterEvent(id, ActionEventDispatcher::EventHandler::From([&counter](const Engine::Payload&) { ++counter; }));
  }

  // A new run of the program on the same store (a SQLite file when `path` is set).
  void Restart(const std::string& path = {}) {
    Engine::PlayerPrefs::SetStore(nullptr);  // closes a file
    RestartApplication();
    if (!path.empty()) OpenStore(path);
    boosterUpdates = purchases = 0;
    StartRun();
  }
  static void OpenStore(const std::string& path) {
    std::string error;
    auto store = Engine::SqlitePreferenceStore::Open(path, &error);
    ASSERT_NE(store, nullptr) << error;
    Engine::PlayerPrefs::SetStore(std::move(store));
  }

  // Wall clock and game time go on together, frame by frame.
  void Pass(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      now += kFrame;
      Step();
    }
  }

  Plumeward::BoosterController* Ctr(Plumeward::BoosterType type) const { return boosters->GetBoosterCtr(type); }
  // Buys as the shop does: its redraw binds the booster before BUY_BOOSTER.
  bool Buy(Plumeward::BoosterType type) {
    bool bought = false;
    Plumeward::BoosterController* controller = Ctr(type);
    Plumeward::DataGroup::Ins()->BuyBooster(
        controller, [&] { bought = true, controller->UpdateAction(); }, [] {});
    return bought;
  }
  std::string Stamp(Plumeward::BoosterType type) const {
    const auto* entry = Plumeward::TimeActionHelper::GetAction(record->timeActions, Ctr(type)->m_actionName);
    return entry ? entry->value : "none";
  }

  // The HUD's list in a zone of its size, redrawn on BUY_BOOSTER as the HUD does.
  Plumeward::ActiveBoosterDrawer* BuildHudList() {
    Engine::Transform& canvas = Engine::Canvas::Create("HUD")->transform();
    Engine::RectTransform* zone = Engine::RectTransform::Create("Booster List Zone", &canvas);
    zone->SetSizeDelta({600, 130});
    drawer = Plumeward::BuildActiveBoosterList(*zone);
    bus->RegisterEvent(GameplayAction::BUY_BOOSTER, ActionEventDispatcher::EventHandler::From(
                                                         [this](const Engine::Payload&) { drawer->Draw(); }));
    return drawer;
  }
  // The countdown of each live entry of the HUD list, in order.
  std::vector<std::string> HudCountdowns() const {
    std::vector<std::string> shown;
    for (Engine::Transform* child : drawer->m_gridRoot->transform().children()) {
      const Engine::SceneObject& entry = child->gameObject();
      if (!entry.activeSelf() || entry.IsDestroying()) continue;
      const auto* item = entry.GetComponent<Plumeward::ActiveBoosterItem>();
      shown.push_back(item->m_timerTxt->GetComponent<Engine::Text>()->text());
    }
    return shown;
  }

  double now = 1'800'000'000.0;
  Plumeward::BoosterTableSO table = TestBoosterTable();
  ActionEventDispatcher::ActionEventDispatcher* bus = nullptr;
  Plumeward::UserDataHandler* record = nullptr;
  Plumeward::BoosterManager* boosters = nullptr;
  Plumeward::ActiveBoosterDrawer* drawer = nullptr;
  int boosterUpdates = 0;
  int purchases = 0;
};

}  // namespace Tavrin::Testing
