#pragma once
// A damage number: "-" and the hit with one decimal ("-12.3"). Each time it is
// handed out it rises and fades, then deactivates itself, back to its pool.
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

  Engine::Ref<GlyphText> m_damageTxt;
  Engine::Color color = Engine::Color::White();

  void UpdateDamageTxt(float damage);

  void OnEnable() override;
  void Update() override;

 private:
  float m_age = 0;
};

}  // namespace Tavrin::Plumeward
