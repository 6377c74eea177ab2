/*
 * Turns play, stop and volume requests into calls on the backend that AudioService returns at that
 * moment. The source keeps voice ids rather than sound state: one for its own clip, and a list for
 * one-shots with the scale each began with. Without a backend the volume is still stored and ids
 * are still dropped, but nothing sounds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend* backend = AudioService::CurrentBackend();
  if (!backend) return;
  backend->SetVolume(m_voice, m_volume);
  ForgetFinishedOneShots(*backend);
  // The kept scale lets each level be worked out afresh: a one-shot of scale 1.5 sounds at 0.75
  // when m_volume is 0.5, and is capped at 1 when m_volume is 1.
  for (const OneShot& s : m_oneShots) backend->SetVolume(s.voice, std::min(1.0f, m_volume * s.scale));
}

void AudioSource::Play() {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on \"", gameObject().name(), "\": cannot play \"", clip->name(), "\" while disabled");
    return;
  }
  AudioBackend* backend = AudioService::CurrentBackend();
  if (!backend) return;
  backend->Stop(m_voice);
  m_voice = backend->Play(clip, m_volume, loop);
}

void AudioSource::Stop() {
  AudioBackend* backend = AudioService::CurrentBackend();
  if (backend) {
    backend->Stop(m_voice);
    for (const OneShot& s : m_oneShots) backend->Stop(s.voice);
  }
  m_voice = kNoVoice;
  m_oneShots.clear();
}

bool AudioSource::isPlaying() const {
  AudioBackend* backend = AudioService::CurrentBackend();
  return backend && m_voice != kNoVoice && backend->IsPlaying(m_voice);
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on \"", gameObject().name(), "\": cannot play \"", oneShot->name(),
                 "\" while disabled");
    return;
  }
  AudioBackend* backend = AudioService::CurrentBackend();
  if (!backend) return;
  // Pruning before each addition keeps the list from growing with every one-shot played.
  ForgetFinishedOneShots(*backend);
  // A negative scale becomes silence; there is no upper limit here because the product is capped
  // below.
  float scale = std::max(0.0f, volumeScale);
  VoiceId voice = backend->Play(oneShot, std::min(1.0f, m_volume * scale), false);
  if (voice != kNoVoice) m_oneShots.push_back({voice, scale});
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ForgetFinishedOneShots(AudioBackend& backend) {
  std::erase_if(m_oneShots, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
}

}  // namespace Tavrin::Engine
