/*
 * Checks the easing curves at their ends, at half way and against each other. The first test walks
 * the enumerators by number, so it also shows that each one has a name that parses back to it. The
 * family test needs no stored values, because the in, out and in-out forms can be worked out from
 * one another.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace Tavrin::Engine {
namespace {

// Counts on InOutBounce being last and on values running from 0 without gaps. A named curve added
// after it makes the EnumCount check below fail.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(EaseTest, EveryCurveIsNamedAndLandsExactlyOnItsEnds) {
  ASSERT_EQ(EnumCount<Ease>(), static_cast<size_t>(kEaseCount));
  for (int i = 0; i < kEaseCount; ++i) {
    auto ease = static_cast<Ease>(i);
    std::string name = EnumName(ease);
    SCOPED_TRACE(name);
    Ease parsed{};
    ASSERT_TRUE(EnumFromName(name, parsed)) << "enumerator " << i << " has no name";
    EXPECT_EQ(parsed, ease);
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    // Progress outside 0..1 is clamped to the nearer end, even for curves that overshoot in
    // between.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 3), 1.0f);
  }
}

struct Family {
  Ease in, out, inOut;
  bool inOutIsHalvedIn;  // Back and Elastic use their own constants for InOut
};

TEST(EaseTest, InOutAndInOutFormsOfAFamilyAgree) {
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(EnumName(f.in));
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
      // Out is In turned half way round the point (0.5, 0.5). For Quad at t = 0.25 that is 1 -
      // 0.75² = 0.4375.
      EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5f) << "t=" << t;
      EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-5f) << "t=" << t;
      if (f.inOutIsHalvedIn && t < 0.5f) {
        // The first half of InOut is In at double speed and half height: Quad at t = 0.25 gives
        // 0.5² / 2 = 0.125.
        EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-5f) << "t=" << t;
      }
    }
  }
}

TEST(EaseTest, CurvesHaveTheirTextbookValuesHalfWay) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // The values follow from the formulas: OutQuart is 1 - 0.5⁴ = 0.9375, and InExpo is 2⁻⁵ =
  // 0.03125.
  const Case cases[] = {
      {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InCubic, 0.125f},     {Ease::OutQuart, 0.9375f},     {Ease::InQuint, 0.03125f},
      {Ease::InExpo, 0.03125f},    {Ease::OutCirc, 0.8660254f},   {Ease::InSine, 0.29289322f},
      {Ease::InBack, -0.0876975f}, {Ease::OutElastic, 1.015625f}, {Ease::OutBounce, 0.765625f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << EnumName(c.ease);
}

}  // namespace
}  // namespace Tavrin::Engine
