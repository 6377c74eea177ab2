/*
 * UpdateValue only records a clamped target and restarts the glide; Update then moves the drawn
 * width there linearly over kFillTime seconds.
 */
#include "combat/enemies/HealthBar.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {

void HealthBar::UpdateValue(float progress, bool isReverse) {
  progress = std::clamp(isReverse ? 1 - progress : progress, 0.0f, 1.0f);
  m_fillAmount = progress;
  // Starting from the drawn width keeps a new value from making the bar jump in mid-glide: from
  // 0.8 to 0.5, half the glide shows 0.65.
  m_from = m_shown;
  m_glide = 0;
}

void HealthBar::OnEnable() {
  m_fillAmount = m_shown = m_from = 1;
  m_glide = 1;
  Draw();
}

void HealthBar::Update() {
  ImageFilled::Update();
  if (m_glide >= 1) return;
  m_glide = std::min(1.0f, m_glide + Engine::Time::deltaTime() / kFillTime);
  m_shown = m_from + (m_fillAmount - m_from) * m_glide;
  Draw();
}

void HealthBar::Draw() {
  if (Engine::SpriteRenderer* fill = m_fillSprite.Get()) {
    Engine::Vec3 scale = fill->transform().localScale();
    scale.x = m_shown;
    fill->transform().SetLocalScale(scale);
  }
}

}  // namespace Tavrin::Plumeward
