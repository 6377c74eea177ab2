/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one timeline and plays it: timing,
 * loops, delays, completion, killing and refused changes. Tweens move, scale or rotate a target
 * object, so its transform shows how far the timeline has come. Mark records callbacks with the
 * frame they fired in. Frames last a sixtieth of a second, so 0.25 seconds is frame 15 and
 * expected marks follow from the timeline. A sequence is built first and locked once a step has
 * started it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

class SequenceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("target");
  }
  Transform& transform() { return object->transform(); }
  float y() { return transform().localPosition().y; }
  // Linear easing keeps the expected values simple: half the time means half the distance.
  Tween LinearY(float to, float duration) {
    return Tweens::MoveLocalY(transform(), to, duration).SetEase(Ease::Linear);
  }
  // Records a callback with the frame it fired in.
  std::function<void()> Mark(std::string name) {
    // The name is copied and the frame number is read when the callback fires, not when it is
    // made.
    return [this, name] { marks.push_back(name + "@" + std::to_string(Time::frameCount())); };
  }

  SceneObject* object = nullptr;
  std::vector<std::string> marks;
  int completions = 0;
};

// The second tween takes its start value when its turn comes. Had it done so when created, at y 2,
// it would stay at 2 instead of passing 1.75 on its way up from 1.5.
TEST_F(SequenceTest, AppendedTweensPlayInTurnEachFromWhereThePreviousEnded) {
  transform().SetLocalPosition({0, 2, 0});
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1.5f, 0.5f)).Append(LinearY(2, 0.5f));
  s.OnComplete([this] { ++completions; });
  StepSeconds(0.25);
  EXPECT_NEAR(y(), 1.75f, 1e-4f);
  StepSeconds(0.25);
  EXPECT_NEAR(y(), 1.5f, 1e-4f);
  StepSeconds(0.25);
  EXPECT_NEAR(y(), 1.75f, 1e-4f);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.25);
  EXPECT_EQ(y(), 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireWhenThePlayheadPassesThemAndSeeTheTweensBeforeThem) {
  float yAtIn = -1;
  // Timeline: rise from 0 to 0.5, callback, pause until 1.5, fall until 2, callback. The inserted
  // callbacks sit at 0.25 whatever is appended, and two at the same time fire in the order they
  // were added.
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 0.5f))
      .AppendCallback([&] {
        yAtIn = y();
        Mark("in")();
      })
      .AppendInterval(1)
      .Append(LinearY(-1, 0.5f))
      .AppendCallback(Mark("out"))
      .InsertCallback(0.25f, Mark("quarter"))
      .InsertCallback(0.25f, Mark("quarter again"));
  s.OnComplete(Mark("complete"));
  StepSeconds(1.25);
  EXPECT_EQ(y(), 1) << "the interval holds the first tween's end";
  StepSeconds(0.75);
  // Exactly 1, because the tween ending at the callback's time is finished before the callback
  // runs.
  EXPECT_EQ(yAtIn, 1);
  EXPECT_EQ(y(), -1);
  EXPECT_EQ(marks, (std::vector<std::string>{"quarter@15", "quarter again@15", "in@30", "out@120", "complete@120"}));
}

TEST_F(SequenceTest, JoinStartsWithTheLastTweenInsertStartsAtItsTime) {
  // Scale runs from 0 to 1, the joined move from 0 to 0.5, and the inserted rotation from 1.5 to
  // 2, leaving a gap in which nothing moves.
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Scale(transform(), 3, 1).SetEase(Ease::Linear))
      .AppendCallback(Mark("scaled"))  // callbacks and intervals do not move the join point
      .Join(LinearY(1, 0.5f))
      .Insert(1.5f, Tweens::LocalRotate(transform(), {0, 0, 180}, 0.5f).SetEase(Ease::Linear));
  s.OnComplete([this] { ++completions; });
  StepSeconds(0.5);
  EXPECT_EQ(y(), 1);
  EXPECT_NEAR(transform().localScale().x, 2, 1e-4f);
  StepSeconds(0.75);
  EXPECT_EQ(transform().localScale().x, 3);
  // Not reached yet: the rotation takes its start value when its turn comes.
  transform().SetLocalEulerAngles({0, 0, 90});
  StepSeconds(0.5);
  // At 1.75 seconds the turn is half done, and it began from the 90 set by hand: 90 + 90 / 2 =
  // 135.
  EXPECT_NEAR(transform().localEulerAngles().z, 135, 1e-3f);
  EXPECT_EQ(completions, 0);
  StepSeconds(0.25);
  EXPECT_EQ(transform().localEulerAngles().z, 180);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, NestedTweensKeepTheirOwnCallbacksAndLeaveTheirPropertyOnceDone) {
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 0.5f).OnStart(Mark("y start")).OnComplete(Mark("y end")))
      .Append(Tweens::Scale(transform(), 2, 0.5f).SetDelay(0.25f).OnStart(Mark("scale start")));
  StepSeconds(0.75);
  transform().SetLocalPosition({0, 7, 0});  // the finished tween must not take it back
  StepSeconds(0.5);
  EXPECT_EQ(y(), 7);
  EXPECT_EQ(transform().localScale().x, 2);
  EXPECT_EQ(marks, (std::vector<std::string>{"y start@1", "y end@30", "scale start@45"}));
}

