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
  m_world.DestroyAll();
  g_app = nullptr;
}

Application& Application::Current() {
  assert(g_app && "no Application");
  return *g_app;
}

bool Application::Exists() { return g_app != nullptr; }

void Application::AddService(FrameService& service) { m_services.push_back(&service); }

void Application::RemoveService(FrameService& service) { std::erase(m_services, &service); }

void Application::Tick(float dt) {
  auto& t = Time::s;
  float unscaled = std::clamp(dt, 0.0f, Time::kMaximumDeltaTime);
  ++t.frameCount;
  t.unscaledDeltaTime = unscaled;
  t.frameDelta = unscaled * t.timeScale;
  t.unscaledTime += unscaled;
  t.time += t.frameDelta;

  for (auto* s : m_services) s->OnInput();

  m_world.RunStarts();
  m_fixedAccumulator += t.frameDelta;
  // A little slack so 1/60 s frames give exactly 5 steps in 6 frames.
  while (m_fixedAccumulator >= Time::kFixedDeltaTime - 1e-6f) {
    m_fixedAccumulator -= Time::kFixedDeltaTime;
    t.inFixedStep = true;
    t.deltaTime = Time::kFixedDeltaTime;
    t.fixedTime += Time::kFixedDeltaTime;
    m_world.RunFixedUpdate();
    for (auto* s : m_services) s->OnFixedStepLate();
    for (auto* s : m_services) s->OnPhysicsStep(Time::kFixedDeltaTime);
    m_routines.RunFixedStep();
    t.inFixedStep = false;
  }
  if (m_fixedAccumulator < 0) m_fixedAccumulator = 0;
  t.fixedStepFraction = std::min(m_fixedAccumulator / Time::kFixedDeltaTime, 1.0f);
  t.deltaTime = t.frameDelta;

  m_world.RunStarts();
  m_world.RunUpdate();
  for (auto* s : m_services) s->OnUpdateLate();

  m_invokes.RunDue();
  m_routines.RunDue();

  for (auto* s : m_services) s->OnTweens();
  m_world.RunLateUpdate();

  m_world.FlushDestroyed();
  m_scenes.ProcessLoads();
  m_world.FlushDestroyed();

  for (auto* s : m_services) s->OnRender();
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
