#pragma once
// A behaviour attached to a scene object. The engine calls, in this order:
// Awake once (when the object is first active), OnEnable/OnDisable as the
// component becomes live or stops being live (object active in hierarchy and
// component enabled), Start once before its first update, then each frame
// FixedUpdate (0..n times), Update and LateUpdate; OnDestroy when destroyed
// (only if it was awoken). Trigger and application callbacks come as they happen.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace Tavrin::Engine {

class SceneObject;
class Transform;
class Collider2D;

class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject& gameObject() const { return *m_owner; }
  Transform& transform() const;

  bool enabled() const { return m_enabled; }
  // Inline, as most calls change nothing (a piece posed every frame).
  void SetEnabled(bool enabled) {
    if (m_enabled != enabled) ChangeEnabled(enabled);
  }
  // Live: awoken, enabled, and the object active in the hierarchy.
  bool isActiveAndEnabled() const { return m_live; }
  // True from Destroy(component) until the end of the frame.
  bool IsDestroying() const { return m_destroyQueued; }

  template <class T>
  T* GetComponent() const;

  // Timed routines and scheduled calls belong to one life of the object: both
  // are refused (with a warning) while it is inactive, and end when it is
  // deactivated or destroyed, after its OnDisable, so a pooled copy handed out
  // again starts clean. Disabling only the component keeps them running.

  // Timed routines run on this component (see Routine.h for what they may
  // take). The body runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Calls scheduled by method name, in game time. A method name that the
  // component does not answer in ReceiveMessage is logged when due.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  // Calls the named method on every component of this object that answers it.
  bool SendMessage(std::string_view method);

  // Answers a method called by name (scheduled calls, animation events).
  // Return true when the name was recognised.
  virtual bool ReceiveMessage(std::string_view method);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class World;

  bool MaySchedule(std::string_view method) const;
  void ChangeEnabled(bool enabled);

  SceneObject* m_owner = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_live = false;
  bool m_started = false;
  bool m_startQueued = false;
  bool m_destroyQueued = false;
  uint8_t m_phases = 0;  // FramePhase bits of the callbacks the class overrides
  int m_listIndex = -1;  // slot in the world's list, in creation order
  // Place in the world's list of each phase: i + 1 listed at i, -(i + 1)
  // joining at i, 0 not listed.
  std::array<int, kFramePhaseCount> m_phaseSlot{};
};

// Queue an object or component for destruction at the end of the frame.
void Destroy(SceneObject* object);
void Destroy(Component* component);
// Queue it after `delay` seconds of game time; deactivation does not cancel it.
void Destroy(SceneObject* object, float delay);
// Keep a root object (and its tree) across scene loads.
void DontDestroyOnLoad(SceneObject* object);

}  // namespace Tavrin::Engine

#include "engine/core/SceneObject.h"

namespace Tavrin::Engine {
// Inline: every frame asks for thousands.
inline Transform& Component::transform() const { return m_owner->transform(); }
template <class T>
T* Component::GetComponent() const { return m_owner->GetComponent<T>(); }
}  // namespace Tavrin::Engine