TEST_F(SequenceTest, ASequenceEaseBendsItsWholeTimeline) {
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 0.5f)).Append(LinearY(2, 0.5f)).SetEase(Ease::InQuad);
  StepSeconds(0.5);
  // InQuad squares the progress: half of the one second gives 0.5 * 0.5 = 0.25, which is halfway
  // through the first tween. Without the ease y would be 1 here.
  EXPECT_NEAR(y(), 0.5f, 1e-4f);  // the timeline is a quarter through
  StepSeconds(0.5);
  EXPECT_EQ(y(), 2);
}

TEST_F(SequenceTest, RestartLoopsReplayTheWholeTimelineFromItsStart) {
  int sets = 0, passes = 0;
  Sequence s = Tweens::NewSequence();
  // It takes no time, but still completes once in each loop.
  s.Append(Tweens::LocalRotate(transform(), {0, 0, 45}, 0).OnComplete([&] { ++sets; }))  // an instant set
      .Append(LinearY(1, 1))
      .AppendCallback([&] { ++passes; })
      .Append(Tweens::Scale(transform(), 3, 0.5f).SetEase(Ease::Linear));
  // One pass lasts 1.5 seconds, so the checks fall at 0.75 in the first loop, 2.25 in the second
  // and 4.5 at the very end.
  s.SetLoops(3).OnComplete([this] { ++completions; });
  StepSeconds(0.75);
  EXPECT_NEAR(y(), 0.75f, 1e-4f);
  EXPECT_EQ(transform().localScale().x, 1);
  StepSeconds(1.5);  // as far into the second loop
  EXPECT_NEAR(y(), 0.75f, 1e-4f);
  EXPECT_EQ(transform().localScale().x, 1) << "a tween not reached yet shows its start value again";
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(passes, 1);
  StepSeconds(2.25);
  EXPECT_EQ(sets, 3);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(y(), 1);
  EXPECT_EQ(transform().localScale().x, 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsCallbacksIncluded) {
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 1))
      .AppendCallback(Mark("end"))
      .InsertCallback(0, Mark("start"))
      .InsertCallback(0.5f, Mark("half"))
      .InsertCallback(0.5f, Mark("half again"));
  // Runs one second forward and one back. On the way back callbacks at the same time fire in
  // reverse order, and the one at the turning point fires once, not twice.
  s.SetLoops(2, LoopType::Yoyo).OnComplete(Mark("complete"));
  StepSeconds(1.5);
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
  StepSeconds(0.5);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(marks, (std::vector<std::string>{"start@1", "half@30", "half again@30", "end@60", "half again@90",
                                             "half@90", "start@120", "complete@120"}));
}

TEST_F(SequenceTest, DelayAndRealTimeApplyToTheWholeSequence) {
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 1)).AppendCallback(Mark("end"));
  // The delay takes 30 frames, and OnStart waits for it too. SetUpdate(true) switches to real
  // time, so the zero time scale does not hold the sequence up.
  s.SetDelay(0.5f).SetUpdate(true).OnStart(Mark("start"));
  Time::SetTimeScale(0);
  StepSeconds(1.5);
  EXPECT_EQ(y(), 1);
  EXPECT_EQ(marks, (std::vector<std::string>{"start@30", "end@90"}));
}

