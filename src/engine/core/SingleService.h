#pragma once
// The rule for the services a game has one of at a time (physics, tweens, state
// machines, input, audio, pointer routing):
//   - the first one made is current and joins its application's frame;
//   - one made while another is current logs an error naming the service, never
//     becomes current and takes no part in frames: the first stays in use;
//   - Current() reads null from the start of the current one's destructor (which
//     calls Retire() first), so nothing reaches a service half torn down.
// The application must outlive the service.
#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {

template <class T>
class SingleService : public FrameService {
 public:
  SingleService(const SingleService&) = delete;
  SingleService& operator=(const SingleService&) = delete;

  // The service in use, or null.
  static T* Current() { return static_cast<T*>(s_current); }

 protected:
  SingleService(Application& app, const char* name) : m_app(app) {
    if (s_current) {
      Log::Error(name, ": a second one was made while one is in use; the first stays in use");
      return;
    }
    s_current = this;
    m_app.AddService(*this);
  }
  ~SingleService() override { Retire(); }

  // Leaves the frame and stops being current; no-op for a refused one.
  void Retire() {
    if (s_current != this) return;
    m_app.RemoveService(*this);
    s_current = nullptr;
  }

 private:
  static inline SingleService* s_current = nullptr;
  Application& m_app;
};

}  // namespace Tavrin::Engine
