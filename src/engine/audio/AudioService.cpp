#include "engine/audio/AudioService.h"

#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {
AudioService* g_current = nullptr;
}

AudioService::AudioService(Application& app, AudioBackend& backend) : m_app(app), m_backend(backend) {
  m_app.AddService(*this);
  g_current = this;
}

AudioService::~AudioService() {
  m_app.RemoveService(*this);
  if (g_current == this) g_current = nullptr;
}

AudioBackend* AudioService::CurrentBackend() { return g_current ? &g_current->m_backend : nullptr; }

// Sound runs in real time: a paused game (time scale 0) still finishes its clips.
void AudioService::OnInput() { m_backend.Advance(Time::unscaledDeltaTime()); }

}  // namespace Tavrin::Engine
