/*
 * Computes easing curves without keeping any state. Evaluate settles the ends itself and passes
 * only progress strictly between 0 and 1 to Curve, which picks the formula for the ease. Power and
 * bounce curves share helpers, and their Out and InOut forms are built by mirroring and halving
 * one base shape.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Tavrin::Engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Expects n of at least 1; the loop adds the n - 1 further factors.
float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

// The In/Out/InOut forms of a power curve.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Two half-size copies meeting at 0.5. For n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int n) {
  return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas of equal steepness, each shifted to its own low point: 0, 0.75, 0.9375, 0.984375.
// They meet at height 1, since n equals d * d: at t = 1 / d the first gives n / (d * d) = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    // The root needs t within [0, 1], which Evaluate ensures.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
    // Backs away before advancing: about -0.1 near t = 0.42.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      u -= 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic:
      // A sine with a period of 0.3 in t, under an envelope that doubles every 0.1.
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
      return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace

// NaN gives 0 as well, because the first test is a negated comparison.
float Evaluate(Ease ease, float progress) {
  // The formulas only approach their ends (Expo, Elastic) or round near them:
  // the ends are pinned so a finished tween sits exactly on its target.
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  return Curve(ease, progress);
}

}  // namespace Tavrin::Engine
