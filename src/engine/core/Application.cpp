/*
 * Runs the frame: Tick sets the clock, then calls the world, the services and the schedulers stage
 * by stage, telling the probe as each stage begins. The global pointer set by the constructor is
 * how other code reaches the running instance. Time::s is shared state, and its deltaTime changes
 * meaning between fixed steps and the rest of the frame.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cassert>

#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {
Application* g_app = nullptr;
}

Application::Application() {
  assert(!g_app && "one Application at a time");
  g_app = this;
  Time::s = TimeState{};
}

Application::~Application() {
  // Done while g_app is still set, so components being destroyed can still call Current().
  m_world.DestroyAll();
  g_app = nullptr;
}

Application& Application::Current() {
  assert(g_app && "no Application");
  return *g_app;
}

bool Application::Exists() { return g_app != nullptr; }

// Hooks run in the order of registration. Tick iterates this list directly, so a hook must not add
// or remove services.
void Application::AddService(FrameService& service) { m_services.push_back(&service); }

void Application::RemoveService(FrameService& service) { std::erase(m_services, &service); }

void Application::Enter(FrameStage stage) {
  if (m_probe) m_probe->Entered(stage);
}

void Application::Tick(float dt) {
  auto& t = Time::s;
  float unscaled = std::clamp(dt, 0.0f, Time::kMaximumDeltaTime);
  ++t.frameCount;
  t.unscaledDeltaTime = unscaled;
  t.frameDelta = unscaled * t.timeScale;
  t.unscaledTime += unscaled;
  t.time += t.frameDelta;

  Enter(FrameStage::Input);
  for (auto* s : m_services) s->OnInput();

  Enter(FrameStage::FixedUpdate);
  m_world.RunStarts();
  m_fixedAccumulator += t.frameDelta;
  // A little slack so 1/60 s frames give exactly 5 steps in 6 frames.
  while (m_fixedAccumulator >= Time::kFixedDeltaTime - 1e-6f) {
    m_fixedAccumulator -= Time::kFixedDeltaTime;
    t.inFixedStep = true;
    // Code in a fixed step reads the step length as deltaTime; the frame's own value is put back
    // after the loop.
    t.deltaTime = Time::kFixedDeltaTime;
    t.fixedTime += Time::kFixedDeltaTime;
    Enter(FrameStage::FixedUpdate);
    m_world.RunFixedUpdate();
    Enter(FrameStage::FixedStepServices);
    for (auto* s : m_services) s->OnFixedStepLate();
    Enter(FrameStage::PhysicsStep);
    for (auto* s : m_services) s->OnPhysicsStep(Time::kFixedDeltaTime);
    Enter(FrameStage::FixedRoutines);
    m_routines.RunFixedStep();
    t.inFixedStep = false;
  }
  // The slack can let a step run slightly early and leave a tiny negative remainder, which would
  // make the fraction below negative.
  if (m_fixedAccumulator < 0) m_fixedAccumulator = 0;
  // How far the clock is towards the next step: two 1/60 s frames from zero run one step and leave
  // 0.0133 s, a fraction of about 0.67.
  t.fixedStepFraction = std::min(m_fixedAccumulator / Time::kFixedDeltaTime, 1.0f);
  t.deltaTime = t.frameDelta;

  Enter(FrameStage::Update);
  m_world.RunStarts();
  m_world.RunUpdate();
  Enter(FrameStage::UpdateServices);
  for (auto* s : m_services) s->OnUpdateLate();

  Enter(FrameStage::Scheduled);
  m_invokes.RunDue();
  m_routines.RunDue();

  Enter(FrameStage::Tweens);
  for (auto* s : m_services) s->OnTweens();
  Enter(FrameStage::LateUpdate);
  m_world.RunLateUpdate();

  Enter(FrameStage::Destroys);
  m_world.FlushDestroyed();
  m_scenes.ProcessLoads();
  // A second flush, so that objects queued for destruction during the loads are gone before
  // rendering.
  m_world.FlushDestroyed();

  Enter(FrameStage::Render);
  for (auto* s : m_services) s->OnRender();
  Enter(FrameStage::Done);
}

void Application::SetPaused(bool paused) {
  if (paused == m_paused) return;
  m_paused = paused;
  m_world.BroadcastPause(paused);
}

void Application::NotifyQuit() {
  if (m_quitNotified) return;
  m_quitNotified = true;
  m_world.BroadcastQuit();
}

}  // namespace Tavrin::Engine
