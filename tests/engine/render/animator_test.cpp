/*
 * Plays small hand-built clips on an Animator in frames of chosen length and checks which events
 * fire, in what order, and where the state time ends up. Each test calls Make for an object that
 * carries a recording component and an Animator; after that Step moves time, while Play or
 * SetTrigger changes state. Results are read from the probe's calls, the getters for layer 0,
 * captured log texts or the sprite on show. Event and frame times are sums of powers of two, so
 * exact float comparisons hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

// Frame times that add up exactly in binary, so passes land where the test says.
constexpr float kEighth = 0.125f;

// Answers animation events by recording them with the clip time they came at.
class EventProbe : public Component {
 public:
  // Returning false leaves the event unanswered, which ends in the "has no receiver" warning. The
  // name is stored before the side effects, so Vanish and Leave appear in calls even when they cut
  // the pass short.
  bool ReceiveMessage(std::string_view method) override {
    if (method == "Unknown") return false;
    calls.emplace_back(method);
    if (method == "Vanish" && vanish) gameObject().SetActive(false);
    if (method == "Leave" && animator) animator->Play("Idle");
    return true;
  }
  int Count(std::string_view method) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::string(method)));
  }
  std::vector<std::string> calls;
  Animator* animator = nullptr;
  // Cleared when a test replays Vanish and needs the object to stay active for the events after
  // it.
  bool vanish = true;
};

// Events keep the order given here, so a test can hand the Animator an unsorted list.
AnimationClip Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  c.events = std::move(events);
  return c;
}

// The name doubles as the clip name, so State("Walk") plays Clip("Walk"). A state without a clip
// has to be written out in braces instead.
AnimatorState State(std::string name, std::string next = {}, float speed = 1) {
  return {name, name, speed, std::move(next)};
}

class AnimatorTest : public Testing::EngineTest {
 protected:
  // Puts the states on a single layer, index 0, and the first one listed is where play begins.
  // object and probe refer to the latest call.
  Animator* Make(std::vector<AnimatorState> states, std::vector<AnimationClip> clips,
                 std::vector<AnimatorTransition> transitions = {}) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({"Base Layer", std::move(states), std::move(transitions)});
    controller->animationClips = std::move(clips);
    object = SceneObject::Create("hero");
    probe = object->AddComponent<EventProbe>();
    Animator* a = object->AddComponent<Animator>();
    a->SetController(controller);
    probe->animator = a;
    return a;
  }
  SceneObject* object = nullptr;
  EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, LoopingEventsFireOncePerPassAtStartMiddleAndEnd) {
  Make({State("Walk")}, {Clip("Walk", 1, true, {{0, "Start"}, {0.5f, "Middle"}, {1, "End"}})});
  struct Expect {
    int frames;  // cumulative eighths of a second
    int start, middle, end;
  } table[] = {
      {1, 1, 0, 0},   // the first pass starts
      {3, 1, 0, 0},   // 0.375
      {4, 1, 1, 0},   // 0.5 exactly: included
      {7, 1, 1, 0},
      {8, 2, 1, 1},   // 1.0: the end of one pass and the start of the next
      {12, 2, 2, 1},
      {24, 4, 3, 3},  // 3.0
  };
  int stepped = 0;
  for (const Expect& e : table) {
    // The table holds totals, so only the difference is stepped: going from 4 to 7 takes 3 frames.
    // By 24 eighths Start has fired at 0, 1, 2 and 3 seconds, hence 4 against 3 for the others.
    Step(e.frames - stepped, kEighth);
    stepped = e.frames;
    EXPECT_EQ(probe->Count("Start"), e.start) << "after " << e.frames << " eighths";
    EXPECT_EQ(probe->Count("Middle"), e.middle) << "after " << e.frames << " eighths";
    EXPECT_EQ(probe->Count("End"), e.end) << "after " << e.frames << " eighths";
  }
}

TEST_F(AnimatorTest, AFrameThatJumpsOverEventsFiresEachInTimeOrder) {
  // Authored out of order on purpose; two at one time fire as listed.
  Make({State("Attack")},
       {Clip("Attack", 1, false, {{0.25f, "Second"}, {0.125f, "First"}, {0.75f, "Third"}, {0.25f, "AlsoSecond"}})});
  Step(1, 0.3125f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"First", "Second", "AlsoSecond"}));
  Step(1, 0.3125f);  // 0.625: nothing due
  Step(1, 0.3125f);  // 0.9375
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"First", "Second", "AlsoSecond", "Third"}));
}

TEST_F(AnimatorTest, AShortLoopWrappingSeveralTimesInOneFrameFiresEveryPass) {
  Animator* a = Make({State("Spin")}, {Clip("Spin", kEighth, true, {{0.0625f, "Tick"}})});
  Step(1, 0.3125f);  // passes at 0.0625, 0.1875 and exactly 0.3125
  EXPECT_EQ(probe->Count("Tick"), 3);
  // 0.3125 / 0.125 = 2.5: normalized time keeps counting finished loops instead of wrapping to
  // 0.5.
  EXPECT_EQ(a->GetCurrentNormalizedTime(0), 2.5f);
  // Ends at 0.34375, short of the next Tick at 0.4375.
  Step(1, 0.03125f);  // the event just passed does not fire again
  EXPECT_EQ(probe->Count("Tick"), 3);
}

TEST_F(AnimatorTest, OneShotClipFiresItsEndOnceAndHolds) {
  Animator* a = Make({State("Die")}, {Clip("Die", 0.5f, false, {{0.5f, "Gone"}})});
  // Three eighths reach 0.375, still before the end; the fourth lands on 0.5 exactly.
  Step(3, kEighth);
  EXPECT_EQ(probe->Count("Gone"), 0);
  Step(1, kEighth);
  EXPECT_EQ(probe->Count("Gone"), 1);
  // The time stays clamped to the clip length through these frames instead of growing to 1.75, so
  // the end event isn't reached again.
  Step(10, kEighth);
  EXPECT_EQ(probe->Count("Gone"), 1);
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.5f);
  EXPECT_EQ(a->GetCurrentNormalizedTime(0), 1.0f);
  a->Play("Die");  // a new pass
  Step(4, kEighth);
  EXPECT_EQ(probe->Count("Gone"), 2);
}

TEST_F(AnimatorTest, TimePastAClipsEndCarriesIntoTheNextState) {
  Animator* a = Make({State("Attack", "Idle"), State("Idle")},
                     {Clip("Attack", 0.25f, false, {{0.25f, "Hit"}}), Clip("Idle", 1, true, {{0.0625f, "Breathe"}})});
  // Attack uses 0.25 of the frame and the remaining 0.0625 goes to Idle, just enough to fire
  // Breathe within the same Step.
  Step(1, 0.3125f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Hit", "Breathe"}));
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.0625f);
}

TEST_F(AnimatorTest, AnEventThatDeactivatesTheObjectEndsThePassAndAReturnStartsOver) {
  Animator* a = Make({State("Idle"), State("Explode")},
                     {Clip("Idle", 1, true), Clip("Explode", 1, false, {{0.125f, "Vanish"}, {0.25f, "After"}})},
                     {{"boom", "", "Explode"}});
  // The transition's empty source matches whichever state is current, so this leaves Idle for
  // Explode.
  a->SetTrigger("boom");
  // The frame would have run to 0.3125, past After at 0.25, but the rest is given up once Vanish
  // deactivates the object.
  Step(1, 0.3125f);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Vanish"});
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.125f) << "stopped at the event";

  a->SetTrigger("boom");  // set while inactive: dropped on the way back
  // Must be cleared before Explode plays again, or the object would go inactive at 0.125 and After
  // would stay unreached.
  probe->vanish = false;
  object->SetActive(true);  // back from the pool
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.0f);
  // A trigger that had survived the inactive spell would move Idle to Explode by this frame.
  Step(1, 0.3125f);
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  a->Play("Explode");
  Step(1, 0.3125f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Vanish", "Vanish", "After"}));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateDropsTheRestOfTheOldClip) {
  Animator* a = Make({State("Walk"), State("Idle")},
                     {Clip("Walk", 1, true, {{0.125f, "Leave"}, {0.25f, "Never"}}), Clip("Idle", 1, true)});
  // Leave calls Play from inside the event at 0.125. Never, at 0.25, falls in the same frame and
  // is dropped along with the old clip.
  Step(1, 0.3125f);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Leave"});
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, AnUnansweredEventIsLoggedOnce) {
  LogCapture log(LogLevel::Warning);
  Make({State("Walk")}, {Clip("Walk", kEighth, true, {{0.0625f, "Unknown"}})});
  // Eight frames of one clip length each make eight passes, so the event goes unanswered eight
  // times for one log entry.
  Step(8, kEighth);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"AnimationEvent 'Unknown' on clip 'Walk' of 'hero' has no receiver"});
}

TEST_F(AnimatorTest, ClipLengthsAndStatesByName) {
  Animator* a = Make({State("Idle"), State("Walk"), {"Pose", "", 1, ""}},
                     {Clip("Idle", 2, true), Clip("Walk", 0.75f, true)});
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle") << "the first state is the default";
  EXPECT_EQ(a->GetCurrentClipLength(0), 2.0f);
  a->Play("Walk");
  EXPECT_TRUE(a->IsInState(0, "Walk"));
  EXPECT_EQ(a->GetCurrentClipLength(0), 0.75f);
  a->Play("Pose");
  EXPECT_EQ(a->GetCurrentClipLength(0), 0.0f) << "no clip";
  EXPECT_TRUE(a->HasState(0, "Walk"));
  EXPECT_FALSE(a->HasState(0, "Fly"));
  // A layer index out of range is answered with false here and with an empty name below, not with
  // an error.
  EXPECT_FALSE(a->HasState(1, "Walk"));
  EXPECT_EQ(a->GetCurrentStateName(3), "");

  // Capturing starts here, so the list holds just what the failed Play logs. That Play leaves the
  // current state alone.
  LogCapture log(LogLevel::Warning);
  a->Play("Fly");
  EXPECT_EQ(a->GetCurrentStateName(0), "Pose");
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"Animator on 'hero': no state 'Fly' to play"});
}

TEST_F(AnimatorTest, TriggersWaitForATransitionFromTheCurrentState) {
  Animator* a = Make({State("Idle"), State("Out"), State("In")},
                     {Clip("Idle", 1, true), Clip("Out", 1, false), Clip("In", 1, false)},
                     {{"fade_out", "Idle", "Out"}, {"fade_in", "Out", "In"}, {"reset", "", "Idle"}});
  a->SetTrigger("fade_in");  // no transition from Idle: waits
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
  a->SetTrigger("fade_out");
  EXPECT_EQ(a->GetCurrentStateName(0), "Out") << "taken at once";
  // The waiting fade_in was not taken in the same call that entered Out; it needs this frame.
  Step();
  EXPECT_EQ(a->GetCurrentStateName(0), "In") << "the waiting trigger is taken once its state is reached";
  a->Play("Idle");
  // Were fade_out still set, this frame would leave Idle again.
  Step();
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle") << "a trigger is used up by its transition";

  a->SetTrigger("fade_in");
  a->ResetTrigger("fade_in");
  // Out is the state fade_in leaves from, so staying there after a frame shows that the reset
  // removed the trigger.
  a->Play("Out");
  Step();
  EXPECT_EQ(a->GetCurrentStateName(0), "Out");
  a->SetTrigger("reset");  // from any state
  EXPECT_EQ(a->GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, SpeedsMultiplyAndTheUpdateModePicksTheClock) {
  Animator* a = Make({State("Walk", "", 0.5f)}, {Clip("Walk", 10, true)});
  a->speed = 4;
  // 0.125 s x 4 for the animator x 0.5 for the state = 0.25.
  Step(1, kEighth);
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.25f);

  Time::SetTimeScale(0);
  Step(1, kEighth);
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.25f) << "game time stands still";
  a->updateMode = AnimatorUpdateMode::UnscaledTime;
  Step(1, kEighth);
  EXPECT_EQ(a->GetCurrentStateTime(0), 0.5f);
  // A failed EXPECT does not end the test, so the scale is put back either way.
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, SpriteFramesAreShownInTurn) {
  auto frame = [](std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    return s;
  };
  AnimationClip walk = Clip("Walk", 1, true);
  walk.frames = {frame("w0"), frame("w1"), frame("w2"), frame("w3")};
  AnimationClip idle = Clip("Idle", 1, true);
  idle.frames = {frame("i0")};
  Animator* a = Make({State("Walk"), State("Idle")}, {walk, idle});
  // Added after the controller was set and without SetSpriteTarget, yet the Animator draws into
  // it.
  SpriteRenderer* body = object->AddComponent<SpriteRenderer>();
  auto shown = [&] { return body->sprite() ? body->sprite()->name : std::string("none"); };

  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    Step(1, kEighth);
    seen.push_back(shown());
  }
  // Four frames over one second last 0.25 each: 0.125 shows w0, 0.25 already w1, and 1.0 wraps
  // back to w0.
  EXPECT_EQ(seen, (std::vector<std::string>{"w0", "w1", "w1", "w2", "w2", "w3", "w3", "w0", "w0", "w1"}));
  a->Play("Idle");
  EXPECT_EQ(shown(), "i0") << "a new state shows its first frame at once";

  SpriteRenderer* other = SceneObject::Create("other")->AddComponent<SpriteRenderer>();
  // From here on body is left with the last sprite it was given.
  a->SetSpriteTarget(other);
  a->Play("Walk");
  EXPECT_EQ(other->sprite()->name, "w0");
  EXPECT_EQ(shown(), "i0");
}

}  // namespace
}  // namespace Tavrin::Engine
