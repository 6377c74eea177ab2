/*
 * Builds a fresh set of managers for each test from tables the fixture owns. SetUp clears state
 * that outlives a test, then StartUp fills the tables, creates the managers that use them and runs
 * one frame. Tests then act through the dialog helpers and check the result in the live managers
 * or in the saved record.
 */
#pragma once
// The data scene's kept managers for chest tests: the bus, the player record,
// the catalogue, the real skill manager, the chest controller and the dialog
// registry with the real open-chest and reward templates, started on a first
// run (the record holds the first chest); and an ad network whose rewarded
// video the test earns by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "content/OpenChestDialogPrefab.h"
#include "content/RewardDialogPrefab.h"
#include "content/SkillCollectedPrefab.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"
#include "flow/GameConfigSO.h"
#include "flow/GameController.h"
#include "foundation/ActionEventDispatcher.h"
#include "progression/BundleReward.h"
#include "progression/ChestController.h"
#include "progression/SkillCollectedManager.h"
#include "progression/SkillCollectedTableSO.h"
#include "screens/OpenChestDialog.h"
#include "screens/RewardDialog.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward::Testing {

// A rewarded video that is always ready; showing one only counts it, the test
// says when its reward is earned.
class FakeAds : public AdsController {
 public:
  bool IsRewardedVideoAvaiable() const override { return ready; }
  // No reward is granted here, so a test can also check what happens between showing the video and
  // earning it.
  void ShowRewardedVideo() override { ++shown; }
  bool ready = true;
  int shown = 0;
};

// Every skill gets the same numbers, 2, 5 and 3, so tests can rely on them whichever type they
// pick.
inline SkillCollectedEntry Skill(SkillCollectedType type, std::string icon) {
  SkillCollectedEntry entry;
  entry.type = type;
  entry.skillStat.timeTrigger = 2;
  entry.skillStat.cooldownTime = 5;
  entry.skillStat.capacity = 3;
  entry.skillStat.skillIcon = std::move(icon);
  return entry;
}

inline ChestUserData Chest(int openPrice, int coins, std::vector<SkillBonusUserData> skills = {}) {
  ChestUserData chest;
  chest.openPrice = openPrice;
  chest.coinsBonus = coins;
  chest.skillBonusList = std::move(skills);
  return chest;
}

class ChestTest : public Tavrin::Testing::EngineTest {
 protected:
  // The controller's state and the preference store are static, so both are reset before StartUp
  // creates managers that could pick up an earlier test's data.
  void SetUp() override {
    EngineTest::SetUp();
    GameController::Reset();
    Engine::PlayerPrefs::SetStore(nullptr);
    StartUp();
  }
  void TearDown() override {
    GameController::Reset();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
  }

  // Tables are assigned, not appended to, so calling this again gives the same contents instead of
  // doubled entries. The manager pointers are replaced by the new ones.
  void StartUp() {
    config.openChestPrice = 100;
    skills.skills = {Skill(SkillCollectedType::FreezeAllEnemy, "skill_freeze"),
                     Skill(SkillCollectedType::ReduceHaftMovement, "skill_slow")};
    RainOfBulletEntry missile;
    missile.type = SkillCollectedType::RainOfMissile;
    // Skill returns the plain stat, so only that base part is assigned; the fields a rain adds
    // keep their defaults.
    static_cast<SkillCollectedSO&>(missile.skillStat) = Skill(missile.type, "skill_missile").skillStat;
    RainOfBulletEntry fireball = missile;
    fireball.type = SkillCollectedType::RainOfFireball;
    fireball.skillStat.skillIcon = "skill_fireball";
    skills.rainOfBullets = {fireball, missile};
    // One slot more than the count keeps an index equal to the count in range: a count of 10 gives
    // slots 0 to 10.
    dialogTypes.dialogs.assign(Engine::EnumCount<Panekit::DialogType>() + 1, "");
    dialogTypes.dialogs[static_cast<size_t>(Panekit::DialogType::OpenChest)] = std::string(kOpenChestDialogTemplate);
    dialogTypes.dialogs[static_cast<size_t>(Panekit::DialogType::Reward)] = rewardTemplate;
    RegisterOpenChestDialogTemplate();
    RegisterRewardDialogTemplate();

    Engine::SceneObject* managers = Engine::SceneObject::Create("Managers");
    managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    record = managers->AddComponent<UserDataHandler>();
    data = managers->AddComponent<DataGroup>();
    // Set before the Step below, so the configuration is in place when the first frame runs.
    data->gameConfig = &config;
    chests = managers->AddComponent<ChestController>();
    skillManager = BuildSkillCollectedManager(skills);
    Panekit::CreateDialogRegistry(&dialogTypes);
    Step();
  }

  int Charges(SkillCollectedType type) const { return skillManager->GetInGameSkillAmount(type); }

  OpenChestDialog* ShowOpenChest() {
    Panekit::DialogDB::Ins()->Show(Panekit::DialogType::OpenChest, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
    // Read straight after Show, before the second of frames passes. The cast gives null if the
    // current dialog is of another type, as when one already open kept this one from showing.
    auto* dialog = dynamic_cast<OpenChestDialog*>(Panekit::DialogDB::Ins()->current.Get());
    StepSeconds(1);
    return dialog;
  }
  RewardDialog* ShownReward() const { return dynamic_cast<RewardDialog*>(Panekit::DialogDB::Ins()->current.Get()); }

  // Reads the saved JSON, not the live record, so a change not yet saved does not appear.
  UserDataFields Stored() const {
    UserDataFields stored;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed parse is reported and the fields are still returned.
    EXPECT_TRUE(Engine::Json::FromJsonText(Engine::PlayerPrefs::GetString("GameData"), stored, &error)) << error;
    return stored;
  }

  // Managers receive the addresses of config and dialogTypes, so these must live as long as the
  // fixture.
  GameConfigSO config;
  SkillCollectedTableSO skills;
  Panekit::DialogTypesSO dialogTypes;
  // Copied into the dialog table by StartUp, so a later change has no effect until StartUp runs
  // again.
  std::string rewardTemplate = std::string(kRewardDialogTemplate);
  UserDataHandler* record = nullptr;
  DataGroup* data = nullptr;
  ChestController* chests = nullptr;
  SkillCollectedManager* skillManager = nullptr;
};

}  // namespace Tavrin::Plumeward::Testing
