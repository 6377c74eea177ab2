#pragma once
// A backend without a device. Voices last as long as their clips in real time
// (Advance), so isPlaying, what was played and at what volume read as they
// would with a device; tests assert on them. The history of plays grows with
// every one: a headless game, which plays for hours, drops it.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Tavrin::Engine {

class NullAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    VoiceId id;
    ClipPtr clip;
    float volume;
    bool loop;
    float elapsed = 0;  // seconds
  };
  // One entry per Play, at the volume it started with.
  struct Played {
    std::string clip;
    float volume;
    bool loop;
    bool operator==(const Played&) const = default;
  };

  enum class History { Kept, Dropped };
  explicit NullAudioBackend(History history = History::Kept) : m_keepHistory(history == History::Kept) {}

  VoiceId Play(const ClipPtr& clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void Advance(float realSeconds) override;
  std::string Describe() const override { return "null"; }

  // Sounding now, oldest first.
  const std::vector<Voice>& voices() const { return m_voices; }
  // Null when not playing.
  const Voice* Find(VoiceId voice) const;
  // Empty when dropped.
  const std::vector<Played>& history() const { return m_history; }
  void ClearHistory() { m_history.clear(); }

 private:
  std::vector<Voice> m_voices;
  std::vector<Played> m_history;
  bool m_keepHistory;
  VoiceId m_nextId = 1;
};

}  // namespace Tavrin::Engine
