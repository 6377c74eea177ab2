#pragma once
// Where sound goes: the sound device (SDL_mixer) or nowhere (the null backend,
// which keeps the same observable state). A voice is one playing of one clip.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Tavrin::Engine {

using VoiceId = uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip from its first sample at volume 0..1, repeating when loop.
  // kNoVoice when it cannot play.
  virtual VoiceId Play(const ClipPtr& clip, float volume, bool loop) = 0;
  // Unknown or finished voices are ignored.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // False once stopped, and for a voice without loop once its last sample played.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Once a frame, with the real seconds since the last frame.
  virtual void Advance(float /*realSeconds*/) {}
  // For log lines: "null", or the device.
  virtual std::string Describe() const = 0;
};

// The sound device through SDL_mixer (SDL_AUDIODRIVER picks the driver) or,
// when it cannot open, the null backend after one warning line: the game plays
// muted rather than not at all.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace Tavrin::Engine
