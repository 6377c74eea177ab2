#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {
World* g_current = nullptr;
}

World::World() {
  g_current = this;
  m_objects.reserve(1024);
  m_components.reserve(2048);
}

World::~World() {
  DestroyAll();
  if (g_current == this) g_current = nullptr;
}

World& World::Current() {
  assert(g_current && "no World: create an Application first");
  return *g_current;
}

SceneObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
  SceneObject* o = owned.get();
  o->m_worldIndex = m_objects.size();
  o->m_serial = m_nextSerial++;
  o->m_scene = buildingScene;
  m_objects.push_back(std::move(owned));
  if (parent) {
    o->m_transform.m_parent = parent;
    parent->m_children.push_back(&o->m_transform);
    o->m_scene = parent->gameObject().m_scene;
    o->m_activeInHierarchy = parent->gameObject().activeInHierarchy();
    o->m_constructing = UnderConstruction(parent->gameObject()) ? 1 : 0;
  }
  return o;
}

bool World::UnderConstruction(const SceneObject& object) const {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().m_constructing > 0) return true;
  return false;
}

void World::OnAttached(Component& c) {
  c.m_listIndex = static_cast<int>(m_components.size());
  m_components.push_back(&c);
  SceneObject& o = c.gameObject();
  if (!o.activeInHierarchy() || UnderConstruction(o)) return;
  c.m_awoken = true;
  c.Awake();
  if (o.activeInHierarchy() && c.m_enabled && !c.m_destroyQueued) MakeLive(c);
}

void World::MakeLive(Component& c) {
  if (c.m_live) return;
  c.m_live = true;
  c.OnEnable();
  if (!c.m_started && !c.m_startQueued) {
    c.m_startQueued = true;
    m_startQueue.push_back(&c);
  }
}

void World::MakeDead(Component& c) {
  if (!c.m_live) return;
  c.m_live = false;
  c.OnDisable();
}

void World::OnActiveChanged(SceneObject& object, bool) { Refresh(object); }

void World::OnComponentEnabledChanged(Component& c) {
  if (!c.m_awoken || !c.gameObject().activeInHierarchy()) return;
  if (c.m_enabled)
    MakeLive(c);
  else
    MakeDead(c);
}

void World::Refresh(SceneObject& o) {
  const Transform* parent = o.transform().parent();
  bool now = o.m_activeSelf && (!parent || parent->gameObject().activeInHierarchy());
  bool was = o.m_activeInHierarchy;
  o.m_activeInHierarchy = now;
  if (UnderConstruction(o)) {
    // Flags still propagate; the lifecycle waits for the end of construction.
  } else if (was && !now) {
    auto& routines = Application::Current().routines();
    for (size_t i = 0; i < o.m_components.size(); ++i) {
      Component& c = *o.m_components[i];
      routines.StopAll(c);
      MakeDead(c);
    }
  } else if (now) {
    for (size_t i = 0; i < o.m_components.size(); ++i) {
      Component& c = *o.m_components[i];
      if (c.m_destroyQueued) continue;
      if (!c.m_awoken) {
        c.m_awoken = true;
        c.Awake();
      }
      if (o.m_activeInHierarchy && c.m_enabled && !c.m_destroyQueued) MakeLive(c);
    }
  }
  // Children can be added or removed by the callbacks above: walk by index.
  for (size_t i = 0; i < o.m_transform.m_children.size(); ++i)
    Refresh(o.m_transform.m_children[i]->gameObject());
}

void World::BeginConstruction(SceneObject& root) { ++root.m_constructing; }

void World::EndConstruction(SceneObject& root) {
  if (--root.m_constructing > 0) return;
  // Children built with the root carry their own mark; clear the whole tree.
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->m_constructing = 0;
    for (Transform* t : o->m_transform.m_children) stack.push_back(&t->gameObject());
  }
  root.m_activeInHierarchy = !root.m_activeSelf;  // force Refresh to see a change
  Refresh(root);
}

void World::RunStarts() {
  for (size_t i = 0; i < m_startQueue.size(); ++i) {
    Component* c = m_startQueue[i];
    c->m_startQueued = false;
    if (c->m_live && !c->m_started) {
      c->m_started = true;
      c->Start();
    }
  }
  m_startQueue.clear();
}

void World::RunFixedUpdate() {
  ++m_iterating;
  size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = m_components[i]; c && c->m_live && c->m_started) c->FixedUpdate();
  --m_iterating;
}

void World::RunUpdate() {
  ++m_iterating;
  size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = m_components[i]; c && c->m_live && c->m_started) c->Update();
  --m_iterating;
}

void World::RunLateUpdate() {
  ++m_iterating;
  size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = m_components[i]; c && c->m_live && c->m_started) c->LateUpdate();
  --m_iterating;
}

void World::BroadcastPause(bool paused) {
  ++m_iterating;
  size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = m_components[i]; c && c->m_live) c->OnApplicationPause(paused);
  --m_iterating;
}

void World::BroadcastQuit() {
  ++m_iterating;
  size_t n = m_components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = m_components[i]; c && c->m_live) c->OnApplicationQuit();
  --m_iterating;
}

