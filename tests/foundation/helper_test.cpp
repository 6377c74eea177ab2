/*
 * Pins down the exact results of the shared helpers: upgrade sums, number texts, random picks,
 * animator queries, sprite fitting, transform changes and label texts. Many tests run a table of
 * inputs with worked results; floats are compared exactly where the order of the arithmetic
 * matters and with a tolerance where they are angles. Plain TEST serves what needs no engine,
 * while HelperTest and its subclasses bring one up and put back the static screen size afterwards.
 * Null and empty arguments are part of what is checked.
 */
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/ActionIds.h"
#include "foundation/CExtension.h"
#include "foundation/Helper.h"
#include "foundation/NumberText.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

// Declared values with gaps, so a draw that casts an index shows up.
enum class Gem { Ruby = 1, Opal = 5, Jade = 9 };

}  // namespace
}  // namespace Tavrin::Plumeward

namespace Tavrin::Engine {
template <>
struct EnumNames<Plumeward::Gem> {
  using E = Plumeward::Gem;
  // Lists the declared values 1, 5 and 9. A draw that cast an index from 0 to 2 would give 0 or 2,
  // which are not declared, and would never give Opal or Jade.
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::Ruby, "Ruby"},
      {E::Opal, "Opal"},
      {E::Jade, "Jade"},
  });
};
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::Camera;
using Engine::LogCapture;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Screen;
using Engine::SpriteRenderer;
using Engine::Transform;
using Engine::Vec3;

class HelperTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    Screen::SetSize(1080, 1920);
    Testing::EngineTest::TearDown();
  }

  static Camera* MakeMainCamera(float orthographicSize) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = orthographicSize;
    return cam;
  }
};

// ---- upgrade formulas ----

