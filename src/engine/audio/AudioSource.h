#pragma once
// Plays clips on a scene object: its own clip with Play (one at a time, looping
// or not) and any number of one-shots beside it. Deactivating or destroying the
// object stops everything it plays.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace Tavrin::Engine {

class AudioSource : public Component {
 public:
  ClipPtr clip;
  bool loop = false;  // read when Play starts the clip

  float volume() const { return m_volume; }
  // Clamped to 0..1; applies at once to everything the source is playing.
  void SetVolume(float volume);

  // Starts clip from its beginning, replacing what Play started before; one-shots
  // go on. Without a clip it does nothing; on a disabled source it logs a warning.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  // The clip started by Play is still sounding (one-shots do not count).
  bool isPlaying() const;
  // Plays a clip once at volume() x volumeScale (capped at 1) without touching
  // the source's own clip. A null clip does nothing.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);

  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  void ForgetFinishedOneShots(AudioBackend& backend);

  float m_volume = 1;
  VoiceId m_voice = kNoVoice;
  std::vector<OneShot> m_oneShots;
};

}  // namespace Tavrin::Engine