void World::QueueDestroy(SceneObject& object) {
  if (object.m_destroyQueued) return;
  object.m_destroyQueued = true;
  m_destroyObjects.push_back(&object);
}

void World::QueueDestroy(Component& component) {
  if (component.m_destroyQueued) return;
  component.m_destroyQueued = true;
  m_destroyComponents.push_back(&component);
}

void World::QueueDestroy(SceneObject& object, float delay) {
  m_delayedDestroys.push_back({object.Id(), Time::time() + delay});
}

void World::FlushDestroyed() {
  if (!m_delayedDestroys.empty()) {
    const double now = Time::time() + 1e-7;
    std::erase_if(m_delayedDestroys, [&](const DelayedDestroy& d) {
      auto* o = static_cast<SceneObject*>(Object::Resolve(d.object));
      if (!o) return true;
      if (d.dueAt > now) return false;
      QueueDestroy(*o);
      return true;
    });
  }
  // OnDestroy may destroy more: loop until nothing is queued.
  while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
    std::vector<Component*> comps;
    comps.swap(m_destroyComponents);
    for (Component* c : comps) DestroyComponentNow(*c);
    std::vector<ObjectId> objs;
    objs.reserve(m_destroyObjects.size());
    for (SceneObject* o : m_destroyObjects) objs.push_back(o->Id());
    m_destroyObjects.clear();
    for (ObjectId id : objs)
      if (auto* o = static_cast<SceneObject*>(Object::Resolve(id))) DestroyNow(*o);
  }
  if (m_iterating == 0 && m_holes > 32 && m_holes * 4 > m_components.size()) CompactList();
}

void World::Teardown(SceneObject& o) {
  o.m_destroyQueued = true;
  auto& app = Application::Current();
  for (size_t i = 0; i < o.m_components.size(); ++i) MakeDead(*o.m_components[i]);
  for (size_t i = 0; i < o.m_components.size(); ++i) {
    Component& c = *o.m_components[i];
    app.routines().StopAll(c);
    app.invokes().Cancel(c);
    if (c.m_awoken) {
      c.m_awoken = false;
      c.OnDestroy();
    }
  }
  for (size_t i = 0; i < o.m_transform.m_children.size(); ++i)
    Teardown(o.m_transform.m_children[i]->gameObject());
}

void World::DestroyNow(SceneObject& object) {
  Teardown(object);
  object.m_transform.DetachFromParent();
  // Free children first; each erases itself from its parent's child list.
  std::vector<SceneObject*> order{&object};
  for (size_t i = 0; i < order.size(); ++i)
    for (Transform* t : order[i]->m_transform.m_children) order.push_back(&t->gameObject());
  for (size_t i = order.size(); i-- > 0;) {
    SceneObject* o = order[i];
    for (auto& c : o->m_components) {
      if (c->m_listIndex >= 0) {
        m_components[static_cast<size_t>(c->m_listIndex)] = nullptr;
        ++m_holes;
      }
      if (c->m_startQueued) std::erase(m_startQueue, c.get());
    }
    std::erase(m_destroyObjects, o);
    for (auto& c : o->m_components) std::erase(m_destroyComponents, c.get());
    o->m_transform.m_children.clear();
    o->m_transform.m_parent = nullptr;
    size_t idx = o->m_worldIndex;
    if (idx != m_objects.size() - 1) {
      std::swap(m_objects[idx], m_objects.back());
      m_objects[idx]->m_worldIndex = idx;
    }
    m_objects.pop_back();  // frees the object and its components
  }
}

void World::DestroyComponentNow(Component& c) {
  SceneObject& o = c.gameObject();
  auto& app = Application::Current();
  MakeDead(c);
  app.routines().StopAll(c);
  app.invokes().Cancel(c);
  if (c.m_awoken) {
    c.m_awoken = false;
    c.OnDestroy();
  }
  if (c.m_listIndex >= 0) {
    m_components[static_cast<size_t>(c.m_listIndex)] = nullptr;
    ++m_holes;
  }
  if (c.m_startQueued) std::erase(m_startQueue, &c);
  std::erase_if(o.m_components, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::DestroyAll() {
  while (!m_objects.empty()) {
    SceneObject* root = &m_objects.back()->transform().root()->gameObject();
    DestroyNow(*root);
  }
  m_destroyObjects.clear();
  m_destroyComponents.clear();
  m_delayedDestroys.clear();
  m_startQueue.clear();
  m_components.clear();
  m_holes = 0;
}

void World::CompactList() {
  std::erase(m_components, nullptr);
  for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_listIndex = static_cast<int>(i);
  m_holes = 0;
}

void World::GetRoots(std::vector<SceneObject*>& out) const {
  for (const auto& o : m_objects)
    if (!o->transform().parent()) out.push_back(o.get());
  std::sort(out.begin(), out.end(), [](SceneObject* a, SceneObject* b) { return a->m_serial < b->m_serial; });
}

}  // namespace Tavrin::Engine
