/*
 * Builds the battlefield backdrop and inspects its sprites for gaps, layering, intrusion into the
 * enemies' path and texture reuse. The art's extents and the walking area come from the
 * Battlefield constants, so the checks move with the layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/BattlefieldArt.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Engine::SpriteRenderer;
using namespace Battlefield;

class BattlefieldArtTest : public Testing::EngineTest {
 protected:
  std::vector<SpriteRenderer*> Sprites(const SceneObject& root) {
    std::vector<SpriteRenderer*> sprites;
    // The true argument takes in inactive children as well.
    root.GetComponentsInChildren(sprites, true);
    return sprites;
  }
  // Works on the bounding box with its edges included, so transparent parts of a sprite count as
  // covered.
  static bool Covers(const SpriteRenderer& s, float x, float y) {
    const Engine::Bounds b = s.bounds();
    return x >= b.min().x && x <= b.max().x && y >= b.min().y && y <= b.max().y;
  }
};

TEST_F(BattlefieldArtTest, BuildsQuietlyBehindEverythingAndFillsTheView) {
  Engine::LogCapture log(Engine::LogLevel::Warning);
  // The generator is seeded with 7, one number is drawn after the build, then the same is done
  // without a build. The two numbers match only if building left the sequence where it was.
  Engine::Random::InitState(7);
  SceneObject* root = BuildBattlefield();
  const uint32_t drawAfterBuild = Engine::Random::NextU32();
  Engine::Random::InitState(7);
  EXPECT_EQ(drawAfterBuild, Engine::Random::NextU32()) << "the backdrop leaves the game's random draws alone";
  Step();
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();

  const auto sprites = Sprites(*root);
  ASSERT_FALSE(sprites.empty());
  for (const SpriteRenderer* s : sprites) {
    ASSERT_NE(s->sprite(), nullptr) << s->gameObject().name();
    EXPECT_EQ(s->sortingLayerName(), "Background") << s->gameObject().name();
  }
  // No hole shows the camera's colour: every point the art reaches is under a
  // sprite (a 3:4 tablet's width, a 9:22 phone's height).
  for (float y = -kArtHalfHeight; y <= kArtHalfHeight; y += 0.2f)
    for (float x = -kArtHalfWidth; x <= kArtHalfWidth; x += 0.2f) {
      bool covered = false;
      for (const SpriteRenderer* s : sprites) covered = covered || Covers(*s, x, y);
      ASSERT_TRUE(covered) << "nothing drawn at (" << x << ", " << y << ")";
    }
}

TEST_F(BattlefieldArtTest, DecorationKeepsOffTheWalkingEnemies) {
  for (const SpriteRenderer* s : Sprites(*BuildBattlefield())) {
    // Decorations are recognised by object name alone; one given another name would escape this
    // check.
    if (s->gameObject().name() != "Decoration") continue;
    const Engine::Bounds b = s->bounds();
    // The walking area is open to the right. The comparisons are strict, so a decoration may touch
    // its border.
    const bool inWalk = b.max().x > kShieldFace && b.max().y > kWalkBottom && b.min().y < kWalkTop;
    EXPECT_FALSE(inWalk) << "decoration at (" << b.center.x << ", " << b.center.y << ")";
  }
}

TEST_F(BattlefieldArtTest, EveryLevelReusesTheTexturesDrawnForTheFirst) {
  // The first battlefield is gone before the textures are counted, so they must outlive the
  // objects that used them and be found again by the second build.
  Engine::Destroy(BuildBattlefield());
  Step();
  const int textures = Engine::TextureStore::Main().size();
  BuildBattlefield();
  EXPECT_EQ(Engine::TextureStore::Main().size(), textures);
}

}  // namespace
}  // namespace Tavrin::Plumeward
