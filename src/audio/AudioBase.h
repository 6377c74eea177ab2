#pragma once
// The game's one audio player, kept across scene loads: a source for music and
// one for effects, the two volume settings, and the clips by the names the
// data assets use. Clips are added once at start-up; a name without a clip
// plays nothing.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "audio/EffectVoices.h"
#include "audio/IVolumeControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handler.h"
#include "foundation/Singleton.h"

namespace Tavrin::Engine {
class AudioSource;
}

namespace Tavrin::Plumeward {

class AudioSO;

class AudioBase : public Singleton<AudioBase>, public IVolumeControl {
 public:
  float musicVolume = 0.3f;
  float sfxVolume = 1.0f;
  Engine::Ref<Engine::AudioSource> m_musicAus;
  Engine::Ref<Engine::AudioSource> m_sfxAus;
  const AudioSO* data = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // A one-shot of one random clip of `clips` (or of `clip`) on `aus`, the
  // effects source when none is given. The source's volume is the loudness:
  // the one-shot itself plays at full scale.
  virtual void PlaySound(std::span<const std::string> clips, Engine::AudioSource* aus = nullptr);
  virtual void PlaySound(std::string_view clip, Engine::AudioSource* aus = nullptr);
  // The same for the effects that many copies play at once, within the
  // limits of EffectVoices: one the crowd has no room for is not played. A
  // list of one clip is played without a draw, so such effects leave the
  // game's seeded sequence as it was.
  void PlayEffectSound(std::span<const std::string> clips, Engine::AudioSource* aus = nullptr);
  // One random clip of `musics` (or `music`) as the music, replacing what played.
  virtual void PlayMusic(std::span<const std::string> musics, bool loop);
  virtual void PlayMusic(std::string_view music, bool canLoop);
  virtual void RegisterEvents() {}
  virtual void UnregisterEvents() {}

  void SetMusicVolume(float vol) override;
  void SetSoundVolume(float vol) override;
  void StopPlayMusic();
  void StopPlaySound();

  // Later clips of the same name replace earlier ones.
  void AddClip(Engine::ClipPtr clip);
  // The clip of that name, or null.
  Engine::ClipPtr Clip(std::string_view name) const;

 private:
  void PlayOn(Engine::AudioSource& source, const Engine::ClipPtr& clip, bool loop, float volume);

  std::map<std::string, Engine::ClipPtr, std::less<>> m_clips;
  EffectVoices m_effectVoices;
};

}  // namespace Tavrin::Plumeward
