/*
 * Checks when StateMachine runs the enter, update, fixed-update and exit handlers of its states,
 * and how they interleave with the owning component's own updates. Walker binds handlers for three
 * of four moods and records each call in g_calls, a list shared by all walkers. Tests change
 * state, step frames, and compare the calls collected since the last reading. Flags on Walker make
 * a handler request another change, which covers changes made inside handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {

enum class Mood { Idle, Walk, Attack, Dead };

// Gives the log its state names. It sits outside the unnamed namespace because a specialisation
// must be declared in a namespace that encloses its template.
template <>
struct EnumNames<Mood> {
  static constexpr auto entries = std::to_array<EnumEntry<Mood>>(
      {{Mood::Idle, "Idle"}, {Mood::Walk, "Walk"}, {Mood::Attack, "Attack"}, {Mood::Dead, "Dead"}});
};

namespace {

using Testing::EngineTest;

std::vector<std::string> g_calls;

// Records its lifecycle and state handlers; Dead has none.
class Walker : public Component {
 public:
  // Handlers are given in the order enter, update, fixed update, exit, with null for one that is
  // absent. The tag is put before each recorded call, which keeps two walkers apart in the shared
  // list.
  explicit Walker(std::string tag = "") : m_tag(std::move(tag)) {
    fsm.Bind(Mood::Idle, *this, &Walker::Idle_Enter, &Walker::Idle_Update, nullptr, &Walker::Idle_Exit);
    fsm.Bind(Mood::Walk, *this, &Walker::Walk_Enter, &Walker::Walk_Update, &Walker::Walk_FixedUpdate,
             &Walker::Walk_Exit);
    // Handlers can also be given by name as lambdas; those left out, here both updates, are simply
    // not run.
    fsm.Bind(Mood::Attack, {.enter = [this] { Attack_Enter(); }, .exit = [this] { Attack_Exit(); }});
  }

  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }

  // Takes the component as its owner, whose enabled and active state decides whether updates run.
  // Being a member, it is built before the constructor body binds to it.
  StateMachine<Mood> fsm{*this};
  bool attackFromWalkUpdate = false;
  bool idleFromAttackEnter = false;
  // When set, Idle_Exit asks for Attack, a request made in the middle of another change.
  bool walkFromIdleExit = false;

 private:
  void Idle_Enter() { Record("Idle_Enter"); }
  void Idle_Update() { Record("Idle_Update"); }
  void Idle_Exit() {
    Record("Idle_Exit");
    if (walkFromIdleExit) fsm.ChangeState(Mood::Attack);
  }
  void Walk_Enter() { Record("Walk_Enter"); }
  void Walk_Update() {
    Record("Walk_Update");
    if (attackFromWalkUpdate) {
      fsm.ChangeState(Mood::Attack);
      // Recorded after ChangeState returns, so its place in the list shows that exit and enter ran
      // inside that call.
      Record("Walk_Update done");
    }
  }
  void Walk_FixedUpdate() { Record("Walk_FixedUpdate"); }
  void Walk_Exit() { Record("Walk_Exit"); }
  void Attack_Enter() {
    Record("Attack_Enter");
    if (idleFromAttackEnter) fsm.ChangeState(Mood::Idle);
  }
  void Attack_Exit() { Record("Attack_Exit"); }

  void Record(const std::string& what) { g_calls.push_back(m_tag + what); }
  std::string m_tag;
};

class StateMachineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    walker = SceneObject::Create("walker")->AddComponent<Walker>();
    Step();  // past Start
    // The list is global, so it may hold calls from an earlier test as well as from the step
    // above.
    g_calls.clear();
  }
  // Hands over the calls and empties the list. A bare Calls() is used to throw away calls a test
  // does not care about.
  std::vector<std::string> Calls() {
    auto calls = g_calls;
    g_calls.clear();
    return calls;
  }
  using Calls_ = std::vector<std::string>;

  Walker* walker = nullptr;
};

TEST_F(StateMachineTest, ChangeStateRunsTheOldExitThenTheNewEnter) {
  EXPECT_FALSE(walker->fsm.hasState());
  walker->fsm.ChangeState(Mood::Idle);
  EXPECT_EQ(Calls(), (Calls_{"Idle_Enter"}));
  walker->fsm.ChangeState(Mood::Walk);
  EXPECT_EQ(Calls(), (Calls_{"Idle_Exit", "Walk_Enter"}));
  walker->fsm.ChangeState(Mood::Walk);
  EXPECT_EQ(Calls(), Calls_{}) << "changing to the current state does nothing";
  // Dead has no handlers, yet it is still a real state: Walk's exit runs on the way in, and
  // nothing is recorded on the way out.
  walker->fsm.ChangeState(Mood::Dead);
  walker->fsm.ChangeState(Mood::Attack);
  EXPECT_EQ(Calls(), (Calls_{"Walk_Exit", "Attack_Enter"}));
  EXPECT_EQ(walker->fsm.state(), Mood::Attack);
}

TEST_F(StateMachineTest, UpdateHandlerRunsEachFrameAfterUpdateAndBeforeLateUpdate) {
  walker->fsm.ChangeState(Mood::Idle);
  Calls();
  // It also keeps FixedUpdate out of the list.
  Time::SetTimeScale(0);  // no fixed steps: update handlers still run
  Step(2);
  EXPECT_EQ(Calls(), (Calls_{"Update", "Idle_Update", "LateUpdate", "Update", "Idle_Update", "LateUpdate"}));
}

TEST_F(StateMachineTest, FixedUpdateHandlerRunsAfterFixedUpdateInEveryFixedStep) {
  walker->fsm.ChangeState(Mood::Walk);
  Calls();
  // 0.06 seconds hold three steps of 0.02, all run before the frame's single Update.
  Step(1, 0.06f);  // three fixed steps
  EXPECT_EQ(Calls(), (Calls_{"FixedUpdate", "Walk_FixedUpdate", "FixedUpdate", "Walk_FixedUpdate", "FixedUpdate",
                             "Walk_FixedUpdate", "Update", "Walk_Update", "LateUpdate"}));
  walker->fsm.ChangeState(Mood::Idle);  // Idle has no fixed-update handler
  Calls();
  Step(1, 0.02f);
  EXPECT_EQ(Calls(), (Calls_{"FixedUpdate", "Update", "Idle_Update", "LateUpdate"}));
}

TEST_F(StateMachineTest, AChangeInsideAHandlerTakesEffectAtOnce) {
  walker->fsm.ChangeState(Mood::Walk);
  walker->attackFromWalkUpdate = true;
  Calls();
  Time::SetTimeScale(0);
  Step();
  EXPECT_EQ(Calls(), (Calls_{"Update", "Walk_Update", "Walk_Exit", "Attack_Enter", "Walk_Update done", "LateUpdate"}));
  Step();
  EXPECT_EQ(Calls(), (Calls_{"Update", "LateUpdate"})) << "Attack has no update handler";

  // The walker is in Attack here. Going to Walk and back to Attack makes Attack's enter ask for
  // Idle, so Attack is left before the outer call returns. That outer call must not overwrite the
  // newer state, hence Idle at the end.
  walker->idleFromAttackEnter = true;
  walker->fsm.ChangeState(Mood::Walk);
  walker->fsm.ChangeState(Mood::Attack);
  EXPECT_EQ(Calls(), (Calls_{"Attack_Exit", "Walk_Enter", "Walk_Exit", "Attack_Enter", "Attack_Exit", "Idle_Enter"}));
  EXPECT_EQ(walker->fsm.state(), Mood::Idle);
}

TEST_F(StateMachineTest, AChangeDuringAnExitIsRefusedAndSaid) {
  LogCapture log(LogLevel::Warning);
  walker->fsm.ChangeState(Mood::Idle);
  walker->walkFromIdleExit = true;
  walker->fsm.ChangeState(Mood::Walk);
  // The change already under way wins: Walk is entered and Attack_Enter does not appear.
  EXPECT_EQ(Calls(), (Calls_{"Idle_Enter", "Idle_Exit", "Walk_Enter"}));
  EXPECT_EQ(walker->fsm.state(), Mood::Walk);
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{"StateMachine: change to Attack during the exit of Idle is ignored"}));
}

TEST_F(StateMachineTest, DisabledInactiveOrDestroyedOwnersAreSkipped) {
  // The argument goes to Walker's constructor as its tag.
  auto* other = SceneObject::Create("other")->AddComponent<Walker>("other:");
  walker->fsm.ChangeState(Mood::Walk);
  other->fsm.ChangeState(Mood::Idle);
  Time::SetTimeScale(0);
  Step();
  Calls();

  // Disabling the component silences its state handlers along with its own updates.
  walker->SetEnabled(false);
  Step();
  EXPECT_EQ(Calls(), (Calls_{"other:Update", "other:Idle_Update", "other:LateUpdate"}));
  walker->SetEnabled(true);
  other->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(Calls(), (Calls_{"Update", "Walk_Update", "LateUpdate"}));

  Destroy(&walker->gameObject());
  // The other walker keeps its state while inactive; the last check finds it still running Idle's
  // update.
  other->gameObject().SetActive(true);
  Step();  // the walker still runs this frame; it goes at its end
  Calls();
  Step(2);
  EXPECT_EQ(Calls(), (Calls_{"other:Update", "other:Idle_Update", "other:LateUpdate", "other:Update",
                             "other:Idle_Update", "other:LateUpdate"}));
}

}  // namespace
}  // namespace Tavrin::Engine
