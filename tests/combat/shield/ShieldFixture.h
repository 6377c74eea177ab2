#pragma once
// The game's shield over the kept managers (bus, player record on a memory
// store, catalogue with one passive skill), with the game playing. What the
// shield posts is recorded in `posted`; a posted Gameover ends play as the game
// controller does.
#include <string>
#include <vector>

#include "combat/shield/Shield.h"
#include "combat/shield/ShieldBonusReceiver.h"
#include "content/ShieldPrefab.h"
#include "data/DataGroup.h"
#include "data/Pref.h"
#include "data/UserDataHandler.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

// Level 3 of 5: durability 100, repairs from 50 + 10 per level, an upgrade of
// 125 that adds 100 (100 × 4 / 2 × 0.5) and raises its price by 20 × 3.
inline Plumeward::ShieldStatSO MakeShieldStat() {
  Plumeward::ShieldStatSO stat;
  stat.id = "shield";
  stat.durability = 100;
  stat.level = 3;
  stat.maxLevel = 5;
  stat.repairPrice = 50;
  stat.upgradePrice = 125;
  stat.durabilityUp = 100;
  stat.repairPriceUp = 10;
  stat.upgradePriceUp = 20;
  stat.durabilityUpFactor = 2;
  return stat;
}

class ShieldTest : public EngineTest {
 protected:
  using GameplayAction = ActionEventDispatcher::GameplayAction;

  void SetUp() override {
    EngineTest::SetUp();
    Engine::PlayerPrefs::SetStore(nullptr);
    StartLevel();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    Plumeward::GameController::Reset();
  }

  // The managers, then the shield on its level start, playing. The stat record
  // starts from the asset's values, as in a new run of the game.
  void StartLevel() {
    Plumeward::GameController::Reset();
    stat = MakeShieldStat();
    posted.clear();
    bus = Engine::SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    for (GameplayAction id :
         {GameplayAction::SHIELD_HITTED, GameplayAction::REPAIR_SHIELD, GameplayAction::UPGRADE_SHEILD})
      Record(id);
    bus->RegisterEvent(Plumeward::GameState::Gameover, ActionEventDispatcher::EventHandler::From([this](auto&) {
                         posted.push_back("Gameover");
                         Plumeward::GameController::SetState(Plumeward::GameState::Gameover);
                       }));
    record = Engine::SceneObject::Create("UserData")->AddComponent<Plumeward::UserDataHandler>();
    data = Engine::SceneObject::Create("DataGroup")->AddComponent<Plumeward::DataGroup>();
    data->skillShopData = &skills;
    Step();
    Plumeward::RegisterShieldPrefabs(stat);
    shield = Plumeward::BuildShield();
    ASSERT_NE(shield, nullptr);
    bonus = shield->GetComponent<Plumeward::ShieldBonusReceiver>();
    shield->Init();
    Plumeward::GameController::ChangeState(Plumeward::GameState::Playing);
  }

  void Record(GameplayAction id) {
    bus->RegisterEvent(
        id, ActionEventDispatcher::EventHandler::From([this, id](auto&) { posted.push_back(Engine::EnumName(id)); }));
  }

  void SetCoins(int coins) {
    record->coin = coins;
    record->SaveData();
  }

  // The record as the store holds it.
  static Plumeward::UserDataFields Stored() {
    Plumeward::UserDataFields stored;
    std::string error;
    EXPECT_TRUE(Engine::Json::FromJsonText(Plumeward::Pref::GameData(), stored, &error)) << error;
    return stored;
  }

  // One passive skill that takes `rate` of the shield's upgrade price off.
  void GivePriceSkill(float rate) {
    Plumeward::PassiveSkillSO skill;
    skill.id = "cheaper";
    skill.type = Plumeward::PassiveSkillType::REDUCE_UPGRADE_PRICE;
    skill.bonusRate = rate;
    skill.maxLevel = 3;
    skills.skillStats = {skill};
  }

  Plumeward::ShieldStatSO stat;
  Plumeward::SkillShopSO skills;
  ActionEventDispatcher::ActionEventDispatcher* bus = nullptr;
  Plumeward::UserDataHandler* record = nullptr;
  Plumeward::DataGroup* data = nullptr;
  Plumeward::ShieldBonusReceiver* bonus = nullptr;
  Plumeward::Shield* shield = nullptr;
  std::vector<std::string> posted;
};

}  // namespace Tavrin::Testing
