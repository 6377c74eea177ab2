/*
 * Shows a rising, fading damage number and limits how many play at full length. Static counters
 * and a hand-out list are shared by all the numbers: OnEnable counts the new one and, over the
 * limit, hurries the oldest still waiting; Update fades it and deactivates it, and OnDisable takes
 * it off the counts.
 */
#include "combat/enemies/FloatingDamage.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "screens/GlyphText.h"

namespace Tavrin::Plumeward {

void FloatingDamage::UpdateDamageTxt(float damage) {
  m_damage = damage;
  ShowText();
}

void FloatingDamage::AddDamage(float damage) {
  m_damage += damage;
  ShowText();
}

void FloatingDamage::ShowText() {
  GlyphText* text = m_damageTxt.Get();
  if (!text) return;
  char digits[64];
  // One decimal, so 12.34 reads -12.3; even the largest float, with 39 digits before the point,
  // fits the buffer.
  std::snprintf(digits, sizeof digits, "-%.1f", static_cast<double>(m_damage));
  text->SetText(digits);
}

bool FloatingDamage::TakesMore(uint64_t play) const {
  return m_counted && m_play == play && !m_hurried && m_age < kFadeFrom;
}

void FloatingDamage::OnEnable() {
  m_age = 0;
  m_damage = 0;
  // A new number for each hand-out lets holders of an old reference tell that this pooled copy has
  // since been reused.
  m_play = ++s_plays;
  if (!m_counted) {
    m_counted = true;
    ++s_shown;
  }
  DropFinished();
  // This number is already counted but not yet listed, so it cannot be the one hurried. One
  // hurried per hand-out is enough, as each adds only one.
  if (s_shown - s_hurried > kMostShown) {
    HurryTheOldest();
    DropFinished();
  }
  s_order.push_back({this, m_play});
  if (GlyphText* text = m_damageTxt.Get()) text->SetColor(color);
}

void FloatingDamage::OnDisable() {
  if (m_counted) --s_shown;
  if (m_hurried) --s_hurried;
  m_counted = m_hurried = false;
}

void FloatingDamage::Update() {
  const float dt = Engine::Time::deltaTime();
  m_age += dt;
  const float hurry = m_hurried ? (m_age - m_hurriedAt) / kHurriedFade : 0;
  if (m_age >= kLifetime || hurry >= 1) {
    gameObject().SetActive(false);
    return;
  }
  Engine::Vec3 at = transform().localPosition();
  at.y += kRiseSpeed * dt;
  transform().SetLocalPosition(at);
  if (m_age > kFadeFrom || m_hurried)
    if (GlyphText* text = m_damageTxt.Get()) {
      Engine::Color faded = color;
      // Two fades multiply: a number hurried before kFadeFrom has its first factor clamped to 1,
      // so the hurry alone dims it.
      faded.a *= std::clamp(1 - (m_age - kFadeFrom) / (kLifetime - kFadeFrom), 0.0f, 1.0f) * (1 - hurry);
      text->SetColor(faded);
    }
}

bool FloatingDamage::Waiting(const HandOut& handOut) {
  const FloatingDamage* number = handOut.number.Get();
  return number && number->m_counted && number->m_play == handOut.play && !number->m_hurried;
}

void FloatingDamage::HurryTheOldest() {
  if (s_oldest == s_order.size()) return;
  // The reference is valid because DropFinished, run just before, stops only at an entry that is
  // still waiting.
  FloatingDamage& number = *s_order[s_oldest++].number.Get();
  number.m_hurried = true;
  number.m_hurriedAt = number.m_age;
  ++s_hurried;
}

void FloatingDamage::DropFinished() {
  // Numbers end in the order they were handed out, so what is over waits at
  // the front, and the list stays about as long as the numbers shown.
  while (s_oldest < s_order.size() && !Waiting(s_order[s_oldest])) ++s_oldest;
  // Erasing only once half the list is finished keeps the shifting cheap: with 10 entries it waits
  // until 5 are over.
  if (s_oldest * 2 >= s_order.size()) {
    s_order.erase(s_order.begin(), s_order.begin() + static_cast<std::ptrdiff_t>(s_oldest));
    s_oldest = 0;
  }
}

}  // namespace Tavrin::Plumeward
