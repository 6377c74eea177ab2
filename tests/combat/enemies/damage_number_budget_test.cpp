// Damage numbers under a crowd, through real enemies and the real pools: below
// the crowd every hit has its own number; in a crowd an enemy's hits add to
// its number still rising; and at most so many are shown, the oldest making
// room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/enemies/EnemyFixture.h"
#include "combat/enemies/EnemyVisual.h"
#include "combat/enemies/FloatingDamage.h"
#include "combat/enemies/HealthBar.h"
#include "engine/core/PrefabLibrary.h"
#include "pooling/PoolersManager.h"
#include "screens/GlyphText.h"
#include "support/PoolTables.h"

namespace Tavrin::Plumeward::Testing {
namespace {

using Cistern::PoolersManager;
using Cistern::PoolerTarget;
using Tavrin::Testing::ProbePool;

class DamageNumberBudgetTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    stat.hp = 1000;  // hits never kill unless a test means them to
    // The pools find their prefabs by these names, so registration comes before Create. The walker
    // recipe takes the address of stat, which the fixture owns.
    Engine::PrefabLibrary::Register("DamageNumberBudgetTestWalker", EnemyRecipe("walker", &stat));
    Engine::PrefabLibrary::Register("HealthBar", HealthBarRecipe());
    Engine::PrefabLibrary::Register("DamageText", DamageTextRecipe());
    pools_ = PoolersManager::Create(Tavrin::Testing::Table({Tavrin::Testing::Pooler(
        {ProbePool("walker", 2, "DamageNumberBudgetTestWalker"), ProbePool("health_bar", 2, "HealthBar"),
         ProbePool("damage_text", 4, "DamageText")})}));
    Step();
    // The count is shared by all numbers rather than kept per scene, so leftovers would shift each
    // threshold the tests rely on.
    ASSERT_EQ(FloatingDamage::Shown(), 0) << "numbers of an earlier test still counted";
  }

  // Init runs on every spawn, since the pool may hand back a copy that has lived before. Returns
  // null when the pool gives nothing.
  Enemy* SpawnPooled(Engine::Vec3 at) {
    Engine::SceneObject* o = pools_->Spawn(PoolerTarget::NONE, "walker", at);
    Enemy* enemy = o ? o->GetComponent<Enemy>() : nullptr;
    if (enemy) enemy->Init(false);
    return enemy;
  }

  // Numbers of nobody's, as a crowd elsewhere on the field would show them.
  void Crowd(int count) {
    for (int i = 0; i < count; ++i) {
      Engine::SceneObject* o = pools_->Spawn(PoolerTarget::NONE, "damage_text", {-4, 8, 0});
      auto* number = o->GetComponent<FloatingDamage>();
      number->UpdateDamageTxt(99);
      // Appended in order of spawning, so the front is the oldest; the test of the limit indexes
      // the list on that basis.
      crowd_.emplace_back(number);
    }
  }

  // Compares the objects themselves, so a copy that goes back to the pool and is reused for an
  // enemy's number still counts as the crowd's until crowd_ is cleared.
  bool OfTheCrowd(const FloatingDamage* number) const {
    return std::any_of(crowd_.begin(), crowd_.end(), [&](const auto& c) { return c.Get() == number; });
  }

