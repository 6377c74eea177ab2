/*
 * Plays a sound and optionally shakes the camera at each enable, skipping whichever singleton does
 * not exist.
 */
#include "combat/effects/VFXController.h"

#include "audio/AudioBase.h"
#include "camera/CamShake.h"
#include "engine/audio/AudioSource.h"

namespace Tavrin::Plumeward {

void VFXController::Awake() { m_aus = GetComponent<Engine::AudioSource>(); }

void VFXController::OnEnable() {
  if (AudioBase* player = AudioBase::Ins()) player->PlayEffectSound(m_sounds, m_aus.Get());
  CameraShakeVfx();
}

void VFXController::CameraShakeVfx() {
  if (!m_useCamShake) return;
  // ShakeTrigger takes duration, amount and decrease factor, so m_shakeFreq sets the amplitude and
  // m_shakeAmp its fade.
  if (CamShake* shake = CamShake::Ins()) shake->ShakeTrigger(m_shakeDur, m_shakeFreq, m_shakeAmp);
}

}  // namespace Tavrin::Plumeward
