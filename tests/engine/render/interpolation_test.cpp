#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderService.h"

namespace Tavrin::Engine {
namespace {

// Keeps where each quad's pivot lands, in world units along x.
class PivotRecorder final : public NullRenderer {
 public:
  PivotRecorder() : NullRenderer(kWidth, kHeight) {}
  void Clear(Color) override { xs.clear(); }
  // 10 pixels per unit, x = 0 at the middle of the output.
  void DrawQuad(const Quad& q) override { xs.push_back((q.dest.x + q.origin.x - kWidth / 2.0f) / 10); }

  static constexpr int kWidth = Testing::RenderTest::kWidth, kHeight = Testing::RenderTest::kHeight;
  std::vector<float> xs;
};

// Walks +x by a fixed distance each fixed step, by its transform, the way the
// enemies will; or jumps back to the start when told.
class StepWalker : public Component {
 public:
  void FixedUpdate() override {
    Vec3 p = transform().localPosition();
    p.x += kPerStep;
    transform().SetLocalPosition(p);
  }
  static constexpr float kPerStep = 0.25f;  // 12.5 units a second
};

constexpr float kPerFrame = StepWalker::kPerStep * 50 / 60;

class InterpolationTest : public Testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    MakeCamera();
    render = std::make_unique<RenderService>(*app, recorder);
  }
  void TearDown() override {
    render.reset();
    RenderTest::TearDown();
  }
  SceneObject* Walker(Vec3 at, bool interpolate) {
    SceneObject* o = &MakeSprite("walker", at, PlainSprite(10, 10), Color::White())->gameObject();
    o->AddComponent<StepWalker>();
    o->transform().SetInterpolate(interpolate);
    return o;
  }
  // The x drawn for the first sprite after each of n frames.
  std::vector<float> DrawnOverFrames(int n) {
    std::vector<float> xs;
    for (int i = 0; i < n; ++i) {
      Step();
      EXPECT_EQ(recorder.xs.size(), 1u);
      xs.push_back(recorder.xs.empty() ? NAN : recorder.xs[0]);
    }
    return xs;
  }
  static void ExpectEvenSteps(const std::vector<float>& xs, const char* what) {
    for (size_t i = 1; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i] - xs[i - 1], kPerFrame, 1e-3f) << what << ", frame " << i;
  }

  PivotRecorder recorder;
  std::unique_ptr<RenderService> render;
};


TEST_F(InterpolationTest, FixedStepMotionIsDrawnEvenlyAndLogicSeesTheRealPlace) {
  SceneObject* smooth = Walker({-5, 1}, true);
  Step(3);  // past the first steps
  std::vector<float> drawn = DrawnOverFrames(12);
  ExpectEvenSteps(drawn, "interpolated");
  // The real place moves by whole steps, and is what the game reads.
  float real = smooth->transform().position().x;
  EXPECT_EQ(std::fmod(real + 5, StepWalker::kPerStep), 0) << real;
  EXPECT_LE(drawn.back(), real) << "drawn up to one step behind";
  EXPECT_GE(drawn.back(), real - StepWalker::kPerStep);
}

TEST_F(InterpolationTest, WithoutItFixedStepMotionJumps) {
  Walker({-5, 1}, false);
  Step(3);
  std::vector<float> drawn = DrawnOverFrames(12);
  int still = 0;
  for (size_t i = 1; i < drawn.size(); ++i) still += drawn[i] == drawn[i - 1];
  EXPECT_EQ(still, 2) << "one frame in six has no step";
}

TEST_F(InterpolationTest, ChildrenAreDrawnWithTheirInterpolatedParent) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform().SetPosition({-5, 0});
  parent->AddComponent<StepWalker>();
  parent->transform().SetInterpolate(true);
  SpriteRenderer* child = MakeSprite("child", {1, 1}, PlainSprite(10, 10), Color::White());
  child->transform().SetParent(&parent->transform(), false);
  Step(3);
  ExpectEvenSteps(DrawnOverFrames(12), "child");
}

TEST_F(InterpolationTest, BodyMovedByPhysicsIsDrawnEvenlyAndFoundWhereItIs) {
  SpriteRenderer* r = MakeSprite("body", {-5, 1}, PlainSprite(10, 10), Color::White());
  r->gameObject().AddComponent<CircleCollider2D>(0.1f);
  r->gameObject().AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic)->SetVelocity({12.5f, 0});
  r->transform().SetInterpolate(true);
  Step(3);
  ExpectEvenSteps(DrawnOverFrames(12), "body");
  Vec2 real = r->transform().position().XY();
  EXPECT_TRUE(Physics2D::Raycast(real, {0, 0}, 0)) << "queries see the real place";
  EXPECT_NE(recorder.xs[0], real.x);
}

// Jumps of every kind are drawn where they land, in the very frame.
TEST_F(InterpolationTest, TeleportsDoNotSmear) {
  struct Case {
    const char* what;
    void (*jump)(SceneObject& walker, SceneObject& other);
  };
  const Case cases[] = {
      {"a pool hands the copy out again",
       [](SceneObject& w, SceneObject&) {
         w.SetActive(false);
         w.transform().SetPosition({3, 1});
         w.SetActive(true);
       }},
      {"re-parented", [](SceneObject& w, SceneObject& o) { w.transform().SetParent(&o.transform(), false); }},
      {"moved and reset", [](SceneObject& w, SceneObject&) {
         w.transform().SetPosition({3, 1});
         w.transform().ResetInterpolation();
       }},
  };
  for (const Case& c : cases) {
    SceneObject* walker = Walker({-5, 1}, true);
    SceneObject* other = SceneObject::Create("other");
    other->transform().SetPosition({3, 1});
    Step(5);
    // The jump comes inside a fixed step, after the walker's own move.
    struct Jumper : Component {
      void (*jump)(SceneObject&, SceneObject&) = nullptr;
      SceneObject *walker = nullptr, *other = nullptr;
      void FixedUpdate() override {
        if (jump) jump(*walker, *other);
        jump = nullptr;
      }
    };
    auto* jumper = SceneObject::Create("jumper")->AddComponent<Jumper>();
    jumper->jump = c.jump;
    jumper->walker = walker;
    jumper->other = other;
    while (jumper->jump) Step();
    EXPECT_EQ(recorder.xs.size(), 1u) << c.what;
    float landed = recorder.xs[0];
    EXPECT_NEAR(landed, walker->transform().position().x, 1e-5f) << c.what;
    // The walk goes on from there: never back towards where it jumped from,
    // and even again once a fixed step has passed since the jump.
    std::vector<float> after = DrawnOverFrames(10);
    EXPECT_GE(after[0], landed) << c.what;
    for (size_t i = 1; i < after.size(); ++i) EXPECT_GE(after[i], after[i - 1]) << c.what;
    ExpectEvenSteps({after.begin() + 2, after.end()}, c.what);
    Destroy(walker);
    Destroy(other);
    Destroy(&jumper->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace Tavrin::Engine
