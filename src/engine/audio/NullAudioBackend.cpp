/*
 * Keeps a list of voices that age by Advance instead of sounding. Play adds an entry, SetVolume
 * and Stop look it up by id, and a voice counts as playing for as long as it is in the list.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace Tavrin::Engine {

VoiceId NullAudioBackend::Play(const ClipPtr& clip, float volume, bool loop) {
  if (!clip) return kNoVoice;
  VoiceId id = m_nextId++;
  m_voices.push_back({id, clip, volume, loop});
  if (m_keepHistory) m_history.push_back({clip->name(), volume, loop});
  return id;
}

namespace {
// A template so that const and mutable lists share one search. The pointer holds until the list
// next changes.
template <class Voices>
auto* FindIn(Voices& voices, VoiceId id) {
  auto it = std::find_if(voices.begin(), voices.end(), [&](const auto& v) { return v.id == id; });
  return it == voices.end() ? nullptr : &*it;
}
}  // namespace

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const { return FindIn(m_voices, voice); }

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = FindIn(m_voices, voice)) v->volume = volume;
}

void NullAudioBackend::Stop(VoiceId voice) {
  std::erase_if(m_voices, [&](const Voice& v) { return v.id == voice; });
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void NullAudioBackend::Advance(float realSeconds) {
  for (Voice& v : m_voices) v.elapsed += realSeconds;
  // Looping voices stay until Stop. A 1.5 s clip played once goes on the third Advance(0.5).
  std::erase_if(m_voices, [](const Voice& v) { return !v.loop && v.elapsed >= v.clip->length(); });
}

}  // namespace Tavrin::Engine
