/*
 * Checks that DrillPlay adds a kill to the player's quest states once per interval of frames and
 * saves the record with it. The test seeds a stored record, builds the scene, gives the start-up
 * one frame, then steps on and compares the number of store writes and the record read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataGroup.h"
#include "data/DrillPlay.h"
#include "data/Pref.h"
#include "data/QuestGroupSO.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/FaultyStore.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::PlayerPrefs;
using Engine::SceneObject;

class DrillPlayTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPrefs::SetStore(nullptr);
  }

  static UserDataFields Stored() {
    UserDataFields stored;
    std::string error;
    EXPECT_TRUE(Engine::Json::FromJsonText(Pref::GameData(), stored, &error)) << error;
    return stored;
  }
};

TEST_F(DrillPlayTest, CountsAKillAndSavesEveryNFramesOverThePlayersRecord) {
  auto owned = std::make_unique<Testing::FaultyStore>(std::make_shared<Engine::MemoryPreferenceStore>());
  Testing::FaultyStore* store = owned.get();
  PlayerPrefs::SetStore(std::move(owned));
  Pref::SetGameData(R"({"coin":1234,"curLevelId":3,"questStates":[{"amount":5,"isClaimed":false}]})");
  Pref::SetIsFirstTime(false);
  QuestGroupSO quests;
  quests.quests.resize(2);
  quests.quests[0].type = QuestType::EnemyKill;
  quests.quests[1].type = QuestType::OpenChest;

  // Added first, on an object of its own: still no write before the start-up read the record.
  SceneObject::Create("Drill")->AddComponent<DrillPlay>()->everyFrames = 3;
  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<UserDataHandler>();
  managers->AddComponent<DataGroup>()->questData = &quests;
  Step(1);
  // The baseline is taken after the start-up, whose own writes must not count. The nine frames
  // that follow hold 9 / 3 = 3 kills, so 3 writes and an amount of 5 + 3 = 8.
  const int afterStartUp = store->writes();
  EXPECT_EQ(Stored().coin, 1234);
  Step(9);
  EXPECT_EQ(store->writes() - afterStartUp, 3);

  const UserDataFields stored = Stored();
  EXPECT_EQ(stored.coin, 1234);
  EXPECT_EQ(stored.curLevelId, 3);
  // The seeded record had one state for two quests, so the second entry must have been added,
  // starting at 0.
  ASSERT_EQ(stored.questStates.size(), 2u);
  EXPECT_EQ(stored.questStates[0].amount, 8);
  EXPECT_EQ(stored.questStates[1].amount, 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
