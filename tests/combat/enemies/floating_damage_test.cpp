// Damage numbers: the text of a hit, and a life that ends back in the pool.
#include <gtest/gtest.h>

#include "combat/enemies/FloatingDamage.h"
#include "content/EnemyPrefabs.h"
#include "engine/core/SceneObject.h"
#include "screens/GlyphText.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

class FloatingDamageTest : public Testing::EngineTest {
 protected:
  // Instantiated straight from the prefab at height 2 rather than through a pool, so a test holds
  // one copy through its whole life.
  FloatingDamage* MakeNumber() { return DamageTextPrefab().Instantiate(Engine::Vec3{1, 2, 0})->GetComponent<FloatingDamage>(); }
  bool StepUntilInactive(FloatingDamage* number) {
    // The cap of 120 frames turns a number that never switches itself off into a false result
    // instead of an endless loop.
    for (int i = 0; i < 120 && number->gameObject().activeSelf(); ++i) Step();
    return !number->gameObject().activeSelf();
  }
};

struct TextCase {
  float damage;
  const char* text;
};

class FloatingDamageText : public FloatingDamageTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FloatingDamageText, ShowsTheHitWithOneDecimal) {
  FloatingDamage* number = MakeNumber();
  number->UpdateDamageTxt(GetParam().damage);
  EXPECT_EQ(number->m_damageTxt->text(), GetParam().text);
}

// The minus sign goes on whatever the value, so 0 reads "-0.0", and whole values keep their
// decimal: 3 reads "-3.0".
INSTANTIATE_TEST_SUITE_P(Table, FloatingDamageText,
                         ::testing::Values(TextCase{12.34f, "-12.3"}, TextCase{100, "-100.0"}, TextCase{3, "-3.0"},
                                           TextCase{12.5f, "-12.5"}, TextCase{0, "-0.0"}, TextCase{123456.7f, "-123456.7"}));

TEST_F(FloatingDamageTest, ItRisesFadesAndGoesBackToItsPoolThenStartsAfreshWhenHandedOutAgain) {
  FloatingDamage* number = MakeNumber();
  GlyphText* text = number->m_damageTxt.Get();
  number->UpdateDamageTxt(7);
  Step(20);
  EXPECT_GT(number->transform().position().y, 2.2f);
  StepSeconds(0.2);
  EXPECT_LT(text->color().a, number->color.a);
  ASSERT_TRUE(StepUntilInactive(number));
  // Put back at its starting height and switched on by hand, as a hand-out would do; the copy and
  // its text are the same objects as before, so leftover fade or elapsed time would show here.
  number->transform().SetPosition({1, 2, 0});
  number->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(text->color().a, number->color.a);
  Step(20);
  EXPECT_TRUE(number->gameObject().activeSelf()) << "a whole life again";
}

TEST_F(FloatingDamageTest, LongerNumbersThanReservedStillShowEveryDigit) {
  FloatingDamage* number = MakeNumber();
  // The text is "-98765432.0", 11 characters, so 11 glyphs must be on. The later 1 reads "-1.0",
  // so the glyphs past the fourth have to go off again or old digits would trail the new text.
  number->UpdateDamageTxt(98765432.0f);
  const auto& glyphs = number->transform().children();
  int shown = 0;
  for (auto* g : glyphs) shown += g->gameObject().activeSelf();
  EXPECT_EQ(shown, static_cast<int>(number->m_damageTxt->text().size()));
  number->UpdateDamageTxt(1);
  shown = 0;
  for (auto* g : glyphs) shown += g->gameObject().activeSelf();
  EXPECT_EQ(shown, 4);
}

}  // namespace
}  // namespace Tavrin::Plumeward
