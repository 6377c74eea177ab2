/*
 * Shakes a camera by placing it at random offsets around a rest position, fading out as the time
 * left runs down. A trigger sets the values, Update spends them frame by frame, and the end, a
 * disable or the bool trigger puts the camera back at rest.
 */
#include "camera/CamShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {

void CamShake::Awake() { MakeSingleton(false); }

void CamShake::OnEnable() {
  // Rest is read only here, so a camera moved later while enabled returns to this place after a
  // shake.
  if (Engine::SceneObject* o = camTransform.Get()) m_originalPos = o->transform().localPosition();
}

void CamShake::OnDisable() {
  if (m_canShake) PutAtRest();
}

void CamShake::ShakeTrigger(float duration, float amount, float factor) {
  // An infinite duration would make the ratio in Update infinity over infinity, a NaN that could
  // reach the camera's position.
  if (!std::isfinite(duration) || !std::isfinite(amount) || !std::isfinite(factor)) {
    Engine::Log::Warning("CamShake: a shake of duration ", duration, ", amplitude ", amount, " and decrease factor ",
                         factor, " is not a number; not shaken");
    return;
  }
  shakeDuration = duration;
  shakeAmount = amount;
  // A negative exponent would make the shake grow as time runs out; 0 holds full amplitude to the
  // end.
  decreaseFactor = std::max(factor, 0.0f);
  m_shakeLength = duration;
  m_canShake = true;
}

void CamShake::ShakeTrigger(bool isTrigger) {
  // True sets no duration: it resumes whatever time is left, and with none the next Update ends
  // it.
  m_canShake = isTrigger;
  PutAtRest();
}

void CamShake::Update() {
  if (!m_canShake) return;
  Engine::SceneObject* o = camTransform.Get();
  if (!o) return;
  Engine::Transform& t = o->transform();
  if (shakeDuration > 0) {
    float left = m_shakeLength > 0 ? std::min(shakeDuration / m_shakeLength, 1.0f) : 1.0f;
    // Amount 0.2, factor 1 and half the time left give 0.1; factor 2 gives 0.05.
    float amplitude = shakeAmount * std::pow(left, decreaseFactor);
    t.SetLocalPosition(m_originalPos + m_random.InsideUnitSphere() * amplitude);
    // Unscaled time lets the shake run out even at time scale 0.
    shakeDuration -= Engine::Time::unscaledDeltaTime();
  } else {
    shakeDuration = 0;
    m_canShake = false;
    t.SetLocalPosition(m_originalPos);
  }
}

void CamShake::PutAtRest() {
  if (Engine::SceneObject* o = camTransform.Get()) o->transform().SetLocalPosition(m_originalPos);
}

}  // namespace Tavrin::Plumeward
