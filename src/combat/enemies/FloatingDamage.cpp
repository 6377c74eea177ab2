#include "combat/enemies/FloatingDamage.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "screens/GlyphText.h"

namespace Tavrin::Plumeward {

void FloatingDamage::UpdateDamageTxt(float damage) {
  GlyphText* text = m_damageTxt.Get();
  if (!text) return;
  char digits[64];
  std::snprintf(digits, sizeof digits, "-%.1f", static_cast<double>(damage));
  text->SetText(digits);
}

void FloatingDamage::OnEnable() {
  m_age = 0;
  if (GlyphText* text = m_damageTxt.Get()) text->SetColor(color);
}

void FloatingDamage::Update() {
  const float dt = Engine::Time::deltaTime();
  m_age += dt;
  if (m_age >= kLifetime) {
    gameObject().SetActive(false);
    return;
  }
  Engine::Vec3 at = transform().localPosition();
  at.y += kRiseSpeed * dt;
  transform().SetLocalPosition(at);
  if (m_age > kFadeFrom)
    if (GlyphText* text = m_damageTxt.Get()) {
      Engine::Color faded = color;
      faded.a *= std::clamp(1 - (m_age - kFadeFrom) / (kLifetime - kFadeFrom), 0.0f, 1.0f);
      text->SetColor(faded);
    }
}

}  // namespace Tavrin::Plumeward
