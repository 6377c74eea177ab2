/*
 * Checks the coin and wave counters of the HUD without loading a game scene: one object with the
 * event bus and the user record is all they need. Make builds a counter with its text, the tests
 * post events through ActionManagerExtension, and the text is read back at once with no step
 * between.
 */
#include <gtest/gtest.h>

#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "flow/GameState.h"
#include "foundation/ActionEventDispatcher.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "screens/CoinCounter.h"
#include "screens/WaveCounter.h"
#include "support/EngineFixture.h"
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Engine::SceneObject;

class LevelHudTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set up before any counter is made, since a counter needs the bus and the record as soon as
    // it is enabled.
    SceneObject* managers = SceneObject::Create("Managers");
    bus = managers->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    record = managers->AddComponent<UserDataHandler>();
  }
  // The pointer to member lets one helper fill the text field of either counter class, though the
  // fields have different names.
  template <class Counter>
  Counter* Make(Engine::Ref<Engine::Text> Counter::*field) {
    SceneObject* o = SceneObject::Create("Counter");
    // Kept inactive until the text field is set, because a counter draws itself when it is
    // enabled.
    o->SetActive(false);
    auto* counter = o->AddComponent<Counter>();
    text = o->AddComponent<Engine::Text>();
    counter->*field = text;
    o->SetActive(true);
    return counter;
  }

  ActionEventDispatcher::ActionEventDispatcher* bus = nullptr;
  UserDataHandler* record = nullptr;
  Engine::Text* text = nullptr;
};

TEST_F(LevelHudTest, TheCoinCountFollowsTheRecordOnEveryCoinEventWhileEnabled) {
  record->coin = 1234;
  CoinCounter* counter = Make(&CoinCounter::m_coinTxt);
  EXPECT_EQ(text->text(), "1234");
  struct Case {
    int coins;
    GameplayAction event;
    const char* shown;
  };
  // 12345 is 12.345 thousand and rounds to 12.35K, while 2500000 drops its trailing zeros to 2.5M.
  // The 1234 above is still written in full.
  for (Case c : {Case{12345, GameplayAction::UPDATE_COIN, "12.35K"}, Case{980, GameplayAction::REPAIR_SHIELD, "980"},
                 Case{2500000, GameplayAction::BUY_GUN, "2.5M"}}) {
    record->coin = c.coins;
    ActionManagerExtension::PostActionEvent(this, c.event);
    EXPECT_EQ(text->text(), c.shown);
  }
  record->coin = 7;
  ActionManagerExtension::PostActionEvent(this, GameState::Starting);
  EXPECT_EQ(text->text(), "7");
  counter->gameObject().SetActive(false);
  // A handler left behind would go on being called for a hidden counter.
  EXPECT_EQ(bus->HandlerCount("UPDATE_COIN"), 0u);
  // Changed while hidden and with no event posted, so only the redraw on enabling can show the 8.
  record->coin = 8;
  counter->gameObject().SetActive(true);
  EXPECT_EQ(text->text(), "8") << "redrawn when shown again";
}

TEST_F(LevelHudTest, TheWaveCountStartsAtTheFirstOfTheTemplatesWaves) {
  Make(&WaveCounter::m_waveCountingTxt);
  // A marker text that shows whether the event without a template wrote anything.
  text->SetText("unchanged");
  ActionManagerExtension::PostActionEvent(this, GameState::Starting);
  EXPECT_EQ(text->text(), "unchanged") << "no template, nothing to count";
  Onrush::Onrush_WaveControllerTemplate level;
  level.waves.resize(3);
  // The payload carries the address of a local, which is still alive when the event is handled.
  ActionManagerExtension::PostActionEvent(this, GameState::Starting, Engine::Payload::Data(&level));
  EXPECT_EQ(text->text(), "WAVE 1 - 3");
}

}  // namespace
}  // namespace Tavrin::Plumeward
