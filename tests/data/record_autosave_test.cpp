/*
 * Checks that RecordAutosave writes the player's record at a fixed frame interval without altering
 * what the start-up read. One frame passes for the start-up, then store writes are counted over
 * nine frames and the record is parsed back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataGroup.h"
#include "data/Pref.h"
#include "data/RecordAutosave.h"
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

class RecordAutosaveTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPrefs::SetStore(nullptr);
  }
};

TEST_F(RecordAutosaveTest, WritesThePlayersRecordEveryNFrames) {
  auto disk = std::make_shared<Engine::MemoryPreferenceStore>();
  auto owned = std::make_unique<Testing::FaultyStore>(disk);
  // The raw pointer is taken before the move, which leaves `owned` empty; it stays usable until
  // TearDown replaces the store.
  Testing::FaultyStore* store = owned.get();
  PlayerPrefs::SetStore(std::move(owned));
  Pref::SetGameData(R"({"coin":1234,"curLevelId":3})");
  Pref::SetIsFirstTime(false);

  // Added first, on an object of its own: still no write before the start-up read the record.
  SceneObject::Create("Autosave")->AddComponent<RecordAutosave>()->everyFrames = 3;
  SceneObject* managers = SceneObject::Create("Managers");
  managers->AddComponent<UserDataHandler>();
  managers->AddComponent<DataGroup>();
  // Counted after the Pref calls that seed the store, so their writes are not taken for the
  // start-up's.
  const int before = store->writes();
  Step(1);
  const int afterStartUp = store->writes();
  EXPECT_GE(afterStartUp, before + 1) << "the start-up writes the record it read";
  Step(9);
  EXPECT_EQ(store->writes() - afterStartUp, 3);

  UserDataFields stored;
  std::string error;
  ASSERT_TRUE(Engine::Json::FromJsonText(Pref::GameData(), stored, &error)) << error;
  EXPECT_EQ(stored.coin, 1234);
  EXPECT_EQ(stored.curLevelId, 3);
}

}  // namespace
}  // namespace Tavrin::Plumeward
