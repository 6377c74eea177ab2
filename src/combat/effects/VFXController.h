#pragma once
// The sound and the camera shake of a pooled effect, each time its object is
// enabled (so every copy handed out plays them again): one random clip of
// m_sounds through the audio player, on m_aus (the audio source of the same
// object, taken when it wakes) or on the player's shared effects source when
// the object has none, within the player's limits for effects played by
// many copies at once; then CameraShakeVfx(). No player, no clips or no
// source: no sound. The shared source is the one to use: its volume follows
// the sound setting, and it goes on sounding after the effect's copy is
// parked.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class AudioSource;
}

namespace Tavrin::Plumeward {

class VFXController : public Engine::Component {
 public:
  bool m_useCamShake = false;
  float m_shakeDur = 0;   // seconds
  float m_shakeFreq = 0;  // passed as the shake's amount
  float m_shakeAmp = 1;   // passed as the shake's decrease factor
  Engine::Ref<Engine::AudioSource> m_aus;
  std::vector<std::string> m_sounds;

  // Starts the camera shake when m_useCamShake is set and the scene has one.
  void CameraShakeVfx();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace Tavrin::Plumeward