  // The texts of the numbers shown now beside the crowd's, sorted.
  std::vector<std::string> Texts(const Enemy* over = nullptr) {
    std::vector<std::string> texts;
    // The pools under this target also hold walkers and health bars, which have no FloatingDamage
    // and are passed over, as are numbers lying inactive.
    for (const auto& entry : *pools_->GetPooleds(PoolerTarget::NONE)) {
      const auto* number = entry.Get() ? entry->GetComponent<FloatingDamage>() : nullptr;
      if (!number || !number->isActiveAndEnabled() || OfTheCrowd(number)) continue;
      // Half a unit in x is enough to tell enemies apart only if they stand farther from each
      // other than that, as the ones at 0 and 3 do.
      if (over && std::abs(number->transform().position().x - over->transform().position().x) > 0.5f) continue;
      texts.push_back(number->m_damageTxt->text());
    }
    // Pool order says nothing about the order of hits. The sort is by text, so expected lists must
    // be written in string order.
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  PoolersManager* pools_ = nullptr;
  std::vector<Engine::Ref<FloatingDamage>> crowd_;
};

// A hit and the frames stepped before it; 0 puts it in the same frame as the one before.
struct Hit {
  int framesBefore;
  float damage;
};

struct BudgetCase {
  const char* name;
  int crowd;  // numbers of others' shown before the first hit
  std::vector<Hit> hits;
  std::vector<std::string> texts;
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

class DamageNumberHits : public DamageNumberBudgetTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(DamageNumberHits, ShowTheirNumbersAlone_OrAddedToTheEnemysRisingOneInACrowd) {
  Enemy* enemy = SpawnPooled({2, 3, 0});
  ASSERT_NE(enemy, nullptr);
  Crowd(GetParam().crowd);
  for (const Hit& hit : GetParam().hits) {
    Step(hit.framesBefore);
    enemy->TakeDamage(hit.damage);
  }
  EXPECT_EQ(Texts(), GetParam().texts);
}

constexpr int kCrowd = FloatingDamage::kCrowd;
// The first whole number of frames, at 60 a second, that is past the start of the fade.
constexpr int kFadeFrames = static_cast<int>(FloatingDamage::kFadeFrom * 60) + 1;

// In CrowdReachedOnTheWay the first hit brings the count to kCrowd - 1, so the second still gets
// its own number, which completes the crowd; the third adds to that newest one, 1.5 + 2 = 3.5, and
// 0.5 stays alone. In CrowdHitsWhileItRises the last hit comes 10 + kFadeFrames - 12 frames after
// the first, two short of kFadeFrames, so all three add up to 4. One hit at kFadeFrames finds the
// old number fading and starts another.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageNumberHits,
    ::testing::Values(
        BudgetCase{"NoCrowd", 0, {{0, 0.5f}, {0, 1.5f}, {0, 2}}, {"-0.5", "-1.5", "-2.0"}},
        BudgetCase{"NoCrowdHitsApart", 0, {{0, 0.5f}, {10, 1.5f}}, {"-0.5", "-1.5"}},
        // The enemy's own numbers count: its second one makes the crowd.
        BudgetCase{"CrowdReachedOnTheWay", kCrowd - 2, {{0, 0.5f}, {0, 1.5f}, {0, 2}}, {"-0.5", "-3.5"}},
        BudgetCase{"Crowd", kCrowd, {{0, 0.5f}, {0, 1.5f}, {0, 2}}, {"-4.0"}},
        BudgetCase{"CrowdHitsWhileItRises", kCrowd, {{0, 0.5f}, {10, 1.5f}, {kFadeFrames - 12, 2}}, {"-4.0"}},
        BudgetCase{"CrowdHitAfterItFades", kCrowd, {{0, 0.5f}, {kFadeFrames, 1.5f}, {0, 2}}, {"-0.5", "-3.5"}}));

TEST_F(DamageNumberBudgetTest, InACrowdEachEnemysHitsAddToItsOwnNumber) {
  Enemy* left = SpawnPooled({0, 3, 0});
  Enemy* right = SpawnPooled({3, 3, 0});
  Crowd(kCrowd);
  // The hits alternate, so a single "latest number" shared by all enemies would mix the sums; kept
  // apart they are 3 x 1 and 3 x 2.5.
  for (int i = 0; i < 3; ++i) {
    left->TakeDamage(1);
    right->TakeDamage(2.5f);
  }
  EXPECT_EQ(Texts(left), (std::vector<std::string>{"-3.0"}));
  EXPECT_EQ(Texts(right), (std::vector<std::string>{"-7.5"}));
}

TEST_F(DamageNumberBudgetTest, ANumberOfAnEnemysEarlierLifeTakesNoHitOfItsNext) {
  Crowd(kCrowd);
  Enemy* enemy = SpawnPooled({2, 3, 0});
  enemy->TakeDamage(1);
  enemy->gameObject().SetActive(false);  // back to its pool, its number still rising
  Enemy* again = SpawnPooled({2, 3, 0});
  // The case depends on getting the same copy back: only then could a link to the old number
  // survive and turn the two into one "-3.0".
  ASSERT_EQ(again, enemy);
  again->TakeDamage(2);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-1.0", "-2.0"}));
}

TEST_F(DamageNumberBudgetTest, AtMostSoManyAreShownTheOldestMakingRoomUntilTheCrowdIsGone) {
  constexpr int kMost = FloatingDamage::kMostShown;
  Crowd(kMost);
  ASSERT_EQ(FloatingDamage::Shown(), kMost);
  FloatingDamage* oldest = crowd_.front().Get();
  const auto hurried = [&] {
    int n = 0;
    // Numbers already gone inactive are left out, so this counts only those still fading early.
    for (const auto& c : crowd_) n += c.Get() && c->isActiveAndEnabled() && c->hurried();
    return n;
  };
  EXPECT_EQ(hurried(), 0) << "the most may be shown";
  Step(3);
  Enemy* enemy = SpawnPooled({2, 3, 0});
  enemy->TakeDamage(1);
  EXPECT_TRUE(oldest->hurried()) << "one more sends the oldest off";
  EXPECT_EQ(hurried(), 1);
  const float alpha = oldest->m_damageTxt->color().a;
  Step(2);
  EXPECT_LT(oldest->m_damageTxt->color().a, alpha) << "fading";
  // With the two frames above, this passes the whole hurried fade, whose length is in seconds.
  Step(static_cast<int>(FloatingDamage::kHurriedFade * 60));
  EXPECT_FALSE(oldest->gameObject().activeSelf()) << "gone long before its time";
  EXPECT_TRUE(crowd_[1]->gameObject().activeSelf()) << "the next oldest still shown";

  // The oldest has gone, so the enemy's number and the remaining crowd make exactly kMost. Ten
  // more send off entries 1 to 10, leaving 11 as the next in line; Shown still counts those
  // fading, hence the subtraction below.
  Crowd(10);
  EXPECT_EQ(hurried(), 10) << "one sent off for each newcomer";
  EXPECT_EQ(FloatingDamage::Shown() - hurried(), kMost) << "the rest all shown, no more";
  EXPECT_FALSE(crowd_[11]->hurried());
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-1.0"})) << "the enemy's number, newer than those, stays";

  StepSeconds(1);
  EXPECT_EQ(FloatingDamage::Shown(), 0);
  crowd_.clear();  // their copies are free for anyone's numbers now
  enemy->TakeDamage(0.5f);
  enemy->TakeDamage(1.5f);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-0.5", "-1.5"})) << "the crowd gone, a number per hit again";
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing
