/*
 * Plays clips by name on a music source and an effects source. Names resolve through Clip, and a
 * missing clip or source means silence. PlaySound starts its clip unconditionally, while
 * PlayEffectSound first asks m_effectVoices whether the crowd has room.
 */
#include "audio/AudioBase.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/Helper.h"
#include "foundation/InterfaceSlot.h"

namespace Tavrin::Plumeward {

void AudioBase::Awake() {
  MakeSingleton(true);
  // A second instance stops here, so it never replaces the surviving player as the volume control.
  if (Ins() != this) return;
  InterfaceSlot<IVolumeControl>::Fill(this);
}

void AudioBase::OnDestroy() { InterfaceSlot<IVolumeControl>::Clear(this); }

void AudioBase::PlaySound(std::span<const std::string> clips, Engine::AudioSource* aus) {
  if (const std::string* clip = Helper::GetRandom(clips)) PlaySound(*clip, aus);
}

void AudioBase::PlaySound(std::string_view clip, Engine::AudioSource* aus) {
  Engine::AudioSource* source = aus ? aus : m_sfxAus.Get();
  Engine::ClipPtr found = Clip(clip);
  if (!source || !found) return;
  source->PlayOneShot(found);
}

void AudioBase::PlayEffectSound(std::span<const std::string> clips, Engine::AudioSource* aus) {
  const std::string* name = clips.size() == 1 ? &clips.front() : Helper::GetRandom(clips);
  Engine::AudioSource* source = aus ? aus : m_sfxAus.Get();
  // Checked before Admit, so a sound that an inactive source can't play takes up no voice.
  if (!name || !source || !source->isActiveAndEnabled()) return;
  Engine::ClipPtr found = Clip(*name);
  // Admit also refuses a null clip, which is why found has no check of its own. Admitting counts
  // the voice at once, so the play must follow.
  if (!m_effectVoices.Admit(found, source->volume(), Engine::Time::unscaledTime())) return;
  source->PlayOneShot(found);
}

void AudioBase::PlayMusic(std::span<const std::string> musics, bool loop) {
  if (const std::string* music = Helper::GetRandom(musics)) PlayMusic(*music, loop);
}

void AudioBase::PlayMusic(std::string_view music, bool canLoop) {
  Engine::AudioSource* source = m_musicAus.Get();
  Engine::ClipPtr found = Clip(music);
  if (!source || !found) return;
  source->clip = std::move(found);
  source->loop = canLoop;
  // The stored setting is applied at each start, so a volume chosen while no source existed still
  // takes effect.
  source->SetVolume(musicVolume);
  source->Play();
}

void AudioBase::SetMusicVolume(float vol) {
  if (Engine::AudioSource* source = m_musicAus.Get()) source->SetVolume(vol);
  musicVolume = vol;
}

void AudioBase::SetSoundVolume(float vol) {
  if (Engine::AudioSource* source = m_sfxAus.Get()) source->SetVolume(vol);
  sfxVolume = vol;
}

void AudioBase::StopPlayMusic() {
  if (Engine::AudioSource* source = m_musicAus.Get()) source->Stop();
}

void AudioBase::StopPlaySound() {
  if (Engine::AudioSource* source = m_sfxAus.Get()) source->Stop();
}

void AudioBase::AddClip(Engine::ClipPtr clip) {
  if (!clip) return;
  std::string name = clip->name();
  m_clips[std::move(name)] = std::move(clip);
}

Engine::ClipPtr AudioBase::Clip(std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto it = m_clips.find(name);
  return it == m_clips.end() ? nullptr : it->second;
}

}  // namespace Tavrin::Plumeward
