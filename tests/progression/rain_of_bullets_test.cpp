/*
 * Fires the fireball rain through the real manager's controller and reads back the targets and
 * damages that the probe bullets record. Stat changes go in first, then MakeRain builds the
 * manager and stops the controller, then enemies are placed and a frame passes before the scan.
 * Timing matters throughout: a volley is spread over many frames, so the tests compare what was
 * fired before and after a wait.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/GameState.h"
#include "progression/RainOfBullets.h"
#include "progression/SkillFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Type = SkillCollectedType;

class RainOfBulletsTest : public Testing::SkillTest {
 protected:
  // The fireball rain over probe bullets, ready to fire.
  RainOfBullets* MakeRain(int bullets) {
    // The cast is unchecked, so StatOf must hold a RainOfBulletSO for this kind.
    auto& stat = static_cast<RainOfBulletSO&>(StatOf(Type::RainOfFireball));
    stat.numberOfBullet = bullets;
    stat.bulletPoolKey = kProbeBulletPool;
    MakeManager();
    auto* rain = static_cast<RainOfBullets*>(manager->GetSkillController(Type::RainOfFireball));
    rain->ForceStop();
    return rain;
  }
};

TEST_F(RainOfBulletsTest, FiveBulletsOverTwoEnemiesAlternateInTheOrderDrawnAtAPacedRate) {
  RainOfBullets* rain = MakeRain(5);
  Testing::HitRecorder* a = MakeEnemy({0, 1.5f, 0});
  Testing::HitRecorder* b = MakeEnemy({2, 4.5f, 0});
  MakeEnemy({30, 3, 0});  // outside the circle
  Step();
  rain->Trigger();
  // No frame has passed since Trigger, so the first bullet leaves inside that call.
  EXPECT_EQ(Testing::ProbeBullet::targets.size(), 1u) << "the first at once";
  StepSeconds(0.09);
  EXPECT_EQ(Testing::ProbeBullet::targets.size(), 1u) << "then at least 0.1 s apart";
  StepSeconds(1);
  const auto& targets = Testing::ProbeBullet::targets;
  ASSERT_EQ(targets.size(), 5u);
  // The draw is random, so the first two targets are read from the result and either order is
  // accepted. The later bullets must then cycle through that same order: 0, 1, 0, 1, 0.
  Engine::SceneObject* first = targets[0];
  Engine::SceneObject* second = targets[1];
  EXPECT_TRUE((first == &a->gameObject() && second == &b->gameObject()) ||
              (first == &b->gameObject() && second == &a->gameObject()));
  EXPECT_EQ(targets, (std::vector<Engine::SceneObject*>{first, second, first, second, first}));
  for (float damage : Testing::ProbeBullet::damages) {
    EXPECT_GE(damage, 80);
    EXPECT_LE(damage, 100);
  }
}

TEST_F(RainOfBulletsTest, NoEnemyInRangeFiresNothingAndStillSpendsTheCharge) {
  RainOfBullets* rain = MakeRain(5);
  manager->AddSkill(Type::RainOfFireball, 1);
  MakeEnemy({30, 3, 0});
  Step();
  rain->Trigger();
  // Outlasts the 2 s active time, at whose end the charge is taken even though no bullet flew.
  StepSeconds(2.2);
  EXPECT_TRUE(Testing::ProbeBullet::targets.empty());
  EXPECT_EQ(manager->GetInGameSkillAmount(Type::RainOfFireball), 0);
}

TEST_F(RainOfBulletsTest, TargetsAreDrawnWithoutRepetitionAndAtMostOnePerBullet) {
  RainOfBullets* rain = MakeRain(3);
  for (int i = 0; i < 6; ++i) MakeEnemy({-2.0f + i, 3, 0});
  Step();
  const auto& drawn = rain->GetRandomTarget();
  ASSERT_EQ(drawn.size(), 3u);
  std::vector<Engine::SceneObject*> objects;
  for (const auto& ref : drawn) objects.push_back(ref.Get());
  // std::unique only drops equal neighbours, so the pointers are sorted first; it returns the end
  // iterator only when no target was drawn twice.
  std::sort(objects.begin(), objects.end());
  EXPECT_EQ(std::unique(objects.begin(), objects.end()), objects.end());
}

TEST_F(RainOfBulletsTest, ALevelThatEndsStopsTheVolleyStillFalling) {
  RainOfBullets* rain = MakeRain(20);
  MakeEnemy({0, 3, 0});
  Step();
  rain->Trigger();
  // Twenty bullets at least 0.1 s apart need 1.9 s or more, so the volley is far from done here.
  StepSeconds(0.5);
  const size_t fired = Testing::ProbeBullet::targets.size();
  bus->PostEvent(GameState::Completed);
  StepSeconds(2);
  EXPECT_EQ(Testing::ProbeBullet::targets.size(), fired);
}

TEST_F(RainOfBulletsTest, AVolleyFiredAgainBeforeTheLastEndedReplacesIt) {
  auto& stat = StatOf(Type::RainOfFireball);
  // Short timers let the skill be fired again at 0.4 s, while its twenty bullets are still
  // falling.
  stat.timeTrigger = 0.3f;
  stat.cooldownTime = 0.3f;
  RainOfBullets* rain = MakeRain(20);
  Testing::HitRecorder* enemy = MakeEnemy({0, 3, 0});
  Step();
  rain->Trigger();
  StepSeconds(0.4);
  const size_t fired = Testing::ProbeBullet::targets.size();
  enemy->gameObject().SetActive(false);  // the second scan finds nobody
  rain->Trigger();
  // Shows that the second Trigger was accepted. With an empty scan behind it, any further bullet
  // could only come from the first volley.
  ASSERT_TRUE(rain->IsTriggered());
  StepSeconds(3);
  EXPECT_EQ(Testing::ProbeBullet::targets.size(), fired);
}

}  // namespace
}  // namespace Tavrin::Plumeward
