#pragma once
// The running game: owns the world, the scene manager, the schedulers and the
// clock, and advances them one frame per Tick(dt), always in this order:
//   1. input services turn pending events into this frame's pointer/key state;
//   2. fixed steps at 0.02 s of scaled time: FixedUpdate, state-machine
//      physics handlers, physics step, trigger callbacks, WaitFixedStep routines;
//   3. Update, then state-machine update handlers;
//   4. scheduled calls, then timed routines that are due (game and real time);
//   5. tweens;  6. LateUpdate;
//   7. deferred destroys, then scene loads;
//   8. render (nothing when headless).
// Start runs for newly enabled components before steps 2 and 3.
// One Application exists at a time; tests make one per case.
#include <vector>

#include "engine/core/FrameProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

namespace Tavrin::Engine {

// A platform service that takes part in the frame (input, physics, tweens,
// state machines, render). Each hook runs at its place in the frame order.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void OnInput() {}
  virtual void OnFixedStepLate() {}  // after FixedUpdate, before the physics step
  virtual void OnPhysicsStep(float /*dt*/) {}
  virtual void OnUpdateLate() {}
  virtual void OnTweens() {}
  virtual void OnRender() {}
};

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  static bool Exists();

  World& world() { return m_world; }
  SceneManager& scenes() { return m_scenes; }
  RoutineScheduler& routines() { return m_routines; }
  InvokeScheduler& invokes() { return m_invokes; }

  // Services are not owned; they must outlive their registration.
  void AddService(FrameService& service);
  void RemoveService(FrameService& service);

  // One frame of dt real seconds (capped at Time::kMaximumDeltaTime).
  void Tick(float dt);

  // Going to the background or losing focus (true), and coming back (false).
  // Components hear OnApplicationPause once per change.
  void SetPaused(bool paused);
  bool isPaused() const { return m_paused; }
  // Components hear OnApplicationQuit once; the main loop then stops.
  void NotifyQuit();
  void RequestQuit() { m_quitRequested = true; }
  bool quitRequested() const { return m_quitRequested; }

  // Not owned; null (the default) for none. It must outlive its setting.
  void SetProbe(FrameProbe* probe) { m_probe = probe; }

 private:
  void Enter(FrameStage stage);

  // Declaration order is destruction order in reverse: the world goes first,
  // while the schedulers its components talk to still exist.
  RoutineScheduler m_routines;
  InvokeScheduler m_invokes;
  SceneManager m_scenes;
  World m_world;
  std::vector<FrameService*> m_services;
  FrameProbe* m_probe = nullptr;
  float m_fixedAccumulator = 0;
  bool m_paused = false;
  bool m_quitNotified = false;
  bool m_quitRequested = false;
};

}  // namespace Tavrin::Engine
