/*
 * Checks that RenderService draws exactly the quads a simple reference drawing gives for the same
 * scene. The fixture points the service at a QuadRecorder. Step advances the app and draws, and
 * FrameMatches then compares the recorded quads and the frame's statistics with the reference. Two
 * tests use this on a large moving scene and on sprites at the view's edges. The last needs no
 * drawing: it compares a child's placement inside an open drawing pass with the one found after
 * it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderService.h"
#include "support/ReferenceDrawing.h"

namespace Tavrin::Engine {
namespace {

// Walks by fixed steps, as bodies and enemies do.
class StepWalker : public Component {
 public:
  // Steps in local space, so the hand's walk is turned, scaled and mirrored by the arm and the
  // carrier above it.
  void FixedUpdate() override {
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + 0.3f, p.y - 0.1f, p.z});
  }
};

// Turns a little every frame, outside the fixed steps.
class Spinner : public Component {
 public:
  void Update() override {
    Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, e.z + 7.5f});
  }
};

using Testing::MarkPainter;

constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Zero stands in three places so that many sprites tie on order and later sort criteria must
// decide. The two limits catch a comparison that subtracts or negates orders, which would
// overflow.
constexpr int kOrders[] = {kMin, -3, 0, 0, 0, 7, kMax};

class DrawReferenceTest : public Testing::RenderTest {
 protected:
  // The base comes first because the service is built on its app.
  void SetUp() override {
    RenderTest::SetUp();
    MakeCamera({0.5f, -0.25f, -10});
    service = std::make_unique<RenderService>(*app, recorder);
  }
  // Painters are removed while the service still exists, and the service goes before the base
  // takes down the app it refers to.
  void TearDown() override {
    for (MarkPainter* p : painters) service->RemoveScenePainter(*p);
    service.reset();
    RenderTest::TearDown();
  }

  // Copies the plain sprite because the shared one is const. The source corner depends on the
  // texture number, so texture 3 starts at (3, 6) and a quad with another sprite's source cannot
  // match.
  static std::shared_ptr<const Sprite> Textured(int texture, int w, int h, Vec2 pivot) {
    auto s = std::make_shared<Sprite>(*PlainSprite(w, h, pivot));
    s->texture = texture;
    s->x = texture;
    s->y = 2 * texture;
    return s;
  }

  // A turned, mirrored carrier walking by fixed steps (drawn interpolated),
  // two levels below it, and a field of sprites across and well beyond the
  // view's edges: every layer, extreme kOrders and depths, turns, negative
  // scales, flips, pivots outside the sprite, and some that draw nothing.
  void BuildScene() {
    carrier = SceneObject::Create("carrier");
    carrier->transform().SetLocalPosition({-3, 1, 0.5f});
    carrier->transform().SetLocalEulerAngles({0, 0, 30});
    carrier->transform().SetLocalScale({1.5f, -0.8f, 2});
    carrier->AddComponent<StepWalker>();
    carrier->transform().SetInterpolate(true);
    SceneObject* arm = SceneObject::Create("arm", &carrier->transform());
    arm->transform().SetLocalPosition({1, 0.5f, -0.25f});
    arm->transform().SetLocalEulerAngles({0, 0, -75});
    arm->transform().SetLocalScale({-1, 1.2f, 1});
    arm->AddComponent<Spinner>();
    SceneObject* hand = SceneObject::Create("hand", &arm->transform());
    hand->transform().SetLocalPosition({0.75f, -0.3f, 0});
    hand->transform().SetLocalEulerAngles({0, 0, 359});
    hand->transform().SetInterpolate(true);
    hand->AddComponent<StepWalker>();
    // Index 0 means no parent. Each eleventh sprite hangs on a holder: i = 0 on the carrier, i =
    // 11 on the hand (1 + 11 % 3 = 3), i = 22 on the arm.
    Transform* holders[] = {nullptr, &carrier->transform(), &arm->transform(), &hand->transform()};

    const std::shared_ptr<const Sprite> sprites[] = {
        PlainSprite(40, 20),
        Textured(3, 30, 30, {1.5f, -0.5f}),
        Textured(4, 400, 10, {0, 1}),
        Textured(5, 0, 10, {0.5f, 0.5f}),
        nullptr,
    };
    // 0 and -0 compare equal but differ in their bits, and the 1e-40 values are denormal, so a
    // sort key made from a depth's bits must still order them as numbers.
    const float depths[] = {0, -0.0f, 1e-40f, -1e-40f, 3.5f, -2.5f, 1e30f, -kInf, kInf};
    const char* layers[] = {"Background", "Default", "Gameplay", "Effect", "UI"};
    for (int i = 0; i < 300; ++i) {
      auto* o = SceneObject::Create("s" + std::to_string(i), holders[i % 11 == 0 ? 1 + i % 3 : 0]);
      o->transform().SetLocalPosition({Random::Range(-13.0f, 13.0f), Random::Range(-8.0f, 8.0f),
                                       depths[static_cast<size_t>(i) % std::size(depths)]});
      if (i % 3 != 0) o->transform().SetLocalEulerAngles({0, 0, Random::Range(-360.0f, 360.0f)});
      if (i % 4 == 1) o->transform().SetLocalScale({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), 1});
      // Must follow the random scales to win over them: i = 29 also passes i % 4 == 1.
      if (i % 29 == 0) o->transform().SetLocalScale({0, 1, 1});
      auto* r = o->AddComponent<SpriteRenderer>();
      r->SetSprite(sprites[static_cast<size_t>(i) % std::size(sprites)]);
      r->SetSortingLayerName(layers[i % 5]);
      // The order changes after each run of five sprites: 0 to 4 get kMin, 5 to 9 get -3, and 35
      // starts again at kMin.
      r->sortingOrder = kOrders[static_cast<size_t>(i / 5) % std::size(kOrders)];
      r->flipX = i & 1;
      r->flipY = i & 2;
      // The zero alpha is tested first, so sprite 13 is invisible although odd; sprite 1 is opaque
      // and sprite 2 half transparent.
      r->color = {Random::Value(), Random::Value(), Random::Value(), i % 13 == 0 ? 0.0f : i % 2 ? 1.0f : 0.5f};
      renderers.push_back(r);
    }
    const int gameplay = SortingLayer::GetLayerValueFromName("Gameplay");
    // The first and last painters share layer and order, so only a tie rule can separate them.
    // Their numbers, 900 and 905, show which came first.
    for (auto [layer, order] : {std::pair{gameplay, 0}, {gameplay, kMax}, {-1, 0}, {9, kMin}, {1, 7}, {gameplay, 0}}) {
      ownedPainters.push_back(std::make_unique<MarkPainter>(layer, order, 900 + static_cast<int>(painters.size())));
      painters.push_back(ownedPainters.back().get());
      service->AddScenePainter(*painters.back());
    }
  }

  ::testing::AssertionResult FrameMatches() {
    // The reference gets no snapshot, only the output size and the painters, so this must run
    // after Step and before the scene is changed again.
    return Testing::SameFrame(recorder.quads, service->lastFrame(),
                              Testing::DrawnByReference(kWidth, kHeight, painters));
  }

  // Declared before the service, which draws into it, so that it is destroyed after it.
  Testing::QuadRecorder recorder{kWidth, kHeight};
  std::unique_ptr<RenderService> service;
  SceneObject* carrier = nullptr;
  std::vector<SpriteRenderer*> renderers;
  std::vector<std::unique_ptr<MarkPainter>> ownedPainters;
  std::vector<MarkPainter*> painters;
};

TEST_F(DrawReferenceTest, EveryFrameDrawsTheQuadsOfThePlainDrawingToTheBit) {
  BuildScene();
  int drawn = 0, culled = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    // Fatal, since after one wrong frame the remaining ones would mostly repeat the same failure.
    ASSERT_TRUE(FrameMatches()) << "frame " << frame;
    drawn += service->lastFrame().spritesDrawn;
    culled += service->lastFrame().spritesCulled;
    // Renderers come and go (the live list is shuffled) and change their place.
    SpriteRenderer* r = renderers[static_cast<size_t>(frame * 37) % renderers.size()];
    r->SetEnabled(!r->enabled());
    // Frame 1 gives renderer 11 the order -3 in place of 0. The change follows the comparison, so
    // it first shows in the next frame.
    renderers[static_cast<size_t>(frame * 11) % renderers.size()]->sortingOrder = kOrders[static_cast<size_t>(frame) % std::size(kOrders)];
    if (frame == 20) carrier->transform().ResetInterpolation();
  }
  // Without these two the comparison could pass on frames that draw nothing or never cull.
  EXPECT_GT(drawn, 0);
  EXPECT_GT(culled, 0);
}

// Sprites whose pivots lie just outside the output, turned so that some reach
// in and some do not: the edge cases of the culling.
TEST_F(DrawReferenceTest, SpritesAtTheEdgesAreCulledOrDrawnAsThePlainDrawingDoes) {
  struct Edge {
    Vec2 at;  // world; the view spans x -9.5..10.5, y -5.25..4.75
    float angle;
    Vec2 pivot;
  };
  // The sprites are 4 x 0.1 units. Centred at y 6.75 and turned upright, one spans 4.75 to 8.75
  // and just touches the top edge; at 6.76 it stays outside, and at 6.74 it reaches in by 0.01.
  const Edge edges[] = {
      {{-9.5f, 0}, 0, {0.5f, 0.5f}},      {{-9.5f, 0}, 0, {1, 0.5f}},        {{-9.5f, 0}, 0, {0, 0.5f}},
      {{-9.55f, 0}, 45, {1, 0.5f}},      {{-11.5f, 0}, 90, {0.5f, 0}},      {{-11.5f, 0}, 89, {0.5f, 0}},
      {{10.5f, 4.75f}, 180, {0, 0}},     {{10.6f, 4.85f}, 180, {0, 0}},     {{10.6f, 4.85f}, 0, {1, 0}},
      {{0, -5.26f}, 270, {0.5f, 1}},     {{0, 6.75f}, 90, {0.5f, 0.5f}},    {{0, 6.76f}, 90, {0.5f, 0.5f}},
      {{0, 6.74f}, -90, {0.5f, 0.5f}},   {{-12, -7}, 30, {-1.5f, 2.5f}},    {{11.9f, 0}, 180, {-0.7f, 0.5f}},
  };
  int id = 0;
  for (const Edge& e : edges) {
    auto s = std::make_shared<Sprite>(*PlainSprite(400, 10, e.pivot));
    // A texture number of its own for each sprite, so one wrongly culled cannot be hidden by
    // another drawn in its stead.
    s->texture = ++id;
    SpriteRenderer* r = MakeSprite("edge" + std::to_string(id), {e.at.x, e.at.y, 0}, s, Color::White());
    r->transform().SetLocalEulerAngles({0, 0, e.angle});
  }
  Step();
  EXPECT_TRUE(FrameMatches());
  EXPECT_GT(service->lastFrame().spritesDrawn, 0);
  EXPECT_GT(service->lastFrame().spritesCulled, 0);
}

// A drawing pass keeps each transform's drawn locals; what changes while one
// is open must still be placed where it is.
TEST_F(DrawReferenceTest, ChangesDuringADrawingPassArePlacedAsOutsideOne) {
  struct Change {
    const char* what;
    void (*apply)(SceneObject& parent, SceneObject& other);
  };
  // Each change acts above the child and leaves its own locals alone, so a placement kept for the
  // child would go stale unnoticed.
  const Change changes[] = {
      {"the parent moved", [](SceneObject& p, SceneObject&) { p.transform().SetLocalPosition({4, -2, 1}); }},
      {"the parent turned", [](SceneObject& p, SceneObject&) { p.transform().SetLocalEulerAngles({0, 0, 120}); }},
      {"the parent scaled", [](SceneObject& p, SceneObject&) { p.transform().SetLocalScale({-2, 3, 1}); }},
      {"a new parent", [](SceneObject& p, SceneObject& o) { p.transform().SetParent(&o.transform(), false); }},
      {"the grandparent moved", [](SceneObject&, SceneObject& o) { o.transform().SetLocalPosition({-3, 3, 0}); }},
  };
  for (const Change& c : changes) {
    // The chain is other, grand, parent, child. The new parent case hangs parent straight under
    // other, which drops grand from it.
    SceneObject* other = SceneObject::Create("other");
    other->transform().SetLocalEulerAngles({0, 0, 45});
    SceneObject* grand = SceneObject::Create("grand", &other->transform());
    grand->transform().SetLocalPosition({0.5f, -1, 0});
    SceneObject* parent = SceneObject::Create("parent", &grand->transform());
    parent->transform().SetLocalEulerAngles({0, 0, 10});
    SceneObject* child = SceneObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({1, 2, 0});
    Transform::Placement during;
    {
      // The first placement is asked for only to fill what the pass keeps; without it the change
      // would meet nothing stale. The closing brace ends the pass before the outside placement is
      // taken.
      Transform::DrawingPass pass;
      (void)child->transform().RenderedPlacement();
      c.apply(*parent, *other);
      during = child->transform().RenderedPlacement();
    }
    const Transform::Placement outside = child->transform().RenderedPlacement();
    // Compared as bits, since == would let 0 pass for -0.
    EXPECT_EQ(std::bit_cast<uint32_t>(during.position.x), std::bit_cast<uint32_t>(outside.position.x)) << c.what;
    EXPECT_EQ(std::bit_cast<uint32_t>(during.position.y), std::bit_cast<uint32_t>(outside.position.y)) << c.what;
    EXPECT_EQ(during.rotationZ, outside.rotationZ) << c.what;
    EXPECT_EQ(during.scale, outside.scale) << c.what;
    Destroy(other);
    Destroy(parent);
    Step();
  }
}

}  // namespace
}  // namespace Tavrin::Engine
