/*
 * Tries the mixer device first and falls back to the null backend, so the caller never gets null;
 * the reason for a failed open goes into the warning.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {

std::unique_ptr<AudioBackend> OpenAudioBackend() {
  std::string error;
  if (auto mixer = MixerAudioBackend::Open(error)) {
    Log::Info("audio: ", mixer->Describe());
    return mixer;
  }
  Log::Warning("audio: cannot open the sound device (", error, "); the game plays muted");
  return std::make_unique<NullAudioBackend>();
}

}  // namespace Tavrin::Engine
