#pragma once
// A damage number: "-" and the hit with one decimal ("-12.3"). Each time it is
// handed out it rises and fades, then deactivates itself, back to its pool.
//
// A budget for crowds, which otherwise stack hundreds of numbers into noise
// (and as many sprites): while kCrowd or more numbers are shown, a new hit on
// an enemy whose number is still rising, not yet fading, adds to that number
// ("-24.6" after two hits of 12.3; EnemyVisual asks TakesMore, then calls
// AddDamage) instead of starting one of its own. And at most kMostShown are
// shown at once: one more sends the oldest of them into a quick fade. Below
// the crowd every hit has its own number.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin {
class GlyphText;
}

namespace Tavrin::Plumeward {

class FloatingDamage : public Engine::Component {
 public:
  static constexpr float kLifetime = 0.8f;
  static constexpr float kRiseSpeed = 0.9f;  // world units per second
  static constexpr float kFadeFrom = 0.45f;  // seconds in, when the fade starts
  static constexpr int kCrowd = 24;
  static constexpr int kMostShown = 72;
  static constexpr float kHurriedFade = 0.12f;  // seconds: the oldest making room

  Engine::Ref<GlyphText> m_damageTxt;
  Engine::Color color = Engine::Color::White();

  void UpdateDamageTxt(float damage);

  // Numbers shown now (active, not yet faded out), hurried ones included.
  static int Shown() { return s_shown; }
  static bool Crowded() { return s_shown >= kCrowd; }
  // Tells this hand-out from the copy's later ones.
  uint64_t play() const { return m_play; }
  // Still the hand-out `play`, shown and not yet fading: a hit may add to it.
  bool TakesMore(uint64_t play) const;
  // The number shows `damage` more.
  void AddDamage(float damage);
  bool hurried() const { return m_hurried; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct HandOut {
    Engine::Ref<FloatingDamage> number;
    uint64_t play;
  };
  // Shown and not hurried yet.
  static bool Waiting(const HandOut& handOut);
  // Sends the oldest waiting number into its quick fade. After DropFinished,
  // which leaves a waiting one (if any) at the front.
  static void HurryTheOldest();
  static void DropFinished();
  void ShowText();

  float m_age = 0;
  float m_damage = 0;
  uint64_t m_play = 0;
  bool m_counted = false;  // in s_shown
  bool m_hurried = false;
  float m_hurriedAt = 0;  // age when hurried

  static inline int s_shown = 0;
  static inline int s_hurried = 0;
  static inline uint64_t s_plays = 0;
  // Hand-outs oldest first, from s_oldest on; those over or hurried are
  // dropped when they reach the front.
  static inline std::vector<HandOut> s_order;
  static inline size_t s_oldest = 0;
};

}  // namespace Tavrin::Plumeward
