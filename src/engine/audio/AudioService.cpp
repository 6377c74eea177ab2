#include "engine/audio/AudioService.h"

#include "engine/time/Time.h"

namespace Tavrin::Engine {
AudioService::AudioService(Application& app, AudioBackend& backend)
    : SingleService(app, "AudioService"), m_backend(backend) {}

AudioService::~AudioService() { Retire(); }

AudioBackend* AudioService::CurrentBackend() {
  AudioService* current = Current();
  return current ? &current->m_backend : nullptr;
}

// Sound runs in real time: a paused game (time scale 0) still finishes its clips.
void AudioService::OnInput() { m_backend.Advance(Time::unscaledDeltaTime()); }

}  // namespace Tavrin::Engine
