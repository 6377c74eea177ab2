#pragma once
// Gives audio sources their backend and moves its clock once a frame, in frame
// step 1. Without a service, sources stay silent and report nothing playing.
#include "engine/audio/AudioBackend.h"
#include "engine/core/SingleService.h"

namespace Tavrin::Engine {

class AudioService final : public SingleService<AudioService> {
 public:
  // Joins app's frames and becomes the one sources use (one is in use at a
  // time, SingleService.h). The backend is not owned; both app and backend
  // must outlive the service.
  AudioService(Application& app, AudioBackend& backend);
  ~AudioService() override;
  // The backend sources use, or null.
  static AudioBackend* CurrentBackend();

  void OnInput() override;

 private:
  AudioBackend& m_backend;
};

}  // namespace Tavrin::Engine
