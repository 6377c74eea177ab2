/*
 * Checks tweens by stepping whole frames and reading the target back. A test starts tweens on a
 * scene object, advances time with Step or StepSeconds, then compares the target's values, the
 * handle's IsActive and counters raised by callbacks. Sixty steps make one second, so several
 * tests stop after frame 59, where a one second tween must still be running, and take one more
 * step to see how it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

// Stand-ins for UI types: any getter/setter pair of these names plugs in.
struct StandInRect : Component {
  Vec2 anchoredPosition() const { return m_position; }
  void SetAnchoredPosition(Vec2 p) { m_position = p; }
  Vec2 m_position{};
};
struct StandInImage : Component {
  float fillAmount() const { return m_fill; }
  void SetFillAmount(float f) { m_fill = f; }
  float m_fill = 1;
};
struct StandInGroup : Component {
  float alpha() const { return m_alpha; }
  void SetAlpha(float a) { m_alpha = a; }
  float m_alpha = 1;
};

// googletest builds a new fixture for each test, so completions starts at zero and the object is
// fresh. A test that runs several cases in one body has to reset both itself.
class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("target");
  }
  Transform& transform() { return object->transform(); }
  float y() { return transform().localPosition().y; }

  // Not owned here. transform() and y() dereference it unchecked, so they must not be called after
  // the step that removes a destroyed object.
  SceneObject* object = nullptr;
  int completions = 0;
};

TEST_F(TweenTest, EasesWithOutQuadAndLandsExactlyOnTheEndAfterItsDuration) {
  transform().SetLocalPosition({0.7f, 1920, 0});
  const Vec3 end{0.1f, 0.1f, 2};  // a + (b - a) * 1 misses both by rounding
  Tween t = Tweens::MoveLocal(transform(), end, 1).OnComplete([this] { ++completions; });
  StepSeconds(0.5);
  // OutQuad covers three quarters of the way by half time.
  EXPECT_NEAR(transform().localPosition().x, 0.7f - 0.6f * 0.75f, 1e-4f);
  // Thirty steps are done, so these 29 make 59 of 60, one frame before the end.
  Step(29);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(transform().localPosition(), end);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  Step(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroRealTimeTweensDoNot) {
  SceneObject* other = SceneObject::Create("real");
  Tweens::MoveLocalY(transform(), 1, 0.5f).SetEase(Ease::Linear);
  Tweens::MoveLocalY(other->transform(), 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([this] {
    ++completions;
  });
  Time::SetTimeScale(0);
  StepSeconds(0.5);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(other->transform().localPosition().y, 1);
  EXPECT_EQ(completions, 1);
  Time::SetTimeScale(1.5f);
  // Ten frames are 1/6 s, times 1.5 gives 0.25 s, half of the duration. The earlier frames at
  // scale zero must have added nothing to that.
  Step(10);  // a quarter of a second of game time
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayLeavesTheTargetAloneAndTakesTheStartValueWhenItEnds) {
  long long startedAt = -1;
  Tweens::MoveLocalY(transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
    startedAt = Time::frameCount();
  });
  StepSeconds(0.25);
  transform().SetLocalPosition({0, 5, 0});  // moved by someone else during the delay
  Step(14);
  EXPECT_EQ(y(), 5);
  EXPECT_EQ(startedAt, -1);
  Step();
  EXPECT_EQ(startedAt, 30);
  // The start value was read as 5 when the delay ended, so half way is 5 + (10 - 5) * 0.5 = 7.5. A
  // start read at creation, when y was 0, would give 5.
  StepSeconds(0.5);
  EXPECT_NEAR(y(), 7.5f, 1e-4f);
  StepSeconds(0.5);
  EXPECT_EQ(y(), 10);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndOnTheirLastLoop) {
  // A loop lasts one second, so the whole part of probeAt counts finished loops. Two yoyo loops
  // probed at 1.25 are a quarter into the backward loop, 1 - 0.25 = 0.75, and end at 0.
  struct Case {
    int loops;
    LoopType type;
    double probeAt;
    float probeValue;
    float endValue;
  };
  const Case cases[] = {
      {3, LoopType::Restart, 1.5, 0.5f, 1}, {3, LoopType::Restart, 2.25, 0.25f, 1}, {2, LoopType::Yoyo, 1.25, 0.75f, 0},
      {3, LoopType::Yoyo, 2.5, 0.5f, 1},    {1, LoopType::Yoyo, 0.5, 0.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
    transform().SetLocalPosition({});
    completions = 0;
    Tween t = Tweens::MoveLocalY(transform(), 1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([this] {
      ++completions;
    });
    StepSeconds(c.probeAt);
    EXPECT_NEAR(y(), c.probeValue, 1e-4f);
    // Stops one frame before the last loop ends. Three loops probed at 1.5 leave 90 frames, of
    // which 89 run here and the last one below.
    StepSeconds(c.loops - c.probeAt - 1.0 / 60);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(y(), c.endValue);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, ForeverLoopingTweenCompletesAtTheEndOfItsCurrentLoop) {
  Tween t = Tweens::MoveLocalY(transform(), 1, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([this] {
    ++completions;
  });
  StepSeconds(11.25);  // the twelfth loop plays backwards
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(y(), 0.75f, 1e-3f);
  // An endless tween has no last loop, so Complete goes to the end of the current one. The twelfth
  // runs from 1 to 0, which is why y lands on 0 and not on 1.
  t.Complete();
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillStopsInPlaceCompleteJumpsToTheEndOnlyForThatTarget) {
  SceneObject* b = SceneObject::Create("b");
  SceneObject* c = SceneObject::Create("c");
  int bDone = 0, cDone = 0;
  Tweens::MoveLocalY(transform(), 1, 1).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
  Tweens::MoveLocalY(b->transform(), 1, 1).OnComplete([&] { ++bDone; });
  Tweens::Scale(b->transform(), 3, 1).OnComplete([&] { ++bDone; });
  Tween cTween = Tweens::MoveLocalY(c->transform(), 1, 1).OnComplete([&] { ++cDone; });
  StepSeconds(0.5);

  // Kill and Complete return how many tweens they matched: the one move here, and both the move
  // and the scale on b.
  EXPECT_EQ(Tweens::Kill(&transform()), 1);
  EXPECT_EQ(Tweens::Complete(&b->transform()), 2);
  EXPECT_EQ(Tweens::Kill<Transform>(nullptr), 0);
  StepSeconds(1);
  EXPECT_NEAR(y(), 0.5f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(b->transform().localPosition().y, 1);
  EXPECT_EQ(b->transform().localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(bDone, 2);
  EXPECT_EQ(cDone, 1) << "the other target's tween ran its course";
  EXPECT_FALSE(cTween.IsActive());
}

TEST_F(TweenTest, AStaleHandleNeverReachesTheTweenThatReusedItsSlot) {
  Tween old = Tweens::MoveLocalY(transform(), 1, 1);
  old.Kill();
  Step();  // the slot goes back to the pool
  Tween fresh = Tweens::MoveLocalY(transform(), 2, 1).OnComplete([this] { ++completions; });
  // Calls through the old handle must be ignored. If the delay reached the new tween, y would
  // still be 0 after the second stepped below; a kill would leave completions at 0.
  old.Kill();
  old.SetDelay(10);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  StepSeconds(1);
  EXPECT_EQ(y(), 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOfATargetDestroyedThisFrameDieWithoutCompleting) {
  auto* sprite = SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
  int spriteDone = 0;
  Tween move = Tweens::MoveLocalY(transform(), 1, 1).OnComplete([this] { ++completions; });
  Tween fade = Tweens::Fade(*sprite, 0, 1).OnComplete([&] { ++spriteDone; });
  Step(59);
  // Both would end in the next frame; their targets go at its end.
  Destroy(object);
  // This removes just the component, while the line above takes a whole object. Either one must
  // end the tween.
  Destroy(sprite);
  Step();
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(spriteDone, 0);
}

TEST_F(TweenTest, ATargetUnderADestroyedParentDiesToo) {
  SceneObject* child = SceneObject::Create("child", &transform());
  Tween t = Tweens::Scale(child->transform(), 2, 1).OnComplete([this] { ++completions; });
  Step(59);
  // The tween targets the child's transform, so the loss has to be noticed through the hierarchy
  // and not on the target alone.
  Destroy(object);
  Step();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillAllStopsEveryTweenAndSequenceWithoutCompletingAny) {
  SceneObject* b = SceneObject::Create("b");
  Tween t1 = Tweens::MoveLocalY(transform(), 1, 1).OnComplete([this] { ++completions; });
  Tween t2 = Tweens::Scale(b->transform(), 2, 1).SetDelay(0.5f).OnComplete([this] { ++completions; });
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::LocalRotate(b->transform(), {0, 0, 90}, 1)).AppendCallback([this] { ++completions; });
  StepSeconds(0.25);
  float yNow = y();
  // Two free tweens and one sequence make 3. The rotation inside the sequence is not counted by
  // itself.
  EXPECT_EQ(Tweens::KillAll(), 3);
  StepSeconds(2);
  EXPECT_FALSE(t1.IsActive());
  EXPECT_FALSE(t2.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(y(), yNow);
  EXPECT_EQ(b->transform().localScale(), Vec3::One());
}

TEST_F(TweenTest, AnyGetterSetterPairPlugsIn) {
  auto* rect = object->AddComponent<StandInRect>();
  auto* image = object->AddComponent<StandInImage>();
  auto* group = object->AddComponent<StandInGroup>();
  auto* sprite = object->AddComponent<SpriteRenderer>();
  auto* text = object->AddComponent<Text>();
  text->SetColor(Color::Red());
  // A dialog sliding up into place while the game is paused.
  rect->SetAnchoredPosition({0, 1920});
  Time::SetTimeScale(0);
  Tweens::AnchorMove(*rect, {0, 0}, 0.3f).SetUpdate(true);
  Tweens::Fill(*image, 0.75f, 0.3f).SetUpdate(true);
  Tweens::Fade(*group, 0, 0.3f).SetUpdate(true);
  Tweens::Fade(*sprite, 0.25f, 0.3f).SetUpdate(true);
  Tweens::Fade(*text, 0.5f, 0.3f).SetUpdate(true);
  // Runs beside the alpha fade on the same sprite, so the setter writes r alone. Storing the whole
  // colour would overwrite the alpha that Fade is changing.
  Tweens::To<SpriteRenderer, Color>(
      *sprite, [](const SpriteRenderer& s) { return s.color; }, [](SpriteRenderer& s, Color c) { s.color.r = c.r; },
      Color::Black(), 0.3f)
      .SetUpdate(true);
  StepSeconds(0.15);
  EXPECT_GT(rect->anchoredPosition().y, 0);
  EXPECT_LT(rect->anchoredPosition().y, 1920);
  StepSeconds(0.15);
  EXPECT_EQ(rect->anchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(image->fillAmount(), 0.75f);
  EXPECT_EQ(group->alpha(), 0);
  EXPECT_EQ(sprite->color, (Color{0, 1, 1, 0.25f}));
  EXPECT_EQ(text->color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(Tweens::Kill(rect), 0) << "finished tweens are gone";
}

TEST_F(TweenTest, WorldMoveAndLocalYShortcutsKeepToTheirOwnPart) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform().SetLocalPosition({2, 0, 0});
  transform().SetParent(&parent->transform(), false);
  // The parent sits at x 2, so world x 5 is local x 5 - 2 = 3.
  Tweens::Move(transform(), {5, 1, 0}, 1);
  StepSeconds(1);
  EXPECT_NEAR(transform().localPosition().x, 3, 1e-5f);
  EXPECT_NEAR(transform().position().x, 5, 1e-5f);

  // Local y and a tween of local x run side by side without undoing each other.
  Tweens::MoveLocalY(transform(), 4, 1);
  Tweens::To<Transform, float>(
      transform(), [](const Transform& t) { return t.localPosition().x; },
      [](Transform& t, float x) {
        // Reads y and z afresh at each write, so the x tween keeps the newest y instead of putting
        // back an old one.
        t.SetLocalPosition({x, t.localPosition().y, t.localPosition().z});
      },
      -1, 1);
  StepSeconds(1);
  EXPECT_EQ(transform().localPosition().y, 4);
  EXPECT_EQ(transform().localPosition().x, -1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensOfTheirOwnTarget) {
  // Chained pulses: each completion starts the next on the same transform.
  std::vector<float> ends;
  // A named std::function lets the completion callback start the next pulse. The callback copies
  // to, because that parameter is gone once pulse returns; ends and pulse can be references since
  // they outlive the stepping.
  std::function<void(float)> pulse = [&](float to) {
    Tweens::Scale(transform(), to, 0.25f).OnComplete([&, to] {
      ends.push_back(transform().localScale().x);
      if (ends.size() < 3) pulse(to == 2 ? 1 : 2);
    });
  };
  pulse(2);
  StepSeconds(1);
  EXPECT_EQ(ends, (std::vector<float>{2, 1, 2}));

  // A tween that kills its own target's tweens part-way stops there, uncompleted.
  Tween self = Tweens::MoveLocalY(transform(), 1, 1).SetEase(Ease::Linear);
  // A frame moves y by 1/60, so the kill comes less than 0.017 past 0.5, inside the tolerance of
  // 0.02.
  self.OnUpdate([this] {
        if (y() >= 0.5f) Tweens::Kill(&transform());
      })
      .OnComplete([this] { ++completions; });
  StepSeconds(1);
  EXPECT_FALSE(self.IsActive());
  EXPECT_NEAR(y(), 0.5f, 0.02f);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, WithoutAServiceTweensAreInertAndSaySo) {
  machines.reset();
  tweens.reset();
  LogCapture log(LogLevel::Warning);
  Tween t = Tweens::Scale(transform(), 2, 1);
  t.SetEase(Ease::Linear).Complete();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::KillAll(), 0);
  // Creation, the chained calls and KillAll together must leave a single warning.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Tween: no tween service is running"}));
  Step();
  EXPECT_EQ(transform().localScale(), Vec3::One());
}

}  // namespace
}  // namespace Tavrin::Engine