TEST(UpgradeFormulas, UpgradeFormDividesTheFloatLevel) {
  struct Case {
    int level;
    float factor;
    float expected;
  };
  // Each result is level / factor * 0.5 with the level turned into a float first: 3 / 2 * 0.5 =
  // 0.75. For 0 and -7 the quotient is -0, which compares equal to 0.
  const Case cases[] = {
      {0, 3, 0},
      {0, -7, 0},
      {1, 2, 0.25f},  // an integer division would give 0
      {3, 2, 0.75f},
      {-4, 2, -1},
      {1, 3, 1.0f / 3.0f * 0.5f},
      // 2^24 + 1 has no float: it becomes 2^24 before the division.
      {16777217, 1, 8388608.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Helper::UpgradeForm(c.level, c.factor), c.expected) << "level " << c.level << ", factor " << c.factor;
}

TEST(UpgradeFormulas, MaxUpgradeValueSumsOneTermPerLevelFromZero) {
  struct Case {
    float factor, oldValue, rate;
    int level;
    bool isPercent;
    float expected;
  };
  // Term k, for k from 0 to level - 1, is k / factor * 0.5 * rate, divided by 100 for a
  // percentage. With factor 2 and rate 4 that is 0, 1, 2, so 10 becomes 13 after three levels. A
  // level of 0 or less has no terms and returns the old value.
  const Case cases[] = {
      {2, 10, 4, 3, false, 13},  // 10 + 0 + 1 + 2
      // 10 + 0 + 0.01 + 0.02 added in floats: one ulp above the float nearest 10.03.
      {2, 10, 4, 3, true, 10.030000686645508f},
      {2, 10, 4, 1, false, 10},  // the first upgrade's term has k = 0
      {2, 10, 4, 0, false, 10},
      {2, 10, 4, -5, true, 10},
      {4, 1.5f, 8, 4, false, 1.5f + 0 + 1 + 2 + 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Helper::MaxUpgradeValue(c.factor, c.oldValue, c.rate, c.level, c.isPercent), c.expected)
        << "factor " << c.factor << ", level " << c.level << (c.isPercent ? ", percent" : "");
  EXPECT_FLOAT_EQ(Helper::MaxUpgradeValue(2, 10, 4, 3, true), 10.03f);
}

// ---- number texts ----

TEST(NumberTexts, ShortestIsTheRoundTripDefaultText) {
  struct Case {
    double value;
    const char* expected;
  };
  // 1e16 is still written in plain digits and 1e17 takes the exponent form; at the small end
  // 0.0001 is plain and 0.00001 is not. The exponent has at least two digits. 9007199254740993 is
  // 2^53 + 1, which no double holds, so the literal is already 2^53 when the call gets it.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "-0"},
      {12.5, "12.5"},
      {1000, "1000"},
      {-1234, "-1234"},
      {0.1 + 0.2, "0.30000000000000004"},
      {9007199254740993.0, "9007199254740992"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {1e21, "1E+21"},
      {1e100, "1E+100"},
      {DBL_MAX, "1.7976931348623157E+308"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::Shortest(c.value), c.expected) << "for " << c.expected;
}

// A float shows its own shortest digits, not those of the double it widens to.
TEST(NumberTexts, ShortestFloatTextIsTheFloatsOwnDefaultForm) {
  struct Case {
    float value;
    const char* expected;
  };
  // 123456789.0f is stored as 123456792; the eight digits 12345679 are enough to identify it, and
  // a zero fills the last place. The exponent form starts earlier than for doubles: 1e9 already
  // has it. Widened to double, 0.1f would show as 0.10000000149011612.
  const Case cases[] = {
      {50, "50"},
      {62.5f, "62.5"},
      {0.1f, "0.1"},
      {16.666668f, "16.666668"},
      {-0.3f, "-0.3"},
      {123456789.0f, "123456790"},
      {1e9f, "1E+09"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {FLT_MAX, "3.4028235E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::Shortest(c.value), c.expected) << "for " << c.expected;
}

TEST(NumberTexts, BigCurrencyFormatSwitchesOnTheTextLength) {
  struct Case {
    double amount;
    const char* expected;
  };
  // The length of the shortest text, sign and point included, picks the unit: up to 4 characters
  // stay as they are, 5 or 6 are divided by 1000 and get K, 7 or more are divided by a million and
  // get M. So 12.345 with 6 characters becomes 0.01K, and 1e21, whose text is "1E+21", gets K. The
  // unit is not chosen again after rounding, hence 1000K. Infinity and NaN keep their own text.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1000"},
      {9999, "9999"},
      {12.5, "12.5"},  // 4 characters
      {-123, "-123"},
      {-1234, "-1.23K"},  // 5 characters with the sign
      {10000, "10K"},
      {12344, "12.34K"},
      {12345, "12.35K"},   // a half goes up...
      {-12345, "-12.35K"},  // ...away from zero
      {12.345, "0.01K"},
      {1234.5, "1.23K"},
      {100000, "100K"},
      {123456, "123.46K"},
      {999999, "1000K"},
      {-0.001, "0K"},  // rounds to zero: no sign
      {1e21, "1000000000000000000K"},
      {1234567, "1.23M"},
      {-123456, "-0.12M"},  // 7 characters with the sign
      {1235000, "1.24M"},
      {1245000, "1.25M"},  // not to even
      {10000000, "10M"},
      {999995000, "1000M"},
      {99999.5, "0.1M"},
      {0.1 + 0.2, "0M"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Helper::BigCurrencyFormat(c.amount), c.expected) << "for " << NumberText::Shortest(c.amount);
}

TEST(NumberTexts, GroupedPutsACommaBetweenThousands) {
  struct Case {
    long long value;
    const char* expected;
  };
  // LLONG_MIN has no positive counterpart in long long, so negating it first would overflow. -999
  // checks that the sign is not counted as a digit and gets no comma.
  const Case cases[] = {
      {0, "0"},          {999, "999"},           {1000, "1,000"},
      {40000, "40,000"}, {1234567, "1,234,567"}, {-1500, "-1,500"},
      {-999, "-999"},    {LLONG_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::Grouped(c.value), c.expected);
}

TEST(NumberTexts, ScaledRoundsTheExactBinaryValue) {
  // 1234999.9999999998 lies below 1235000: pre-rounding to 15 digits would
  // make it a half and round it up.
  EXPECT_EQ(NumberText::Scaled(1234999.9999999998, 6, 2, "M"), "1.23M");
  // The arguments are the value, the power of ten to divide by, the most decimals to show and the
  // suffix. 0.125 is exact in binary, so this is a true half, and it goes up.
  EXPECT_EQ(NumberText::Scaled(0.125, 0, 2, ""), "0.13");
  EXPECT_EQ(NumberText::Scaled(0.005, 0, 2, "x"), "0.01x");
  // 0.0049 rounds to 0.00, and zeros at the end are dropped together with the point.
  EXPECT_EQ(NumberText::Scaled(0.0049, 0, 2, "x"), "0x");
}

// ---- random picks ----

TEST(NumberTexts, TwoDigitsPadsTheMagnitudeAndKeepsTheSignOutside) {
  struct Case {
    long long value;
    const char* expected;
  };
  // Longer numbers are not cut, and the minus is not counted towards the two digits: -1 gives -01.
  // The smallest value is included because its magnitude does not fit a long long.
  for (const Case& c : {Case{0, "00"}, Case{7, "07"}, Case{30, "30"}, Case{123, "123"}, Case{-1, "-01"},
                        Case{std::numeric_limits<long long>::min(), "-9223372036854775808"}})
    EXPECT_EQ(NumberText::TwoDigits(c.value), c.expected);
}

TEST_F(HelperTest, GetRandomGivesNothingForAnEmptyList) {
  std::vector<int> none;
  const std::vector<int> constNone;
  EXPECT_EQ(Helper::GetRandom(none), nullptr);
  EXPECT_EQ(Helper::GetRandom(constNone), nullptr);
  EXPECT_EQ(Helper::GetRandom(std::span<int>{}), nullptr);
}

TEST_F(HelperTest, GetRandomPointsIntoTheListAndReachesEveryElement) {
  std::vector<std::string> items{"a", "b", "c", "d"};
  std::set<const std::string*> seen;
  // With 400 even draws from four elements, the chance of missing one is about 4 * 0.75^400,
  // practically zero.
  for (int i = 0; i < 400; ++i) {
    std::string* pick = Helper::GetRandom(items);
    ASSERT_NE(pick, nullptr);
    // The range check shows that the pointer leads to an element of the list and not to a copy.
    ASSERT_GE(pick, items.data());
    ASSERT_LT(pick, items.data() + items.size());
    seen.insert(pick);
  }
  EXPECT_EQ(seen.size(), items.size());
}

TEST_F(HelperTest, GetRandomEnumDrawsOnlyDeclaredValuesAndAllOfThem) {
  std::map<Gem, int> counts;
  for (int i = 0; i < 600; ++i) ++counts[Helper::GetRandomEnum<Gem>()];
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [gem, n] : counts) {
    EXPECT_TRUE(gem == Gem::Ruby || gem == Gem::Opal || gem == Gem::Jade) << static_cast<int>(gem);
    // Even draws give about 200 each with a spread of about 12, so 100 leaves wide room for chance
    // and still catches a strong bias.
    EXPECT_GT(n, 100) << Engine::EnumName(gem);
  }
}

TEST_F(HelperTest, GetRandomEnumExceptNeverReturnsTheExceptedValue) {
  std::set<GameplayAction> seen;
  for (int i = 0; i < 3000; ++i) {
    GameplayAction a = Helper::GetRandomEnum(GameplayAction::UPDATE_COIN);
    ASSERT_NE(a, GameplayAction::UPDATE_COIN) << "draw " << i;
    seen.insert(a);
  }
  // 18 declared values less the excepted one; 3000 even draws give each about 176.
  EXPECT_EQ(seen.size(), 17u) << "every other value still comes up";
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Helper::GetRandomEnum(EnemyAction::DIE), EnemyAction::TAKE_DAMAGE);
}

TEST(EnumCounting, CountsDeclaredValuesNotTheirRange) {
  // Also requires the count to be usable at compile time. Three values are declared, though they
  // run from 1 to 9.
  static_assert(Helper::GetEnumCounting<Gem>() == 3);
  EXPECT_EQ(Helper::GetEnumCounting<GameplayAction>(), 18);
  EXPECT_EQ(Helper::GetEnumCounting<EnemyAction>(), 2);
}

// ---- animation helpers ----

class AnimHelperTest : public HelperTest {
 protected:
  void SetUp() override {
    HelperTest::SetUp();
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.resize(2);
    controller->layers[0].states = {{"Idle", "idle"}, {"Shoot", "shoot"}};
    controller->layers[1].name = "Face";
    controller->layers[1].states = {{"Blink", "blink"}, {"Smile", ""}};
    // "idle" appears twice with different lengths, so the lookup can be seen to take the first.
    controller->animationClips = {{"idle", 1.0f}, {"shoot", 0.4f}, {"blink", 0.2f}, {"idle", 9.0f}};
    m_controller = controller;
    anim = SceneObject::Create("unit")->AddComponent<Animator>();
    anim->SetController(controller);
  }

  Animator* anim = nullptr;
  std::shared_ptr<const AnimatorController> m_controller;
};

TEST_F(AnimHelperTest, WithoutAControllerAStateCountsAsActiveAndNothingPlays) {
  Animator* bare = SceneObject::Create("bare")->AddComponent<Animator>();
  for (const Animator* a : {static_cast<const Animator*>(nullptr), static_cast<const Animator*>(bare)}) {
    // With no controller a state counts as active whatever the name and layer, while playing it is
    // refused; code that waits for a state is then not held up.
    EXPECT_TRUE(Helper::IsAnimStateActive(a, "Idle", 0));
    EXPECT_TRUE(Helper::IsAnimStateActive(a, "Anything", 3));
    EXPECT_FALSE(Helper::IsAnimCanPlayState(a, "Idle", 0));
    EXPECT_EQ(Helper::GetClip(a, "idle"), nullptr);
  }
  Helper::PlayAnim(nullptr, "Idle", 0);
  Helper::PlayAnim(bare, "Idle", 0);
  EXPECT_TRUE(bare->GetCurrentStateName(0).empty());
}

TEST_F(AnimHelperTest, StateChecksReadTheGivenLayer) {
  // The first state listed in a layer is current from the start: Idle on layer 0, Blink on layer
  // 1.
  EXPECT_TRUE(Helper::IsAnimStateActive(anim, "Idle", 0));
  EXPECT_FALSE(Helper::IsAnimStateActive(anim, "Shoot", 0));
  EXPECT_TRUE(Helper::IsAnimStateActive(anim, "Blink", 1));
  EXPECT_FALSE(Helper::IsAnimStateActive(anim, "Idle", 1));

  EXPECT_FALSE(Helper::IsAnimCanPlayState(anim, "Idle", 0)) << "already current";
  EXPECT_TRUE(Helper::IsAnimCanPlayState(anim, "Shoot", 0));
  EXPECT_FALSE(Helper::IsAnimCanPlayState(anim, "Smile", 0)) << "on the other layer";
  EXPECT_TRUE(Helper::IsAnimCanPlayState(anim, "Smile", 1));
  EXPECT_FALSE(Helper::IsAnimCanPlayState(anim, "Shoot", 5)) << "no such layer";
  EXPECT_FALSE(Helper::IsAnimCanPlayState(anim, "Run", 0));
}

TEST_F(AnimHelperTest, PlayAnimDoesNotRestartARunningState) {
  Step(12);
  const float elapsed = anim->GetCurrentStateTime(0);
  ASSERT_GT(elapsed, 0.0f);
  // Asking for the state that is already running must leave its time alone; callers may then ask
  // for it every frame.
  for (int i = 0; i < 3; ++i) Helper::PlayAnim(anim, "Idle", 0);
  EXPECT_EQ(anim->GetCurrentStateTime(0), elapsed);

  Helper::PlayAnim(anim, "Shoot", 0);
  EXPECT_EQ(anim->GetCurrentStateName(0), "Shoot");
  // The switch takes place within the call, with no frame stepped, and starts at time 0.
  EXPECT_EQ(anim->GetCurrentStateTime(0), 0.0f);
  Step(3);
  const float shooting = anim->GetCurrentStateTime(0);
  Helper::PlayAnim(anim, "Shoot", 0);
  EXPECT_EQ(anim->GetCurrentStateTime(0), shooting);

  Helper::PlayAnim(anim, "Run", 0);
  EXPECT_EQ(anim->GetCurrentStateName(0), "Shoot");
  Helper::PlayAnim(anim, "Smile", 1);
  EXPECT_EQ(anim->GetCurrentStateName(1), "Smile");
  EXPECT_EQ(anim->GetCurrentStateName(0), "Shoot");
}

TEST_F(AnimHelperTest, GetClipFindsTheFirstClipOfThatName) {
  EXPECT_EQ(Helper::GetClip(anim, "idle"), &m_controller->animationClips[0]);
  EXPECT_EQ(Helper::GetClip(anim, "blink"), &m_controller->animationClips[2]);
  EXPECT_EQ(Helper::GetClip(anim, "Idle"), nullptr) << "clip names, not state names";
}

// ---- camera and sprite fitting ----

TEST_F(HelperTest, Get2DCamSizeIsTheMainCamerasVisibleWorld) {
  EXPECT_EQ(Helper::Get2DCamSize(), Engine::Vec2{}) << "no main camera";
  Screen::SetSize(1080, 1920);
  MakeMainCamera(5.3f);
  Engine::Vec2 size = Helper::Get2DCamSize();
  // The height is twice the orthographic size, 10.6, and the width is that times 1080 / 1920,
  // 5.9625; the literals carry the float rounding.
  EXPECT_EQ(size.x, 5.962500095367432f);
  EXPECT_EQ(size.y, 10.600000381469727f);
}

TEST_F(HelperTest, FitSpriteToScreenScalesToTheCameraWithOffsets) {
  // Camera size 5.3 on 1080 x 1920; the sprite is 1.3 x 3.33 world units.
  // The width term differs in its last bit when H is a float, so H is a double.
  constexpr float kFitX = 4.6865386962890625f;  // 10.6 / 1920 * 1080 / 1.3 + 0.1
  constexpr float kFitY = 3.383183479309082f;   // 10.6 / 3.33 + 0.2
  struct Case {
    const char* name;
    bool resetScale, fitX, fixY;
    Vec3 expected;
  };
  // Each fit replaces the scale of its own axis and adds the offset of both axes. Width only
  // therefore gives y = 1 + 0.2 after a reset and 4 + 0.2 with the kept scale. With both fits the
  // x offset comes in twice, 4.6865 + 0.1 = 4.7865, while y is replaced by the height fit and
  // holds its offset once. With neither fit no offset is added.
  const Case cases[] = {
      {"width only", true, true, false, {kFitX, 1.2f, 1}},
      {"height only", true, false, true, {1.1f, kFitY, 1}},
      {"both: offsetX twice", true, true, true, {4.786538600921631f, kFitY, 1}},
      {"width, kept scale", false, true, false, {kFitX, 4.2f, 7}},
      {"neither", false, false, false, {3, 4, 7}},
      {"neither, reset", true, false, false, {1, 1, 1}},
  };
  Screen::SetSize(1080, 1920);
  MakeMainCamera(5.3f);
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->width = 130;
  sprite->height = 333;
  for (const Case& c : cases) {
    auto* sr = SceneObject::Create(c.name)->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->transform().SetLocalScale({3, 4, 7});
    Helper::FitSpriteToScreen(sr, c.resetScale, c.fitX, c.fixY, 0.1f, 0.2f);
    EXPECT_EQ(sr->transform().localScale(), c.expected) << c.name;
  }
}

TEST_F(HelperTest, FitSpriteToScreenWithoutCameraOrSpriteWarnsAndKeepsTheScale) {
  auto* sr = SceneObject::Create("backdrop")->AddComponent<SpriteRenderer>();
  sr->transform().SetLocalScale({3, 4, 7});
  LogCapture log(Engine::LogLevel::Warning);
  Helper::FitSpriteToScreen(sr, false, true, true, 0, 0);
  MakeMainCamera(5);
  Helper::FitSpriteToScreen(sr, false, true, true, 0, 0);
  // Three calls give just two log lines: a null renderer is passed over in silence.
  Helper::FitSpriteToScreen(nullptr, true, true, true, 0, 0);
  EXPECT_EQ(sr->transform().localScale(), (Vec3{3, 4, 7}));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"FitSpriteToScreen: no main camera to fit 'backdrop' to",
                                                   "FitSpriteToScreen: 'backdrop' has no sprite with a size"}));
}

// ---- transforms ----

TEST_F(HelperTest, RotateFollowDirectionFacesTheEndPoint) {
  struct Case {
    Vec3 start, end;
    float degrees;
  };
  // The angle is that of end minus start, measured from the x axis: from (1, 1) to (-4, 1) is (-5,
  // 0) and so 180.
  const Case cases[] = {
      {{0, 0}, {3, 0}, 0},
      {{0, 0}, {0, 2}, 90},
      {{1, 1}, {-4, 1}, 180},
      {{0, 0}, {0, -5}, -90},
      {{1, 1}, {2, 2}, 45},
      {{2, 3}, {2, 3}, 0},           // no direction
      {{2, 3}, {2, 3.000001f}, 0},   // shorter than 0.00001: no direction either
  };
  Transform& t = SceneObject::Create("bullet")->transform();
  for (const Case& c : cases) {
    // Starts each case at 33 degrees, so the cases without a direction show that 0 is written and
    // not that the old rotation was kept.
    t.SetLocalEulerAngles({0, 0, 33});
    Helper::RotateFollowDirection(c.start, c.end, &t);
    EXPECT_NEAR(t.rotationZ(), c.degrees, 1e-4f) << "towards (" << c.end.x - c.start.x << ", " << c.end.y - c.start.y
                                                  << ")";
  }
  Helper::RotateFollowDirection({0, 0}, {1, 1}, nullptr);
}

TEST_F(HelperTest, RotateFollowDirectionSetsTheWorldRotationUnderARotatedParent) {
  Transform& parent = SceneObject::Create("turret")->transform();
  parent.SetLocalEulerAngles({0, 0, 30});
  Transform& t = SceneObject::Create("barrel", &parent)->transform();
  Helper::RotateFollowDirection({0, 0}, {0, 1}, &t);
  EXPECT_NEAR(t.rotationZ(), 90, 1e-4f);
  // World 90 under a parent at 30 leaves 60 as the local angle.
  EXPECT_NEAR(t.localEulerAngles().z, 60, 1e-4f);
}

class AssignToRootTest : public HelperTest {
 protected:
  void SetUp() override {
    HelperTest::SetUp();
    root = &SceneObject::Create("node")->transform();
    // The root has a position, scale and rotation of its own, so that local and world values
    // differ and cannot be mixed up unnoticed.
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalScale({2, 2, 2});
    root->SetLocalEulerAngles({0, 0, 90});
    obj = &SceneObject::Create("item")->transform();
    obj->SetLocalPosition({1, 1, 0});
    obj->SetLocalScale({3, 3, 3});
    obj->SetLocalEulerAngles({0, 0, 45});
  }
  Transform* root = nullptr;
  Transform* obj = nullptr;
};

TEST_F(AssignToRootTest, WithoutChangeSetsLocalPositionScaleAndNoRotation) {
  Helper::AssignToRoot(root, obj, {0, 0.5f, 0}, {0.9f, 0.9f, 0.9f}, false);
  EXPECT_EQ(obj->parent(), root);
  EXPECT_EQ(obj->localPosition(), (Vec3{0, 0.5f, 0}));
  EXPECT_EQ(obj->localScale(), (Vec3{0.9f, 0.9f, 0.9f}));
  EXPECT_EQ(obj->localEulerAngles(), Vec3{});
}

TEST_F(AssignToRootTest, WithChangeKeepsWorldScaleAndRotationButSetsLocalPosition) {
  Helper::AssignToRoot(root, obj, {0, 0.5f, 0}, {0.9f, 0.9f, 0.9f}, true);
  EXPECT_EQ(obj->parent(), root);
  EXPECT_EQ(obj->localPosition(), (Vec3{0, 0.5f, 0}));
  // Under a root scaled by 2 the world scale of 3 needs a local 1.5; likewise a world angle of 45
  // under 90 gives the local -45.
  EXPECT_EQ(obj->lossyScale(), (Vec3{3, 3, 3})) << "scale argument ignored";
  EXPECT_NEAR(obj->rotationZ(), 45, 1e-4f);
  EXPECT_NEAR(obj->localEulerAngles().z, -45, 1e-4f);
}

TEST_F(AssignToRootTest, NullRootMovesToTheSceneRootAndNullObjectIsIgnored) {
  // Puts the object under the root first, so the null root that follows really has to detach it.
  // With no parent the local position is also the world position.
  Helper::AssignToRoot(root, obj, {}, Vec3::One(), false);
  Helper::AssignToRoot(nullptr, obj, {4, 5, 0}, {2, 2, 2}, false);
  EXPECT_EQ(obj->parent(), nullptr);
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_EQ(obj->position(), (Vec3{4, 5, 0}));
  Helper::AssignToRoot(root, nullptr, {}, Vec3::One(), false);
  EXPECT_EQ(root->childCount(), 0);
}

TEST_F(HelperTest, ClearChildsSwitchesEveryChildOffAtOnceAndDestroysItAtTheEndOfTheFrame) {
  SceneObject* grid = SceneObject::Create("grid");
  // Ref handles, because the test looks at the children after they have been destroyed.
  std::vector<Ref<SceneObject>> children;
  for (int i = 0; i < 3; ++i) children.emplace_back(SceneObject::Create("entry", &grid->transform()));
  Ref<SceneObject> grandchild = SceneObject::Create("icon", &children[1]->transform());

  Helper::ClearChilds(&grid->transform());
  for (const auto& c : children) {
    ASSERT_TRUE(c) << "still there until the frame ends";
    EXPECT_TRUE(c->IsDestroying());
    EXPECT_FALSE(c->activeSelf()) << "an old entry must not go on hearing events while the list is rebuilt";
  }
  Step();
  for (const auto& c : children) EXPECT_FALSE(c);
  EXPECT_FALSE(grandchild);
  EXPECT_EQ(grid->transform().childCount(), 0);
  EXPECT_FALSE(grid->IsDestroying());

  // A null parent and one that is already empty are both accepted.
  Helper::ClearChilds(nullptr);
  Helper::ClearChilds(&grid->transform());
  Step();
}

// ---- text helpers ----

TEST_F(HelperTest, CExtensionSetsTextAndColourOnlyWhereThereIsAText) {
  SceneObject* label = SceneObject::Create("label");
  auto* text = label->AddComponent<Engine::Text>();
  SceneObject* plain = SceneObject::Create("plain");

  CExtension::SetText(label, "1.23K");
  EXPECT_EQ(text->text(), "1.23K");
  CExtension::SetText(text, "Max");
  EXPECT_EQ(text->text(), "Max");
  CExtension::SetTextColor(label, Engine::Color::Red());
  EXPECT_EQ(text->color(), Engine::Color::Red());

  CExtension::SetText(plain, "lost");
  CExtension::SetTextColor(plain, Engine::Color::Red());
  // The casts choose between the SceneObject and Text overloads, as a plain nullptr would fit
  // both.
  CExtension::SetText(static_cast<SceneObject*>(nullptr), "lost");
  CExtension::SetText(static_cast<Engine::Text*>(nullptr), "lost");
  CExtension::SetTextColor(nullptr, Engine::Color::Red());
  EXPECT_EQ(plain->GetComponent<Engine::Text>(), nullptr);
  EXPECT_EQ(text->text(), "Max");
}

}  // namespace
}  // namespace Tavrin::Plumeward
