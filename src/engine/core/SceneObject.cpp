/*
 * Keeps a node's own state and passes what affects the lifecycle to the world: activity,
 * re-parenting and new components all end in World calls. Those can run game callbacks before they
 * return, so the state is written first.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Tavrin::Engine {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

void SceneObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  bool was = m_activeInHierarchy;
  m_activeSelf = active;
  // Coming back (a pool handing out a copy) is a jump, not a motion.
  if (active) m_transform.ResetInterpolation();
  World::Current().OnActiveChanged(*this, was);
}

void SceneObject::SetLayer(int layer) {
  if (layer == m_layer) return;
  m_layer = layer;
  m_transform.NotifyChanged(TransformChange::kLayer);
}

// Walks up the parents because queueing a destroy marks only the object itself; those below are
// marked at the teardown.
bool SceneObject::IsBeingDestroyed() const {
  for (const Transform* t = &m_transform; t; t = t->parent())
    if (t->gameObject().m_destroyQueued) return true;
  return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component, uint8_t framePhases) {
  // Taken before the move below empties the pointer. Owner and phases must be set before
  // OnAttached, which reads the owner and may run Awake.
  Component& c = *component;
  c.m_owner = this;
  c.m_phases = framePhases;
  m_components.push_back(std::move(component));
  World::Current().OnAttached(c);
}

void SceneObject::OnParentChanged(bool wasActiveInHierarchy) {
  World::Current().OnActiveChanged(*this, wasActiveInHierarchy);
}

}  // namespace Tavrin::Engine
