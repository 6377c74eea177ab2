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
  EXPECT_FLOAT_EQ(playback->duration(), 0.5f);
  root->SetActive(true);
  Frame start = Look();
  EXPECT_TRUE(start.flashShown);
  EXPECT_FALSE(start.sparkShown) << "the spark waits for its delay";
  EXPECT_EQ(start.flashAt, (Vec3{0, 0, 0}));
  EXPECT_EQ(start.flashTint, Color::White());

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
  EXPECT_NEAR(later.sparkAt.y, 1.0f - 0.5f * 0.25f, 0.05f) << "half way up, a quarter of its fall down";
  EXPECT_NEAR(later.sparkScale.x, 2.0f, 0.1f);
  EXPECT_NEAR(later.sparkScale.y, 3.0f, 0.1f);
  EXPECT_NEAR(later.sparkTurn.z, 45.0f, 4.0f);
}

TEST_F(EffectPlaybackTest, TheObjectDeactivatesItselfOnceTheLongestTrackHasPlayed) {
  root->SetActive(true);
  StepSeconds(0.45);
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(EffectPlaybackTest, AnEnableStartsOverFromTheFirstFrameHoweverThePlayBeforeEnded) {
  root->SetActive(true);
  const Frame first = Look();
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
    Step(cut);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Look(), first) << "cut after " << cut << " frames";
    for (int i = 0; i < 24; ++i) {
      Step();
      ASSERT_EQ(Look(), play[static_cast<size_t>(i)]) << "frame " << i << " of the play after a cut at " << cut;
    }
    StepSeconds(1);
  }
}

TEST_F(EffectPlaybackTest, APausedGameHoldsTheEffect) {
  root->SetActive(true);
  StepSeconds(0.1);
  const Frame held = Look();
  Engine::Time::SetTimeScale(0);
  StepSeconds(2);
  Engine::Time::SetTimeScale(1);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(Look(), held);
}

// A muzzle flash rides on its gun's muzzle: a gun taken back to its pool mid-flash
// must not flash again when it is handed out next.
TEST_F(EffectPlaybackTest, APlayCutShortByItsParentIsOverForGood) {
  SceneObject* gun = SceneObject::Create("Gun");
  root->transform().SetParent(&gun->transform());
  root->SetActive(true);
  Step(3);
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
  Step(2);
  app->scenes().LoadScene("Menu");
  Step(2);
  EXPECT_TRUE(SpriteRenderer::Live().empty()) << "nothing of the battle is left drawing";
}

TEST_F(EffectPlaybackTest, APieceThatIsGoneIsSkipped) {
  root->SetActive(true);
  Step();
  Engine::Destroy(&spark->gameObject());
  StepSeconds(0.3);
  EXPECT_TRUE(root->activeSelf());
  StepSeconds(0.3);
  EXPECT_FALSE(root->activeSelf()) << "the play still ends when its time is up";
  root->SetActive(true);
  EXPECT_TRUE(flash->enabled());
}

}  // namespace
}  // namespace Tavrin::Plumeward
