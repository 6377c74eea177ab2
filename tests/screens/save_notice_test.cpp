/*
 * Makes saves fail on demand and checks the notice that appears. One flag decides whether the
 * store behind PlayerPrefs refuses a write, and the record and the notice are created over that
 * store. A test raises the flag for the length of one save, steps the engine and reads whether the
 * panel is active. The store has to be in place before the record is created, and the global time
 * scale and store are put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/SaveNoticePrefab.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "screens/SaveFailureNotice.h"
#include "support/EngineFixture.h"
#include "support/FaultyStore.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::SceneObject;

// The record and the notice as the data scene keeps them, over a store that
// refuses every write while `failing` holds.
class SaveNoticeTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The predicate reads `failing` through `this` at each call, so flipping the flag changes the
    // outcome of later writes without a new store.
    PlayerPrefs::SetStore(std::make_unique<Testing::FaultyStore>(
        std::make_shared<Engine::MemoryPreferenceStore>(), [this](int, auto) { return failing; }));
    record = SceneObject::Create("UserData")->AddComponent<UserDataHandler>();
    notice = SaveNoticePrefab().Instantiate()->GetComponent<SaveFailureNotice>();
    panel = notice->panel.Get();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    EngineTest::TearDown();
    // The installed store's predicate points into this fixture, so it is taken out before the
    // fixture goes, but only after the base teardown has run with it in place.
    PlayerPrefs::SetStore(nullptr);
  }

  // The flag drops again before returning, so just this one save meets the refusal; the panel is
  // checked after a later step.
  void FailASave() {
    failing = true;
    const LogCapture quiet(LogLevel::Error);
    record->SaveData();
    failing = false;
  }

  bool failing = false;
  UserDataHandler* record = nullptr;
  SaveFailureNotice* notice = nullptr;
  SceneObject* panel = nullptr;
};

TEST_F(SaveNoticeTest, ShowsItsLineOnceARunForAFewSecondsOfRealTime) {
  record->SaveData();
  Step(10);
  EXPECT_FALSE(panel->activeInHierarchy()) << "hidden while saves go through";

  FailASave();
  Step();
  ASSERT_TRUE(panel->activeInHierarchy());
  const auto* line = panel->GetComponentInChildren<Engine::Text>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), SaveFailureNotice::kText);

  Engine::Time::SetTimeScale(0);  // a paused game
  // The two waits straddle the hiding time by half a second: first kShowSeconds - 0.5, then
  // kShowSeconds + 0.5 in total. With the scale at 0, game time would never get there.
  StepSeconds(SaveFailureNotice::kShowSeconds - 0.5);
  EXPECT_TRUE(panel->activeInHierarchy());
  StepSeconds(1);
  EXPECT_FALSE(panel->activeInHierarchy());

  FailASave();
  Step(10);
  EXPECT_FALSE(panel->activeInHierarchy()) << "once a run";
}

TEST_F(SaveNoticeTest, SurvivesSceneLoadsAndTakesNoPointer) {
  app->scenes().Register("Other", [] {});
  app->scenes().LoadScene("Other");
  Step(2);
  ASSERT_EQ(SaveFailureNotice::Ins(), notice);
  FailASave();
  Step();
  EXPECT_TRUE(panel->activeInHierarchy());
  std::vector<Engine::Graphic*> graphics;
  panel->GetComponentsInChildren(graphics);
  // The exact count keeps the loop below from passing on an empty list.
  ASSERT_EQ(graphics.size(), 2u);
  for (const auto* graphic : graphics) EXPECT_FALSE(graphic->raycastTarget);
}

}  // namespace
}  // namespace Tavrin::Plumeward