TEST_F(SequenceTest, CompletingATargetCompletesItsSequenceCallbacksInOrder) {
  SceneObject* other = SceneObject::Create("other");
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 1))
      .AppendCallback(Mark("middle"))
      .Append(Tweens::Scale(other->transform(), 2, 1))
      .AppendCallback(Mark("end"));
  s.OnComplete(Mark("complete"));
  StepSeconds(0.5);
  // The target's tween has not begun yet, but naming it finishes the entire sequence. What is left
  // runs within this call, in timeline order, so all marks carry frame 30.
  EXPECT_EQ(Tweens::Complete(&other->transform()), 1);
  EXPECT_EQ(y(), 1);
  EXPECT_EQ(other->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(marks, (std::vector<std::string>{"middle@30", "end@30", "complete@30"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingATargetOrANestedTweenStopsTheWholeSequenceUncompleted) {
  SceneObject* other = SceneObject::Create("other");
  Sequence a = Tweens::NewSequence();
  a.Append(LinearY(1, 1)).AppendCallback(Mark("a end")).OnComplete(Mark("a complete"));
  Tween nested = Tweens::Scale(other->transform(), 2, 1);
  Sequence b = Tweens::NewSequence();
  b.Append(nested).AppendCallback(Mark("b end")).OnComplete(Mark("b complete"));
  StepSeconds(0.5);
  // One sequence is stopped through its target and the other through a nested tween's handle.
  // Either way the values stay where they were and no callback fires.
  EXPECT_EQ(Tweens::Kill(&transform()), 1);
  nested.Kill();
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  StepSeconds(1);
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
  EXPECT_TRUE(marks.empty());
}

TEST_F(SequenceTest, DestroyedTargetEndsItsSequenceWithoutCallbacks) {
  SceneObject* other = SceneObject::Create("other");
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 0.5f)).Append(Tweens::Scale(other->transform(), 2, 0.5f)).AppendCallback(Mark("end"));
  s.OnComplete(Mark("complete"));
  StepSeconds(0.25);
  // The tween on this object has not started yet, but losing its target still ends the sequence,
  // leaving y partway.
  Destroy(other);
  StepSeconds(1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(marks.empty());
  EXPECT_LT(y(), 1) << "the sequence stopped in the frame its target went";
}

TEST_F(SequenceTest, CompleteCalledFromItsOwnCallbackFinishesOnceAfterThatCallback) {
  Sequence s = Tweens::NewSequence();
  s.Append(LinearY(1, 1))
      .InsertCallback(0.5f,
                      [&] {
                        Mark("half")();
                        // Completing takes effect only after the running callback returns, so
                        // "after complete" is recorded before "end", all in the same frame.
                        s.Complete();
                        Mark("after complete")();
                      })
      .AppendCallback(Mark("end"));
  s.OnComplete(Mark("complete"));
  StepSeconds(1);
  EXPECT_EQ(y(), 1);
  EXPECT_EQ(marks, (std::vector<std::string>{"half@30", "after complete@30", "end@30", "complete@30"}));
}

TEST_F(SequenceTest, OnlyCallbacksFireOnceAndComplete) {
  Sequence s = Tweens::NewSequence();
  // The timeline has no length, so endless looping would never move on; the sequence plays once
  // and completes instead.
  s.AppendCallback(Mark("one")).AppendCallback(Mark("two")).SetLoops(-1);
  s.OnComplete(Mark("complete"));
  Step(3);
  EXPECT_EQ(marks, (std::vector<std::string>{"one@1", "two@1", "complete@1"}));
}

TEST_F(SequenceTest, SlotsFreedByASequenceEndingInItsFirstFrameAreReusedSafely) {
  // A sequence over at once frees itself and its tween mid-pass; tweens started
  // later in that pass take the slots and must still run once per frame.
  Tweens::NewSequence().Append(Tweens::Scale(transform(), 2, 0));
  std::vector<SceneObject*> movers;
  for (int i = 0; i < 4; ++i) movers.push_back(SceneObject::Create("mover"));
  Tweens::Scale(transform(), 3, 0).OnComplete([&] {
    for (SceneObject* m : movers) Tweens::MoveLocalY(m->transform(), 1, 1).SetEase(Ease::Linear);
  });
  StepSeconds(0.5);
  // A tween run twice a frame would already be at 1. The tolerance of 0.02 allows for starting one
  // frame, about 0.017, early or late.
  for (SceneObject* m : movers) EXPECT_NEAR(m->transform().localPosition().y, 0.5f, 0.02f);
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndOnlyBeforeTheSequenceStarts) {
  LogCapture log(LogLevel::Warning);
  Tween running = LinearY(1, 1);
  // This step starts the tween, so it no longer counts as fresh.
  Step();
  Sequence s = Tweens::NewSequence();
  s.Append(running);
  Tween fresh = Tweens::Scale(transform(), 2, 1);
  // The first Append uses up the tween's freshness; the second is refused.
  s.Append(fresh).Append(fresh);
  s.Append(Tweens::NewSequence());
  Tween finished = Tweens::Scale(transform(), 2, 0);
  // Ends the instant tween and also starts the sequence, which is why both the Append and the
  // interval after it are refused.
  Step();
  Tweens::NewSequence().Append(finished);
  s.AppendInterval(1);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "Tween: only a fresh tween can be added to a sequence",
                             "Tween: only a fresh tween can be added to a sequence",
                             "Tween: sequences cannot be nested",
                             "Tween: cannot add a finished or killed tween to a sequence",
                             "Tween: a sequence cannot change once it has started",
                         }));
  EXPECT_TRUE(running.IsActive()) << "a refused tween carries on by itself";
}

}  // namespace
}  // namespace Tavrin::Engine
