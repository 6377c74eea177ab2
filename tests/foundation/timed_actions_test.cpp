#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/AutoDestroy.h"
#include "foundation/Timer.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Time;

class TimedActionsTest : public Testing::EngineTest {};

TEST_F(TimedActionsTest, TimerRunsBeforeTaskAtOnceAndTaskAfterTheDelay) {
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  std::vector<std::string> calls;
  Timer::Schedule(*host, 1.0f, [&] { calls.push_back("task"); }, [&] { calls.push_back("before"); });
  EXPECT_EQ(calls, std::vector<std::string>{"before"});
  StepSeconds(0.98);
  EXPECT_EQ(calls.size(), 1u);
  StepSeconds(0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"before", "task"}));
}

TEST_F(TimedActionsTest, TimerInGameTimeWaitsOutAPauseRealTimeDoesNot) {
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  int game = 0, real = 0;
  Timer::Schedule(*host, 0.5f, [&] { ++game; });
  Timer::Schedule(*host, 0.5f, [&] { ++real; }, {}, true);
  Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  StepSeconds(0.55);
  EXPECT_EQ(game, 1);
}

TEST_F(TimedActionsTest, TimerEndsWithItsComponent) {
  auto* host = SceneObject::Create("host")->AddComponent<Engine::Component>();
  int calls = 0;
  Timer::Schedule(*host, 0.5f, [&] { ++calls; });
  host->gameObject().SetActive(false);
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TimedActionsTest, AutoDestroyDisableOnlyDeactivatesAfterDelayAndRestartsOnReenable) {
  SceneObject* effect = SceneObject::Create("effect");
  effect->SetActive(false);
  auto* ad = effect->AddComponent<AutoDestroy>();
  ad->disableOnly = true;
  ad->delay = 1.0f;
  effect->SetActive(true);
  StepSeconds(0.5);
  // Returned to its pool early: the pending call is cancelled...
  effect->SetActive(false);
  effect->SetActive(true);
  StepSeconds(0.6);
  EXPECT_TRUE(effect->activeSelf()) << "...so the fresh delay started at re-enable";
  StepSeconds(0.45);
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(TimedActionsTest, AutoDestroyDestroysAfterDelayAndOverrideWaitsForTrigger) {
  SceneObject* a = SceneObject::Create("a");
  a->SetActive(false);
  a->AddComponent<AutoDestroy>()->delay = 0.5f;
  a->SetActive(true);
  Ref<SceneObject> ra = a;

  SceneObject* b = SceneObject::Create("b");
  b->SetActive(false);
  auto* bd = b->AddComponent<AutoDestroy>();
  bd->delay = 0.5f;
  bd->isOverride = true;
  b->SetActive(true);
  Ref<SceneObject> rb = b;

  StepSeconds(0.6);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(rb);
  bd->DestroyTrigger();
  StepSeconds(0.6);
  EXPECT_FALSE(rb);
}

}  // namespace
}  // namespace Tavrin::Plumeward
