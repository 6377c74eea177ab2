/*
 * Checks what the player sees of the shield: the wall sprite for its wear and the pooled effect
 * played on a hit. The wall tests run a frame after a change before reading the sprite, while the
 * effect is expected to be active as soon as TakeDamage returns. Pools are built only by the test
 * that needs them, so the others also run without a pool manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/shield/ShieldFixture.h"
#include "combat/shield/ShieldVisual.h"
#include "content/ShieldArt.h"
#include "content/ShieldPrefab.h"
#include "data/assets/AssetFile.h"
#include "engine/render/SpriteRenderer.h"
#include "pooling/PoolersManager.h"

namespace Tavrin::Plumeward {
namespace {

class ShieldVisualTest : public Testing::ShieldTest {
 protected:
  void SetUp() override {
    ShieldTest::SetUp();
    visual = shield->GetComponent<ShieldVisual>();
    ASSERT_NE(visual, nullptr);
  }

  // The game's pool of the shield's hit effect, cut down to one copy.
  void CreatePools() {
    std::string error;
    Cistern::PoolersSO table;
    ASSERT_TRUE(LoadAssetFile(AssetDataDirectory() / Cistern::PoolersSO::kFileName, table, error)) << error;
    // Pools other than the shield's own hit effect are dropped, so that a single copy is enough to
    // show reuse. The front() calls below need that pool to sit in the table's first pooler.
    for (Cistern::ObjectPooler& pooler : table.objectPoolers)
      std::erase_if(pooler.pools, [&](const Cistern::Pool& pool) { return pool.id != visual->hitEffectPoolKey; });
    ASSERT_EQ(table.PoolKeys().size(), 1u) << "the pool table has the shield's hit effect";
    table.objectPoolers.front().pools.front().startingQuantity = 1;
    ASSERT_NE(Cistern::PoolersManager::Create(table), nullptr);
  }
  const Cistern::PooledList& Copies() const {
    return Cistern::PoolersManager::Ins()->poolerItems().front().pooledObjects;
  }

  const Engine::Sprite* Shown() const { return visual->wall->sprite(); }
  // Sprites are compared by address, so this relies on WallStages handing out the same sprites
  // that the wall uses.
  const Engine::Sprite* Stage(int i) const { return ShieldArt::WallStages()[static_cast<size_t>(i)].get(); }

  ShieldVisual* visual = nullptr;
};

TEST_F(ShieldVisualTest, TheWallWearsInEvenStepsOfDurabilityLost) {
  struct Case {
    float rate;
    int stage;
  };
  // The rows match (1 - rate) × 4 rounded down and held between 0 and 3: 0.26 gives 2.96 and stage
  // 2, 0.25 gives 3. Rates outside 0 to 1 land on the nearest end.
  const Case cases[] = {{1, 0}, {0.76f, 0}, {0.75f, 1}, {0.5f, 2}, {0.26f, 2}, {0.25f, 3}, {0, 3}, {-2, 3}, {1.5f, 0}};
  for (const Case& c : cases) EXPECT_EQ(visual->WearStage(c.rate), c.stage) << "at " << c.rate;
}

TEST_F(ShieldVisualTest, TheWallShowsItsWearAndIsWholeAgainAfterARepair) {
  Step();
  EXPECT_EQ(Shown(), Stage(0));
  shield->TakeDamage(30);
  Step();
  EXPECT_EQ(Shown(), Stage(1));
  shield->TakeDamage(50);
  Step();
  EXPECT_EQ(Shown(), Stage(3));
  SetCoins(1000);
  shield->Repair(nullptr, nullptr);
  Step();
  EXPECT_EQ(Shown(), Stage(0));
}

TEST_F(ShieldVisualTest, AHitItSurvivesPlaysTheHitEffectFromItsPoolAtTheShield) {
  CreatePools();
  ASSERT_EQ(Copies().size(), 1u);
  ASSERT_NE(Copies().front().Get(), nullptr);
  Engine::SceneObject* effect = &Copies().front()->gameObject();
  EXPECT_FALSE(effect->activeSelf());

  shield->TakeDamage(10);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_EQ(effect->transform().position(), shield->transform().position());
  StepSeconds(2);
  EXPECT_FALSE(effect->activeSelf()) << "back in its pool once played";

  shield->TakeDamage(10);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_EQ(Copies().size(), 1u) << "the same copy plays again";
  StepSeconds(2);

  // 80 durability is left, so this blow breaks the shield; no SHIELD_HITTED follows, and the
  // effect stays in its pool.
  shield->TakeDamage(100);
  EXPECT_FALSE(effect->activeSelf()) << "the breaking blow ends the level instead";
}

TEST_F(ShieldVisualTest, WithoutAPoolManagerAHitShowsNoEffectAndGoesOn) {
  ASSERT_EQ(Cistern::PoolersManager::Ins(), nullptr);
  shield->TakeDamage(10);
  Step();
  EXPECT_FLOAT_EQ(shield->durability(), 90);
  EXPECT_EQ(posted.back(), "SHIELD_HITTED");
}

}  // namespace
}  // namespace Tavrin::Plumeward
