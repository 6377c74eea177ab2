/*
 * Checks what a killed enemy leaves behind: which row of its table is drawn, what the drop grants
 * and what it tells the bus. Dropper builds the enemy's drop maker over a table, SpawnCollectable
 * draws a row and takes the drop from its pool, and the effect is read from the record, the skill
 * manager's list and the posted events. Coins and chests are granted at once, while a skill drop
 * reports to the HUD with a delay. The final test leaves the small tables and checks the real
 * catalogue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/EnemyPrefabs.h"
#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "data/stats/PassiveSkillSO.h"
#include "progression/DropFixture.h"
#include "progression/CoinCollectable.h"
#include "progression/CollectableManager.h"
#include "progression/SkillCollectable.h"
#include "engine/core/PrefabLibrary.h"
#include "pooling/Pooler.h"

namespace Tavrin::Plumeward::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// With a single row of weight 1 the draw is certain, so a test knows which drop it gets.
CollectableGroupSO OneRow(std::string poolKey) { return {{{std::move(poolKey), 1}}}; }

// An enemy's drop maker over `table`, as the enemy prefab builds it.
CollectableManager* Dropper(const CollectableGroupSO* table) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Enemy");
  // Switched off while the component is added and given its table, so the table is already in
  // place when the object becomes active.
  o->SetActive(false);
  auto* manager = o->AddComponent<CollectableManager>();
  // Keeps only the pointer: the caller's table must live as long as drops are made from it.
  manager->m_dataSO = table;
  o->SetActive(true);
  return manager;
}

// ---- which row drops ----

struct WeightCase {
  const char* name;
  std::vector<float> weights;
  std::vector<double> shares;  // expected share of each row
};
void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

class DropWeights : public Tavrin::Testing::EngineTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(DropWeights, ChooseTheRowsInProportion) {
  const WeightCase& c = GetParam();
  CollectableGroupSO table;
  for (float w : c.weights) table.collectableItems.push_back({"coin_drop", w});
  CollectableManager* manager = Dropper(&table);
  // For a share of 0.25 the standard deviation over 8000 draws is about 0.005, so the tolerance of
  // 0.02 is some four of them wide.
  constexpr int kDraws = 8000;
  // At least one slot, because a table without rows still yields index 0. Reading through at()
  // turns an index outside the table into an exception instead of a stray write.
  std::vector<int> counts(std::max<size_t>(c.weights.size(), 1));
  for (int i = 0; i < kDraws; ++i) ++counts.at(static_cast<size_t>(manager->GetCollectableItemIndex()));
  for (size_t row = 0; row < c.shares.size(); ++row) {
    // Shares of 0 and 1 leave no room for chance: a row of weight 0 may not be drawn even once.
    if (c.shares[row] == 0 || c.shares[row] == 1)
      EXPECT_EQ(counts[row], c.shares[row] * kDraws) << "row " << row;
    else
      EXPECT_NEAR(counts[row] / double(kDraws), c.shares[row], 0.02) << "row " << row;
  }
}

// The weights 1, 0 and 3 sum to 4, giving 1/4, 0 and 3/4. When the sum is 0 there is nothing to
// share out, and row 0 is the answer.
INSTANTIATE_TEST_SUITE_P(Collectables, DropWeights,
                         ::testing::Values(WeightCase{"OneZeroThree", {1, 0, 3}, {0.25, 0, 0.75}},
                                           WeightCase{"AllZeroFallToRowZero", {0, 0, 0}, {1, 0, 0}},
                                           WeightCase{"NoRowsGiveRowZero", {}, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- coins ----

struct CoinCase {
  const char* name;
  // The upper bound is left out of the draw, so 5 and 6 yield 5 for certain.
  int minBonus, maxBonus, multiplier;
  float passiveRate;  // INCREASE_ENEMY_BONUS; 0: no such skill
  int granted;
};
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

class CoinDrop : public DropTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinDrop, GrantsTheMultipliedAmountAndTheRoundedPassiveBonusAtOnce) {
  const CoinCase& c = GetParam();
  // The first collectable is the coin drop. Its amounts are set before anything is spawned.
  drops.collectables[0].stat = {c.minBonus, c.maxBonus};
  if (c.passiveRate > 0) {
    PassiveSkillSO skill;
    skill.type = PassiveSkillType::INCREASE_ENEMY_BONUS;
    skill.bonusRate = c.passiveRate;
    skills.skillStats = {skill};
  }
  // Starts above zero, so a grant that overwrote the coins instead of adding to them would be
  // seen.
  record->coin = 7;
  const CollectableGroupSO table = OneRow("coin_drop");
  Dropper(&table)->SpawnCollectable({1, 2, 0}, c.multiplier);
  EXPECT_EQ(record->coin, 7 + c.granted);
  EXPECT_THAT(posted, ElementsAre("UPDATE_COIN"));
}

// First case: 5 x 4 = 20, and 20 x 0.125 = 2.5 rounds to 2. Second: 7 x 2 = 14, and 14 x 0.25 =
// 3.5 rounds to 4. A half goes to the even neighbour, and both rates are exact in binary, so the
// products are true halves.
INSTANTIATE_TEST_SUITE_P(Collectables, CoinDrop,
                         ::testing::Values(CoinCase{"HalfDownToEven", 5, 6, 4, 0.125f, 20 + 2},
                                           CoinCase{"HalfUpToEven", 7, 8, 2, 0.25f, 14 + 4},
                                           CoinCase{"WithoutThePassiveSkill", 5, 6, 4, 0, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropTest, ADropShowsItsPickUpWhereTheEnemyFellThenIsBackInItsPool) {
  const CollectableGroupSO table = OneRow("coin_drop");
  CollectableManager* enemy = Dropper(&table);
  enemy->SpawnCollectable({1, 2, 0}, 1);
  // The first pool holds the coin drops. Its free copies are inactive, so the single active one is
  // the drop just made.
  const auto* pools = Cistern::PoolersManager::Ins();
  std::vector<Engine::SceneObject*> busy;
  for (const auto& copy : pools->poolerItems()[0].pooledObjects)
    if (const Cistern::Pooler* pooler = copy.Get(); pooler && pooler->gameObject().activeInHierarchy())
      busy.push_back(&pooler->gameObject());
  ASSERT_THAT(busy, SizeIs(1));
  Engine::SceneObject* drop = busy[0];
  EXPECT_EQ(drop->transform().position(), (Engine::Vec3{1, 2, 0}));
  StepSeconds(1);
  EXPECT_FALSE(drop->activeSelf()) << "its pick-up over, the drop is free again";
  enemy->SpawnCollectable({0, 0, 0}, 1);
  EXPECT_TRUE(drop->activeSelf()) << "the next kill takes the same copy";
}

TEST_F(DropTest, ADropWithoutItsAmountsGrantsNothingAndStays) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Coin");
  // No amounts are set on the component. Init must then leave the object active as well, since no
  // pick-up has begun that would put it away.
  auto* coin = o->AddComponent<CoinCollectable>();
  coin->Init(3);
  EXPECT_EQ(record->coin, 0);
  EXPECT_THAT(posted, IsEmpty());
  EXPECT_TRUE(o->activeSelf());
}

// ---- skill charges ----

TEST_F(DropTest, ASkillDropOfThreeAddsThreeSingleChargesThenTellsTheHud) {
  const CollectableGroupSO table = OneRow("skill_drop");
  // The multiplier of 5 has no effect on charges: there are still three, each added by a call of
  // its own with an amount of 1.
  Dropper(&table)->SpawnCollectable({}, 5);
  EXPECT_THAT(skillManager->added, SizeIs(3));
  EXPECT_THAT(skillManager->added, Each(Field(&std::pair<SkillCollectedType, int>::second, 1)));
  EXPECT_THAT(posted, IsEmpty()) << "the skill buttons hear of it 0.15 s later";
  // The two waits of 0.1 s fall on either side of the 0.15 s delay.
  StepSeconds(0.1);
  EXPECT_THAT(posted, IsEmpty());
  StepSeconds(0.1);
  EXPECT_THAT(posted, ElementsAre("SKILL_COLLECTED_UPDATE"));
  StepSeconds(1);
  EXPECT_THAT(posted, SizeIs(1));
}

TEST_F(DropTest, ASkillDropTakenBackEarlyStillTellsTheHudOnce) {
  const CollectableGroupSO table = OneRow("skill_drop");
  Dropper(&table)->SpawnCollectable({}, 1);
  // The drop goes back before its delay is over. The event must be posted at once rather than
  // lost, and the waiting one must not follow later as a second post.
  Cistern::PoolersManager::Ins()->RollBackAllToPools();
  EXPECT_THAT(posted, ElementsAre("SKILL_COLLECTED_UPDATE"));
  StepSeconds(0.5);
  EXPECT_THAT(posted, SizeIs(1));
}

TEST_F(DropTest, ASkillDropWithoutASkillManagerAddsNothingAndStillTellsTheHud) {
  Engine::Destroy(&skillManager->gameObject());
  // Lets the destruction take effect, so the drop finds no skill manager.
  Step();
  const CollectableGroupSO table = OneRow("skill_drop");
  Dropper(&table)->SpawnCollectable({}, 1);
  StepSeconds(0.3);
  EXPECT_THAT(posted, ElementsAre("SKILL_COLLECTED_UPDATE"));
}

// ---- chests ----

TEST_F(DropTest, AChestDropStoresANewChestUnsaved) {
  record->curLevelId = 2;
  // The saved text from before the drop, to show that only the record in memory has changed.
  const std::string stored = Engine::PlayerPrefs::GetString("GameData");
  const CollectableGroupSO table = OneRow("chest_drop");
  Dropper(&table)->SpawnCollectable({}, 3);
  ASSERT_THAT(record->chests, SizeIs(1));
  EXPECT_EQ(record->chests[0].openPrice, 300);
  EXPECT_EQ(record->chests[0].coinsBonus, 300) << "the kill's multiplier on the chest's coins";
  EXPECT_THAT(record->chests[0].skillBonusList, SizeIs(2));
  // The coins stay inside the chest until it is opened.
  EXPECT_EQ(record->coin, 0);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("GameData"), stored) << "the next save stores it";
}

// ---- the enemies' tables ----

using EnemyDrops = Tavrin::Testing::EngineTest;

TEST_F(EnemyDrops, EachEnemyTakenFromItsPoolDropsFromTheTableOfItsId) {
  std::string error;
  const auto catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
  ASSERT_NE(catalogue, nullptr) << error;
  RegisterEnemyPrefabs(catalogue->enemyStats, catalogue->drops);
  // Looks through the pools of every pooler for the key and returns the prefab that the pool
  // names, or null when no pool has that key. Going through the pool rather than a prefab name
  // tests the path by which enemies are really made.
  const auto templateOf = [&](const std::string& poolKey) -> std::shared_ptr<const Engine::Prefab> {
    for (const auto& pooler : catalogue->pools.objectPoolers)
      for (const auto& pool : pooler.pools)
        if (pool.id == poolKey) return Engine::PrefabLibrary::Find(pool.poolTemplate);
    return nullptr;
  };
  // The same id serves as the pool's key and as the key of the drop table.
  for (const auto& stat : catalogue->enemyStats.enemyStats) {
    const auto prefab = templateOf(stat.id);
    ASSERT_NE(prefab, nullptr) << stat.id;
    const auto* manager = prefab->Instantiate()->GetComponent<CollectableManager>();
    ASSERT_NE(manager, nullptr) << stat.id;
    // Compared by address: the prefab must point at the catalogue's own table and not at a copy,
    // so the catalogue has to outlive the enemies made from it.
    EXPECT_EQ(manager->m_dataSO, catalogue->drops.FindDropTable(stat.id)) << stat.id;
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing
