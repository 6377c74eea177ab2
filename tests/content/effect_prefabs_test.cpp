/*
 * Runs the same tests over each effect recipe, using copies handed out by the pool manager and not
 * prefabs built by hand. SetUp reduces the pool table to the one pool that builds the tested
 * effect, with a single starting copy, so any failure to return a copy shows up as a second one.
 * PlayOut steps frames until the copy deactivates itself and can record a Look of its sprites per
 * frame. Comparing these recordings shows whether a reused copy still plays like a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "combat/effects/EffectPlayback.h"
#include "combat/effects/ExplosionController.h"
#include "combat/effects/VFXController.h"
#include "content/EffectPrefabs.h"
#include "content/GameLayers.h"
#include "data/assets/AssetFile.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "pooling/PoolersManager.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::Vec3;

// What a player sees of an effect in one frame.
struct Look {
  // Positions are local to the parent, so a copy spawned elsewhere gives equal looks as long as
  // its sprites sit on children of the spawned object.
  bool shown;
  Vec3 at, scale, turn;
  Color tint;
  // The comparison is exact, with no tolerance for floats: a replay has to repeat the same
  // arithmetic, not just come close.
  bool operator==(const Look&) const = default;
};

// gtest calls this to show a Look in a failure message. It must live in the same namespace as the
// type, because it is found by argument-dependent lookup.
void PrintTo(const Look& l, std::ostream* os) {
  *os << (l.shown ? "shown" : "hidden") << " at (" << l.at.x << ", " << l.at.y << ") scale (" << l.scale.x << ", "
      << l.scale.y << ") turn " << l.turn.z << " alpha " << l.tint.a;
}

std::vector<Look> LookAt(const SceneObject& effect) {
  std::vector<SpriteRenderer*> sprites;
  // Inactive children are included, so the number and order of looks do not change when an effect
  // switches a part off.
  effect.GetComponentsInChildren(sprites, true);
  std::vector<Look> looks;
  for (const SpriteRenderer* s : sprites)
    looks.push_back({s->enabled(), s->transform().localPosition(), s->transform().localScale(),
                     s->transform().localEulerAngles(), s->color});
  return looks;
}

}  // namespace

// Kept outside the unnamed namespace, where gtest's lookup for a type from a header would not find
// it.
void PrintTo(const EffectRecipe& recipe, std::ostream* os) { *os << recipe.prefabName; }

namespace {

// The game's pool of each effect, cut down to one starting copy, from the real
// pool manager over the registered prefabs.
class EffectPrefabTest : public Testing::EngineTest, public ::testing::WithParamInterface<EffectRecipe> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The prefabs have to be known before the manager is created, since it builds its starting
    // copies from them.
    RegisterEffectPrefabs();
    std::string error;
    Cistern::PoolersSO table;
    ASSERT_TRUE(LoadAssetFile(AssetDataDirectory() / Cistern::PoolersSO::kFileName, table, error)) << error;
    for (Cistern::ObjectPooler& pooler : table.objectPoolers)
      std::erase_if(pooler.pools, [&](const Cistern::Pool& pool) { return pool.poolTemplate != GetParam().prefabName; });
    // Also guards the front() calls below against an effect that no pool provides.
    ASSERT_EQ(table.PoolKeys().size(), 1u) << "one pool of the game builds " << GetParam().prefabName;
    poolKey = table.PoolKeys().front();
    table.objectPoolers.front().pools.front().startingQuantity = 1;
    ASSERT_NE(Cistern::PoolersManager::Create(table), nullptr);
  }

  SceneObject* Spawn(Vec3 at = {}) {
    return Cistern::PoolersManager::Ins()->Spawn(Cistern::PoolerTarget::NONE, poolKey, at);
  }
  size_t Copies() const { return Cistern::PoolersManager::Ins()->poolerItems().front().pooledObjects.size(); }

  // Frames until the copy deactivates itself, looking at each; -1 if it never does.
  int PlayOut(SceneObject& copy, std::vector<std::vector<Look>>* looks = nullptr) {
    // 600 frames are about ten seconds at 60 frames a second, well past the two seconds that an
    // effect is allowed. The frame on which the copy switches itself off is counted but not
    // recorded.
    for (int frame = 1; frame <= 600; ++frame) {
      Step();
      if (!copy.activeSelf()) return frame;
      if (looks) looks->push_back(LookAt(copy));
    }
    return -1;
  }

  std::string poolKey;
};

TEST_P(EffectPrefabTest, BuildsQuietlyAndDrawsOverTheEnemies) {
  // Capture begins before the spawn and is read after the whole play, so a warning from any frame
  // in between fails the test.
  Engine::LogCapture log(Engine::LogLevel::Warning);
  Engine::Random::InitState(7);
  SceneObject* copy = Spawn();
  ASSERT_NE(copy, nullptr);
  const uint32_t drawAfterPlay = Engine::Random::NextU32();
  Engine::Random::InitState(7);
  EXPECT_EQ(drawAfterPlay, Engine::Random::NextU32()) << "an effect leaves the game's random draws alone";

  std::vector<SpriteRenderer*> sprites;
  copy->GetComponentsInChildren(sprites, true);
  ASSERT_FALSE(sprites.empty());
  const int gameplay = Engine::SortingLayer::GetLayerValueFromName("Gameplay");
  for (const SpriteRenderer* s : sprites) {
    EXPECT_NE(s->sprite(), nullptr) << s->gameObject().name();
    EXPECT_GT(s->sortingLayerValue(), gameplay) << s->gameObject().name() << " would draw under the enemies";
  }
  PlayOut(*copy);
  EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
}

TEST_P(EffectPrefabTest, ACopyReturnsToItsPoolWhenItsPlayIsOver) {
  SceneObject* copy = Spawn({1, 2, 0});
  ASSERT_NE(copy, nullptr);
  const float duration = copy->GetComponent<EffectPlayback>()->duration();
  EXPECT_GT(duration, 0.05f);
  EXPECT_LT(duration, 2.0f) << "a pooled effect that plays on and on keeps its copy busy";
  const int frames = PlayOut(*copy);
  // At 60 frames a second an effect of 0.5 seconds should end near frame 30; the margin allows one
  // frame either way for rounding.
  EXPECT_NEAR(frames, duration * 60, 1.5);
  // The same pointer shows that the copy was free again; a pool whose only copy was still busy
  // could not hand it out.
  EXPECT_EQ(Spawn(), copy) << "handed out again, no copy added";
  EXPECT_EQ(Copies(), 1u);
}

TEST_P(EffectPrefabTest, TheHundredthPlayOfACopyIsItsFirst) {
  SceneObject* copy = Spawn();
  ASSERT_NE(copy, nullptr);
  // Taken before any step, so it describes the copy exactly as the spawn leaves it.
  const std::vector<Look> start = LookAt(*copy);
  std::vector<std::vector<Look>> first;
  const int frames = PlayOut(*copy, &first);
  // Rejects the -1 of an effect that never ends, and keeps the remainder by frames below from
  // dividing by zero.
  ASSERT_GT(frames, 0);

  for (int play = 2; play <= 100; ++play) {
    // A new position each time, so that anything left over from an earlier place would show in the
    // looks.
    ASSERT_EQ(Spawn({0.5f * play, 0, 0}), copy);
    ASSERT_EQ(LookAt(*copy), start) << "play " << play << " starts from the first frame";
    // Every third play is cut off at a varying point: with 30 frames, play 33 stops after 3 and
    // play 30 before the first step. The next spawn must start clean even from a half-finished
    // state.
    if (play % 3 == 0) {
      // Taken back early, as a scene's roll-back to the pools does.
      Step(play % frames);
      copy->SetActive(false);
      continue;
    }
    std::vector<std::vector<Look>> again;
    ASSERT_EQ(PlayOut(*copy, &again), frames) << "play " << play;
    ASSERT_EQ(again, first) << "play " << play << " differs from the first";
  }
  EXPECT_EQ(Copies(), 1u);
}

// Every effect sounds; only the big blows shake the camera, and only a
// missile's blast hurts (the bomber's blow is for the shield alone).
TEST_P(EffectPrefabTest, SoundsAndOnlyTheBigBlowsShakeOrHurt) {
  SceneObject* copy = Spawn();
  ASSERT_NE(copy, nullptr);
  const std::string_view name = GetParam().prefabName;
  const auto* vfx = copy->GetComponent<VFXController>();
  ASSERT_NE(vfx, nullptr);
  ASSERT_EQ(vfx->m_sounds.size(), 1u);
  // The sound has to be one of the listed names, so a misspelt key fails here and not as silence
  // in the game.
  EXPECT_NE(std::find(EffectSound::kAll.begin(), EffectSound::kAll.end(), vfx->m_sounds.front()),
            EffectSound::kAll.end());
  const bool bigBlow = name == "ExplosionEffect" || name == "MissileBlastEffect";
  EXPECT_EQ(vfx->m_useCamShake, bigBlow);
  if (bigBlow) {
    EXPECT_GT(vfx->m_shakeDur, 0);
    EXPECT_LE(vfx->m_shakeDur, 0.5f) << "a blow's jolt, not a quake";
    EXPECT_GT(vfx->m_shakeFreq, 0);
  }
  const auto* blast = copy->GetComponent<ExplosionController>();
  // The damaging component must be present on the missile's blast and absent elsewhere,
  // ExplosionEffect included, although that one shakes the camera too.
  ASSERT_EQ(blast != nullptr, name == "MissileBlastEffect");
  if (blast) {
    // The mask holds the enemy layer alone, so the blast passes over the shield and the board.
    EXPECT_EQ(blast->m_checkingLayer, Engine::LayerMask::Of(GameLayer::Enemy));
    EXPECT_FLOAT_EQ(blast->m_damageRadius, kMissileBlastRadius);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectPrefabTest, ::testing::ValuesIn(kEffectRecipes),
                         [](const ::testing::TestParamInfo<EffectRecipe>& info) {
                           // The prefab name becomes part of the test's name, so it has to be
                           // unique among the recipes and made of letters, digits or underscores.
                           return std::string(info.param.prefabName);
                         });

}  // namespace
}  // namespace Tavrin::Plumeward
