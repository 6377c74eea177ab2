#pragma once
// The kept managers a drop or a chest meets in play: the bus (recording the
// events the drops post), the player record, the catalogue with a small
// configuration and skill shop of the test's own, a fake skill manager that
// records the charges added, and the pools of the three real drop prefabs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/DropPrefabs.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "data/stats/SkillShopSO.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameConfigSO.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/InterfaceSlot.h"
#include "pooling/PoolersManager.h"
#include "progression/BundleRewardSO.h"
#include "progression/CollectableTableSO.h"
#include "progression/ISkillControllers.h"
#include "support/EngineFixture.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward::Testing {

class ChargeRecorder : public Engine::Component, public ISkillControllers {
 public:
  void Awake() override { InterfaceSlot<ISkillControllers>::Fill(this); }
  void OnDestroy() override { InterfaceSlot<ISkillControllers>::Clear(this); }
  ISkillController* GetSkillController(SkillCollectedType) override { return nullptr; }
  void AddSkill(SkillCollectedType type, int amount) override { added.emplace_back(type, amount); }
  std::vector<std::pair<SkillCollectedType, int>> added;
};

class DropTest : public Tavrin::Testing::EngineTest {
 protected:
  using GameplayAction = ActionEventDispatcher::GameplayAction;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::PlayerPrefs::SetStore(nullptr);
    drops.collectables = {{"coin_drop", {5, 6}}, {"chest_drop", {1, 1}}, {"skill_drop", {3, 3}}};
    bundle.minCoinBonus = bundle.maxCoinBonus = 100;
    bundle.minSkillBonus = 1;
    bundle.maxSkillBonus = 3;
    bundle.numberSkillBonus = 2;
    config.openChestPrice = 100;

    auto* bus = Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    for (GameplayAction id : {GameplayAction::UPDATE_COIN, GameplayAction::SKILL_COLLECTED_UPDATE})
      bus->RegisterEvent(id, ActionEventDispatcher::EventHandler::From(
                                 [this, id](const Engine::Payload&) { posted.push_back(Engine::EnumName(id)); }));
    record = Engine::SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    data = Engine::SceneObject::Create("DataGroup")->AddComponent<DataGroup>();
    data->gameConfig = &config;
    data->skillShopData = &skills;
    skillManager = Engine::SceneObject::Create("Skills")->AddComponent<ChargeRecorder>();
    RegisterDropPrefabs(drops, bundle);
    using Tavrin::Testing::ProbePool;
    Cistern::PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler(
        {ProbePool("coin_drop", 2, "CoinDrop"), ProbePool("chest_drop", 1, "ChestDrop"),
         ProbePool("skill_drop", 1, "SkillDrop")})}));
    // The catalogue starts: its first-run grant is not what these tests look at.
    Step();
    record->coin = 0;
    record->chests.clear();
    posted.clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
  }

  CollectableTableSO drops;
  BundleRewardSO bundle;
  GameConfigSO config;
  SkillShopSO skills;
  UserDataHandler* record = nullptr;
  DataGroup* data = nullptr;
  ChargeRecorder* skillManager = nullptr;
  std::vector<std::string> posted;
};

}  // namespace Tavrin::Plumeward::Testing
