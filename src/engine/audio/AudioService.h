#pragma once
// Gives audio sources their backend and moves its clock once a frame, in frame
// step 1. Without a service, sources stay silent and report nothing playing.
#include "engine/audio/AudioBackend.h"
#include "engine/core/Application.h"

namespace Tavrin::Engine {

class AudioService final : public FrameService {
 public:
  // Joins app's frames and becomes the one sources use. The backend is not
  // owned; both app and backend must outlive the service.
  AudioService(Application& app, AudioBackend& backend);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  // The backend sources use, or null.
  static AudioBackend* CurrentBackend();

  void OnInput() override;

 private:
  Application& m_app;
  AudioBackend& m_backend;
};

}  // namespace Tavrin::Engine
