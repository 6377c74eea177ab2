/*
 * Passes a component's requests on to the world and the application's schedulers, which hold the
 * actual queues. Starting a routine or scheduling a call first checks that the owner is active in
 * the hierarchy; stopping and cancelling do not. The free functions at the end queue destruction
 * or mark an object as kept, and ignore null.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {

void Component::ChangeEnabled(bool enabled) {
  // Set before the world is told, so the world sees the new value.
  m_enabled = enabled;
  World::Current().OnComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_owner->activeInHierarchy()) {
    Log::Warning("Timed routine not started: '", m_owner->name(), "' is inactive");
    return {};
  }
  return Application::Current().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) Application::Current().routines().Stop(handle);
  // The caller's handle is emptied so that it cannot be used to stop the routine twice.
  handle = {};
}

void Component::StopAllRoutines() { Application::Current().routines().StopAll(*this); }

bool Component::MaySchedule(std::string_view method) const {
  if (m_owner->activeInHierarchy()) return true;
  Log::Warning("Scheduled call ", method, " not made: '", m_owner->name(), "' is inactive");
  return false;
}

void Component::Invoke(std::string_view method, float delay) {
  // The rate of -1 marks a call that does not repeat.
  if (MaySchedule(method)) Application::Current().invokes().Schedule(*this, method, delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  if (MaySchedule(method)) Application::Current().invokes().Schedule(*this, method, delay, rate);
}

void Component::CancelInvoke() { Application::Current().invokes().Cancel(*this); }

void Component::CancelInvoke(std::string_view method) {
  Application::Current().invokes().Cancel(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
  return Application::Current().invokes().IsPending(*this, method);
}

bool Component::SendMessage(std::string_view method) {
  bool answered = false;
  // The size is read again on each turn, so a component added by a handler gets the message too.
  // Every component is asked, even after one has answered.
  for (size_t i = 0; i < m_owner->components().size(); ++i)
    answered |= m_owner->components()[i]->ReceiveMessage(method);
  return answered;
}

bool Component::ReceiveMessage(std::string_view) { return false; }

void Destroy(SceneObject* object) {
  if (object) World::Current().QueueDestroy(*object);
}

void Destroy(SceneObject* object, float delay) {
  if (object) World::Current().QueueDestroy(*object, delay);
}

void Destroy(Component* component) {
  if (component) World::Current().QueueDestroy(*component);
}

void DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  // The mark goes on the root, so passing a child keeps the whole tree it belongs to.
  object->transform().root()->gameObject().m_scene = kKeptSceneHandle;
}

}  // namespace Tavrin::Engine
