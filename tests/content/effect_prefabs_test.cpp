#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "combat/effects/EffectPlayback.h"
#include "content/EffectPrefabs.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Ref;
using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::Vec3;

// Hands copies out as the pool manager does: the first inactive copy is
// activated and then placed; with none free a new copy is built.
class StandInPool {
 public:
  StandInPool(const EffectRecipe& recipe, int startingQuantity)
      : m_prefab(std::string(recipe.prefabName), recipe.build) {
    for (int i = 0; i < startingQuantity; ++i) {
      SceneObject* copy = m_prefab.Instantiate();
      copy->SetActive(false);
      m_copies.push_back(copy);
    }
  }
  SceneObject* Spawn(Vec3 at) {
    for (const Ref<SceneObject>& copy : m_copies)
      if (copy && !copy->activeSelf()) {
        copy->SetActive(true);
        copy->transform().SetLocalPosition(at);
        return copy.Get();
      }
    SceneObject* copy = m_prefab.Instantiate(at);
    m_copies.push_back(copy);
    return copy;
  }
  size_t size() const { return m_copies.size(); }

 private:
  Engine::Prefab m_prefab;
  std::vector<Ref<SceneObject>> m_copies;
};

// What a player sees of an effect in one frame.
struct Look {
  bool shown;
  Vec3 at, scale, turn;
  Color tint;
  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& l, std::ostream* os) {
  *os << (l.shown ? "shown" : "hidden") << " at (" << l.at.x << ", " << l.at.y << ") scale (" << l.scale.x << ", "
      << l.scale.y << ") turn " << l.turn.z << " alpha " << l.tint.a;
}

std::vector<Look> LookAt(const SceneObject& effect) {
  std::vector<SpriteRenderer*> sprites;
  effect.GetComponentsInChildren(sprites, true);
  std::vector<Look> looks;
  for (const SpriteRenderer* s : sprites)
    looks.push_back({s->enabled(), s->transform().localPosition(), s->transform().localScale(),
                     s->transform().localEulerAngles(), s->color});
  return looks;
}

}  // namespace

void PrintTo(const EffectRecipe& recipe, std::ostream* os) { *os << recipe.prefabName; }

namespace {

class EffectPrefabTest : public Testing::EngineTest, public ::testing::WithParamInterface<EffectRecipe> {
 protected:
  // Frames until the copy deactivates itself, looking at each; -1 if it never does.
  int PlayOut(SceneObject& copy, std::vector<std::vector<Look>>* looks = nullptr) {
    for (int frame = 1; frame <= 600; ++frame) {
      Step();
      if (!copy.activeSelf()) return frame;
      if (looks) looks->push_back(LookAt(copy));
    }
    return -1;
  }
};

TEST_P(EffectPrefabTest, BuildsQuietlyAndDrawsOverTheEnemies) {
  Engine::LogCapture log(Engine::LogLevel::Warning);
  Engine::Random::InitState(7);
  StandInPool pool(GetParam(), 1);
  const uint32_t drawAfterBuild = Engine::Random::NextU32();
  Engine::Random::InitState(7);
  EXPECT_EQ(drawAfterBuild, Engine::Random::NextU32()) << "building an effect leaves the game's random draws alone";

  SceneObject* copy = pool.Spawn({});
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
  StandInPool pool(GetParam(), 1);
  SceneObject* copy = pool.Spawn({1, 2, 0});
  const float duration = copy->GetComponent<EffectPlayback>()->duration();
  EXPECT_GT(duration, 0.05f);
  EXPECT_LT(duration, 2.0f) << "a pooled effect that plays on and on keeps its copy busy";
  const int frames = PlayOut(*copy);
  EXPECT_NEAR(frames, duration * 60, 1.5);
  EXPECT_EQ(pool.Spawn({}), copy) << "handed out again, no copy added";
  EXPECT_EQ(pool.size(), 1u);
}

TEST_P(EffectPrefabTest, TheHundredthPlayOfACopyIsItsFirst) {
  StandInPool pool(GetParam(), 1);
  SceneObject* copy = pool.Spawn({});
  const std::vector<Look> start = LookAt(*copy);
  std::vector<std::vector<Look>> first;
  const int frames = PlayOut(*copy, &first);
  ASSERT_GT(frames, 0);

  for (int play = 2; play <= 100; ++play) {
    ASSERT_EQ(pool.Spawn({0.5f * play, 0, 0}), copy);
    ASSERT_EQ(LookAt(*copy), start) << "play " << play << " starts from the first frame";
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
  EXPECT_EQ(pool.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectPrefabTest, ::testing::ValuesIn(kEffectRecipes),
                         [](const ::testing::TestParamInfo<EffectRecipe>& info) {
                           return std::string(info.param.prefabName);
                         });

}  // namespace
}  // namespace Tavrin::Plumeward
