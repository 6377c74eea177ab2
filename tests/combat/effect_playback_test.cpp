/*
 * Plays small effects built from sprite pieces, each with a track for its timing, movement, scale,
 * turn and tint, and checks what shows frame by frame. Activating the root starts a play from its
 * beginning, and the playback deactivates the root once the longest track is over. Many tests
 * record one play and demand that later ones repeat it exactly, whatever cut the previous play
 * short. The second fixture shares an EffectCrowd between copies, whose count of running plays
 * decides how many pieces a new play leaves out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "combat/effects/EffectPlayback.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::Vec3;

// A small effect of two pieces: a flash at once and a spark that shows late.
class EffectPlaybackTest : public Testing::EngineTest {
 protected:
  // The flash runs from 0 to 0.3 s and the spark from 0.2 to 0.5 s, so they overlap for a tenth of
  // a second. The root is switched off at the end, so each test starts the first play itself.
  void SetUp() override {
    EngineTest::SetUp();
    root = SceneObject::Create("Effect");
    playback = root->AddComponent<EffectPlayback>();
    flash = Piece("Flash");
    EffectTrack now;
    now.life = 0.3f;
    now.from = {0, 0, 0};
    now.to = {1, 0, 0};
    now.moveEase = Engine::Ease::Linear;
    now.tintFrom = Color::White();
    now.tintTo = Color{1, 0, 0, 0};
    now.tintEase = Engine::Ease::Linear;
    playback->AddPiece(flash, now);
    spark = Piece("Spark");
    EffectTrack late;
    late.delay = 0.2f;
    late.life = 0.3f;
    late.to = {0, 2, 0};
    late.fall = 0.5f;
    late.moveEase = Engine::Ease::Linear;
    late.scaleFrom = {1, 2};
    late.scaleTo = {3, 4};
    late.scaleEase = Engine::Ease::Linear;
    late.spin = 90;
    playback->AddPiece(spark, late);
    root->SetActive(false);
  }

  SpriteRenderer* Piece(const char* name) {
    return SceneObject::Create(name, &root->transform())->AddComponent<SpriteRenderer>();
  }

  // The comparison takes in each field and has no tolerance, so two plays count as the same only
  // when their values match exactly. PrintTo shows just a selection, so a mismatch in another
  // field may not appear in the message.
  struct Frame {
    bool flashShown, sparkShown;
    Vec3 flashAt, sparkAt, sparkScale, sparkTurn;
    Color flashTint;
    bool operator==(const Frame&) const = default;
    friend void PrintTo(const Frame& f, std::ostream* os) {
      *os << "flash " << (f.flashShown ? "shown" : "hidden") << " at x " << f.flashAt.x << " alpha " << f.flashTint.a
          << ", spark " << (f.sparkShown ? "shown" : "hidden") << " at y " << f.sparkAt.y << " scale x "
          << f.sparkScale.x << " turn " << f.sparkTurn.z;
    }
  };
  Frame Look() const {
    return {flash->enabled(), spark->enabled(), flash->transform().localPosition(), spark->transform().localPosition(),
            spark->transform().localScale(), spark->transform().localEulerAngles(), flash->color};
  }

  SceneObject* root = nullptr;
  EffectPlayback* playback = nullptr;
  SpriteRenderer* flash = nullptr;
  SpriteRenderer* spark = nullptr;
};

TEST_F(EffectPlaybackTest, PiecesShowFollowTheirTracksAndHideWhenTheirLifeIsOver) {
  // The duration is the latest end of a track: the spark's 0.2 s delay plus its 0.3 s life.
  EXPECT_FLOAT_EQ(playback->duration(), 0.5f);
  root->SetActive(true);
  Frame start = Look();
  EXPECT_TRUE(start.flashShown);
  EXPECT_FALSE(start.sparkShown) << "the spark waits for its delay";
  EXPECT_EQ(start.flashAt, (Vec3{0, 0, 0}));
  EXPECT_EQ(start.flashTint, Color::White());

  // Half of the flash's 0.3 s life: x is half way to 1, and green and alpha are half way from 1 to
  // 0.
  StepSeconds(0.15);
  Frame mid = Look();
  EXPECT_NEAR(mid.flashAt.x, 0.5f, 0.04f);
  EXPECT_NEAR(mid.flashTint.a, 0.5f, 0.04f);
  EXPECT_NEAR(mid.flashTint.g, 0.5f, 0.04f);
  EXPECT_FALSE(mid.sparkShown);

  StepSeconds(0.2);  // 0.35 s: the flash is over, the spark half way
  Frame later = Look();
  EXPECT_FALSE(later.flashShown);
  EXPECT_TRUE(later.sparkShown);
  // The spark is 0.15 s into its 0.3 s life. It has risen 2 * 0.5 = 1 and lost 0.5 * 0.5 squared =
  // 0.125 to the fall, which grows with the square of the progress.
  EXPECT_NEAR(later.sparkAt.y, 1.0f - 0.5f * 0.25f, 0.05f) << "half way up, a quarter of its fall down";
  EXPECT_NEAR(later.sparkScale.x, 2.0f, 0.1f);
  EXPECT_NEAR(later.sparkScale.y, 3.0f, 0.1f);
  // Half of the 90 degree spin; the scale above is likewise half way, from (1, 2) towards (3, 4).
  EXPECT_NEAR(later.sparkTurn.z, 45.0f, 4.0f);
}

TEST_F(EffectPlaybackTest, TheObjectDeactivatesItselfOnceTheLongestTrackHasPlayed) {
  root->SetActive(true);
  // 0.45 s and then 0.55 s lie on either side of the 0.5 s duration.
  StepSeconds(0.45);
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(EffectPlaybackTest, AnEnableStartsOverFromTheFirstFrameHoweverThePlayBeforeEnded) {
  root->SetActive(true);
  const Frame first = Look();
  // The reference play: 24 frames are 0.4 s, enough to take in the end of the flash and the start
  // of the spark.
  std::vector<Frame> play;
  for (int i = 0; i < 24; ++i) {
    Step();
    play.push_back(Look());
  }
  StepSeconds(1);
  ASSERT_FALSE(root->activeSelf());

  // Cut short at every moment of the play: the next play is the first one again.
  for (int cut = 0; cut < 24; cut += 5) {
    root->SetActive(true);
    // The cuts come after 0, 5, 10, 15 and 20 frames. The first ends a play that never advanced,
    // and the last comes when the flash is over and the spark is showing.
    Step(cut);
    root->SetActive(false);
    root->SetActive(true);
    // Checked before any step, so the activation itself has to put the pieces back, not the first
    // update.
    EXPECT_EQ(Look(), first) << "cut after " << cut << " frames";
    for (int i = 0; i < 24; ++i) {
      Step();
      ASSERT_EQ(Look(), play[static_cast<size_t>(i)]) << "frame " << i << " of the play after a cut at " << cut;
    }
    // Lets the play run out, so the activation in the next round is a real start and not a call on
    // an object already active.
    StepSeconds(1);
  }
}

TEST_F(EffectPlaybackTest, APausedGameHoldsTheEffect) {
  root->SetActive(true);
  StepSeconds(0.1);
  const Frame held = Look();
  Engine::Time::SetTimeScale(0);
  // Four times the effect's duration passes in real time, so a clock that ignored the time scale
  // would have ended the play.
  StepSeconds(2);
  Engine::Time::SetTimeScale(1);
  EXPECT_TRUE(root->activeSelf());
  // No frame runs between setting the scale back and this check, so the play must not have
  // advanced at all.
  EXPECT_EQ(Look(), held);
}

// A muzzle flash rides on its gun's muzzle: a gun taken back to its pool mid-flash
// must not flash again when it is handed out next.
TEST_F(EffectPlaybackTest, APlayCutShortByItsParentIsOverForGood) {
  SceneObject* gun = SceneObject::Create("Gun");
  root->transform().SetParent(&gun->transform());
  root->SetActive(true);
  Step(3);
  // Deactivating the gun hides the effect but does not by itself clear the effect's own active
  // flag. The playback has to clear it, or the next activation of the gun would start the flash
  // again.
  gun->SetActive(false);
  EXPECT_FALSE(root->activeSelf()) << "free for its pool again";
  gun->SetActive(true);
  Step();
  EXPECT_FALSE(root->activeInHierarchy());
  EXPECT_FALSE(flash->isActiveAndEnabled()) << "nothing of the old play shows on the gun";
}

TEST_F(EffectPlaybackTest, ASceneLoadInTheMiddleOfAPlayUnderAParentTearsDownCleanly) {
  app->scenes().Register("Battle", [] {
    SceneObject* gun = SceneObject::Create("Gun");
    SceneObject* effect = SceneObject::Create("Flash", &gun->transform());
    SpriteRenderer* piece = SceneObject::Create("Piece", &effect->transform())->AddComponent<SpriteRenderer>();
    effect->AddComponent<EffectPlayback>()->AddPiece(piece, EffectTrack{});
  });
  app->scenes().Register("Menu", [] {});
  app->scenes().LoadScene("Battle");
  // Two frames let the load take place and leave the effect in the middle of its play when the
  // menu is loaded.
  Step(2);
  app->scenes().LoadScene("Menu");
  Step(2);
  EXPECT_TRUE(SpriteRenderer::Live().empty()) << "nothing of the battle is left drawing";
}

TEST_F(EffectPlaybackTest, APieceThatIsGoneIsSkipped) {
  root->SetActive(true);
  Step();
  // The spark is the piece with the latest end. The play still lasts its full 0.5 s: it is running
  // at about 0.32 s and over by 0.62 s.
  Engine::Destroy(&spark->gameObject());
  StepSeconds(0.3);
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(0.3);
  EXPECT_FALSE(root->activeSelf()) << "the play still ends when its time is up";
  root->SetActive(true);
  // The pieces that remain play again as usual after one of them is gone.
  EXPECT_TRUE(flash->enabled());
}

// A piece whose track holds its scale, turn and tint still: the play sets them
// once, at its start, and nothing in between. A copy someone scribbled over
// (or handed out again after that) shows the track's values from its first frame.
TEST_F(EffectPlaybackTest, WhatATrackHoldsStillIsSetAgainAtTheStartOfEveryPlay) {
  SceneObject* copy = SceneObject::Create("Held");
  auto* held = copy->AddComponent<EffectPlayback>();
  SpriteRenderer* piece = SceneObject::Create("Piece", &copy->transform())->AddComponent<SpriteRenderer>();
  EffectTrack still;
  still.life = 0.3f;
  // Start and end are equal for position, scale and tint, so no value changes during a play and a
  // wrong one would stay visible.
  still.from = still.to = {0.5f, 0.25f, 0};
  still.scaleFrom = still.scaleTo = {2, 3};
  still.angle = 30;
  still.tintFrom = still.tintTo = Color{0.2f, 0.4f, 0.6f, 0.8f};
  held->AddPiece(piece, still);
  copy->SetActive(false);
  // Overwrites position, scale, turn and tint with values the track does not have, so each match
  // afterwards must come from the playback.
  const auto scribble = [&] {
    piece->transform().SetLocalPosition({9, 9, 0});
    piece->transform().SetLocalScale({7, 7, 1});
    piece->transform().SetLocalEulerAngles({0, 0, 123});
    piece->color = Color::White();
  };
  const auto expectTheTrack = [&](const char* when) {
    EXPECT_EQ(piece->transform().localPosition(), still.from) << when;
    EXPECT_EQ(piece->transform().localScale(), (Vec3{2, 3, 1})) << when;
    EXPECT_EQ(piece->transform().localEulerAngles(), (Vec3{0, 0, 30})) << when;
    EXPECT_EQ(piece->color, still.tintFrom) << when;
  };
  for (int play = 0; play < 3; ++play) {
    scribble();
    copy->SetActive(true);
    expectTheTrack("at the start");
    Step(8);
    expectTheTrack("in the middle");
    // Three plays cover a first start, a start after a play that ran out and a start after one cut
    // off in the middle.
    if (play == 1) copy->SetActive(false);  // cut short, then scribbled over again
    StepSeconds(0.5);
    ASSERT_FALSE(copy->activeSelf());
  }
}

// Copies of one effect over one crowd of budget 2, each a core that plays at
// once, a spark of detail 1 and an ember of detail 2 that show after 0.1 s.
class EffectCrowdTest : public Testing::EngineTest {
 protected:
  // One effect with direct pointers to its pieces, so a test can look at each of them without
  // searching.
  struct Copy {
    SceneObject* root;
    EffectPlayback* playback;
    SpriteRenderer* core;
    SpriteRenderer* spark;
    SpriteRenderer* ember;
  };
  // Builds one copy that reports to the shared crowd and leaves it inactive. The ember reuses the
  // spark's track with a different detail, so the two differ in when they are left out and not in
  // how they move.
  Copy Make() {
    Copy c;
    c.root = SceneObject::Create("Puff");
    c.playback = c.root->AddComponent<EffectPlayback>();
    c.playback->SetCrowd(&crowd);
    c.core = SceneObject::Create("Core", &c.root->transform())->AddComponent<SpriteRenderer>();
    c.spark = SceneObject::Create("Spark", &c.root->transform())->AddComponent<SpriteRenderer>();
    EffectTrack core;
    core.life = 0.4f;
    core.to = {0, 1, 0};
    c.playback->AddPiece(c.core, core);
    EffectTrack spark;
    spark.delay = 0.1f;
    spark.life = 0.2f;
    spark.to = {1, 0, 0};
    spark.scaleTo = {0.2f, 0.2f};
    spark.spin = 90;
    spark.detail = 1;
    c.playback->AddPiece(c.spark, spark);
    c.ember = SceneObject::Create("Ember", &c.root->transform())->AddComponent<SpriteRenderer>();
    spark.detail = 2;
    c.playback->AddPiece(c.ember, spark);
    c.root->SetActive(false);
    return c;
  }

  // Copies report to this counter when they start, stop or are destroyed, so it has to outlive
  // them.
  EffectCrowd crowd{2};
};

TEST_F(EffectCrowdTest, FromItsBudgetOnAPlayLeavesItsDetailsOutAndOnceTheCrowdThinsPlaysWholeAgain) {
  std::vector<Copy> copies;
  for (int i = 0; i < 6; ++i) copies.push_back(Make());
  // Started one after another: 0 and 1 whole, 2 and 3 light, from 4 (twice the budget) the lightest.
  const int lightness[] = {0, 0, 1, 1, 2, 2};
  // The lightness is set at the start from the number already playing: 0 or 1 gives 0, 2 or 3
  // gives 1, and 4 or 5 gives 2. A play that has begun keeps its lightness as the crowd grows.
  for (int i = 0; i < 6; ++i) {
    copies[static_cast<size_t>(i)].root->SetActive(true);
    EXPECT_EQ(copies[static_cast<size_t>(i)].playback->lightness(), lightness[i]) << "copy " << i;
  }
  EXPECT_EQ(crowd.playing, 6);
  // These flags stay set once a piece has been seen, as the spark and the ember show for only part
  // of a play.
  std::vector<bool> sparkShown(6), emberShown(6);
  // 20 frames are 0.33 s: past the end of the details at 0.3 s, yet before the core ends at 0.4 s,
  // so the core must show in each of them.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_TRUE(copies[i].core->enabled()) << "every play keeps its core, copy " << i << " frame " << frame;
      if (copies[i].spark->enabled()) sparkShown[i] = true;
      if (copies[i].ember->enabled()) emberShown[i] = true;
    }
  }
  EXPECT_EQ(sparkShown, (std::vector<bool>{true, true, false, false, false, false})) << "in whole plays only";
  EXPECT_EQ(emberShown, (std::vector<bool>{true, true, true, true, false, false})) << "in all but the lightest";

  // Cut short, plays leave the crowd at once: one left running, so the next is whole.
  for (size_t i : {0, 1, 2, 3, 4}) copies[i].root->SetActive(false);
  EXPECT_EQ(crowd.playing, 1);
  // One play is running, which is below the budget of 2, so this one is whole again.
  copies[0].root->SetActive(true);
  EXPECT_EQ(copies[0].playback->lightness(), 0);
  StepSeconds(1);
  EXPECT_EQ(crowd.playing, 0) << "every play over";
  // This copy had already finished. Destroying it must not lower the count a second time, or the
  // next play would start from a wrong number.
  Engine::Destroy(copies[0].root);
  copies[5].root->SetActive(true);
  EXPECT_EQ(copies[5].playback->lightness(), 0) << "a crowd of one";
  Engine::Destroy(copies[5].root);
  // The destroy takes effect at the end of the frame, so the count is read after a step.
  Step();
  EXPECT_EQ(crowd.playing, 0) << "a copy destroyed while it plays leaves the crowd";
}

// The left-out pieces of a light play come back whole: a copy's whole play
// after a light one (cut short or played out) is its first whole play again.
TEST_F(EffectCrowdTest, AWholePlayAfterALightOneIsTheFirstWholePlayAgain) {
  Copy watched = Make();
  // Four plays are twice the budget, just enough to make the watched copy start at the lightest
  // level.
  Copy others[4] = {Make(), Make(), Make(), Make()};
  using Frame = std::vector<float>;
  // Collects visibility, position, scale, turn and tint into plain numbers, so whole plays can be
  // compared as lists of frames.
  const auto look = [&] {
    const auto& s = watched.spark->transform();
    const auto& e = watched.ember->transform();
    return Frame{watched.spark->enabled() ? 1.0f : 0.0f, s.localPosition().x, s.localScale().x, s.localEulerAngles().z,
                 watched.spark->color.a, watched.ember->enabled() ? 1.0f : 0.0f, e.localPosition().x,
                 e.localScale().x, watched.ember->color.a, watched.core->transform().localPosition().y};
  };
  // The reference play runs alone and is therefore whole: the frame at activation plus 23 steps.
  watched.root->SetActive(true);
  std::vector<Frame> whole{look()};
  for (int i = 0; i < 23; ++i) {
    Step();
    whole.push_back(look());
  }
  StepSeconds(1);
  for (bool cut : {true, false}) {
    // The others have to start first, because a play's lightness depends on how many are running
    // at its own start.
    for (Copy& o : others) o.root->SetActive(true);
    watched.root->SetActive(true);
    ASSERT_EQ(watched.playback->lightness(), EffectCrowd::kLightest);
    // 9 frames, 0.15 s, stop in the middle of the details' life. 30 frames, 0.5 s, outlast the 0.4
    // s play, so the switch-off below finds it already over.
    Step(cut ? 9 : 30);
    watched.root->SetActive(false);
    // The crowd must be empty before the watched copy starts again, or that play would not be
    // whole.
    for (Copy& o : others) o.root->SetActive(false);
    watched.root->SetActive(true);
    ASSERT_EQ(watched.playback->lightness(), 0);
    std::vector<Frame> again{look()};
    for (int i = 0; i < 23; ++i) {
      Step();
      again.push_back(look());
    }
    EXPECT_EQ(again, whole) << (cut ? "after a light play cut short" : "after a light play played out");
    // Ends this play before the next round, so that it is not counted and the watched copy can be
    // activated afresh.
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward
