#pragma once
// The sound device through SDL_mixer. Every voice is a mixer channel; a clip is
// converted to the device's format the first time it plays and kept for reuse.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Tavrin::Engine {

class MixerAudioBackend final : public AudioBackend {
 public:
  static constexpr int kChannels = 16;  // voices sounding at once

  // Opens the device; null with the reason in `error` when it cannot, leaving
  // SDL's audio as it was. One backend at a time.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  // Stops every voice and closes the device.
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  VoiceId Play(const ClipPtr& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  std::string Describe() const override;

 private:
  struct Converted {
    ClipPtr clip;  // kept so the cache key never names a freed clip
    std::vector<uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };

  MixerAudioBackend(int frequency, uint16_t format, int channels);
  Mix_Chunk* ChunkFor(const ClipPtr& clip);
  int ChannelOf(VoiceId voice) const;  // -1 when not on a channel

  int m_frequency;
  uint16_t m_format;
  int m_deviceChannels;
  std::unordered_map<const AudioClip*, Converted> m_converted;
  std::vector<VoiceId> m_channelVoice;  // the voice last started on each channel
  VoiceId m_nextId = 1;
};

}  // namespace Tavrin::Engine
