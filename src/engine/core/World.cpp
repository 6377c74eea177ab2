/*
 * Owns the objects and drives their components through Awake, OnEnable, Start, the phase
 * callbacks, OnDisable and OnDestroy. Callbacks may add, disable or destroy things while a loop is
 * running, so loops go by index, a removed component leaves a null hole in its list, and newcomers
 * to a phase wait in a joining list until Settle merges them. Queues hold ids, resolved again when
 * used. A destroy is only queued; FlushDestroyed later runs the callbacks of the whole doomed tree
 * before it frees anything in it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {
World* g_current = nullptr;

// How a component's place in a phase list is kept (see Component::m_phaseSlot).
constexpr int kNotListed = 0;
// The sign tells the two lists apart and 0 stays free for neither: index 0 is 1 in the running
// list and -1 in the joining one, and IndexOf turns both back into 0.
int ListedSlot(size_t index) { return static_cast<int>(index) + 1; }
int JoiningSlot(size_t index) { return -static_cast<int>(index) - 1; }
size_t IndexOf(int slot) { return static_cast<size_t>(slot > 0 ? slot - 1 : -slot - 1); }
}  // namespace

World::World() {
  g_current = this;
  m_objects.reserve(1024);
  m_components.reserve(2048);
}

World::~World() {
  // Runs while this world can still be current, so that OnDisable and OnDestroy can reach it
  // through Current().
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
  // The object's place in m_objects, kept up to date so that Free can remove it without a search.
  o->m_worldIndex = m_objects.size();
  o->m_serial = m_nextSerial++;
  o->m_scene = buildingScene;
  m_objects.push_back(std::move(owned));
  if (parent) {
    o->m_transform.m_parent = parent;
    parent->m_children.push_back(&o->m_transform);
    // A parent's scene wins over buildingScene, so a child goes with its tree when scenes are
    // replaced.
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

bool World::OnItsWayOut(const Component& c) { return c.m_destroyQueued || c.gameObject().IsBeingDestroyed(); }

void World::OnAttached(Component& c) {
  c.m_listIndex = static_cast<int>(m_components.size());
  m_components.push_back(&c);
  SceneObject& o = c.gameObject();
  // Awake is put off, not dropped: Refresh runs it when the object becomes active or its
  // construction ends.
  if (!o.activeInHierarchy() || UnderConstruction(o)) return;
  c.m_awoken = true;
  c.Awake();
  // Checked again because Awake may have deactivated the object, or disabled or destroyed the
  // component.
  if (o.activeInHierarchy() && c.m_enabled && !c.m_destroyQueued) MakeLive(c);
}

void World::MakeLive(Component& c) {
  if (c.m_live) return;
  // Set before OnEnable, so activation from inside that callback does not enter it a second time.
  c.m_live = true;
  c.OnEnable();
  if (!c.m_started && !c.m_startQueued) {
    c.m_startQueued = true;
    m_startQueue.push_back(c.Id());
  }
  Join(c);
}

void World::MakeDead(Component& c) {
  if (!c.m_live) return;
  c.m_live = false;
  // Leaves the phase lists before OnDisable; if that callback enables the component again, it
  // joins afresh and is not taken out afterwards.
  Leave(c);
  c.OnDisable();
}

void World::EndRoutinesAndCalls(Component& c) {
  auto& app = Application::Current();
  app.routines().StopAll(c);
  app.invokes().Cancel(c);
}

// --- per-phase lists ---

void World::Join(Component& c) {
  // Unstarted components stay out, so no phase callback comes before Start. MakeLive calls this
  // for those enabled again, RunStarts for new ones.
  if (!c.m_live || !c.m_started) return;
  for (size_t p = 0; p < kFramePhaseCount; ++p) {
    if (!(c.m_phases & FramePhaseBit(static_cast<FramePhase>(p))) || c.m_phaseSlot[p] != kNotListed) continue;
    PhaseList& list = m_phases[p];
    c.m_phaseSlot[p] = JoiningSlot(list.joining.size());
    list.joining.push_back(&c);
  }
}

void World::Leave(Component& c) {
  for (size_t p = 0; p < kFramePhaseCount; ++p) {
    const int slot = c.m_phaseSlot[p];
    if (slot == kNotListed) continue;
    PhaseList& list = m_phases[p];
    if (slot > 0) {
      // The entry is nulled, not erased, since RunPhase may be walking this list and the slots of
      // those behind it must hold.
      list.listed[IndexOf(slot)] = nullptr;
      ++list.holes;
    } else {
      list.joining[IndexOf(slot)] = nullptr;
    }
    c.m_phaseSlot[p] = kNotListed;
  }
}

void World::Settle(FramePhase phase) {
  PhaseList& list = m_phases[static_cast<size_t>(phase)];
  // Newcomers merge in by creation order; holes close on the way.
  auto createdBefore = [](const Component* a, const Component* b) { return a->m_listIndex < b->m_listIndex; };
  std::erase(list.joining, nullptr);
  // m_listIndex follows creation order, also after CompactList. The running list is already sorted
  // by it, as the merge requires.
  std::sort(list.joining.begin(), list.joining.end(), createdBefore);
  std::erase(list.listed, nullptr);
  list.spare.clear();
  std::merge(list.listed.begin(), list.listed.end(), list.joining.begin(), list.joining.end(),
             std::back_inserter(list.spare), createdBefore);
  list.listed.swap(list.spare);
  list.joining.clear();
  list.holes = 0;
  for (size_t i = 0; i < list.listed.size(); ++i)
    list.listed[i]->m_phaseSlot[static_cast<size_t>(phase)] = ListedSlot(i);
}

template <void (Component::*Callback)()>
void World::RunPhase(FramePhase phase) {
  const PhaseList& list = m_phases[static_cast<size_t>(phase)];
  // Holes alone are tolerated up to a quarter: with 12 entries, 3 holes stay and a fourth brings a
  // Settle. A waiting newcomer brings one at once.
  if (!list.joining.empty() || list.holes * 4 > list.listed.size()) Settle(phase);
  ++m_iterating;
  // Only holes appear in the list while it runs; newcomers wait in `joining`.
  const std::vector<Component*>& listed = list.listed;
  const size_t n = listed.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = listed[i]) (c->*Callback)();
  --m_iterating;
}

void World::RunFixedUpdate() { RunPhase<&Component::FixedUpdate>(FramePhase::FixedUpdate); }
void World::RunUpdate() { RunPhase<&Component::Update>(FramePhase::Update); }
void World::RunLateUpdate() { RunPhase<&Component::LateUpdate>(FramePhase::LateUpdate); }

size_t World::ListedCount(FramePhase phase) const {
  const PhaseList& list = m_phases[static_cast<size_t>(phase)];
  auto count = [](const std::vector<Component*>& v) {
    return static_cast<size_t>(std::count_if(v.begin(), v.end(), [](const Component* c) { return c; }));
  };
  return count(list.listed) + count(list.joining);
}

// --- activation ---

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
  // Written before the callbacks run, so they and the children refreshed below read the new state.
  o.m_activeInHierarchy = now;
  if (UnderConstruction(o)) {
    // Flags still propagate; the lifecycle waits for the end of construction.
  } else if (was && !now) {
    for (size_t i = 0; i < o.m_components.size(); ++i) {
      Component& c = *o.m_components[i];
      MakeDead(c);
      // Routines and delayed calls end even for a component already disabled, where MakeDead does
      // nothing. Disabling a single component does not come through here and leaves them running.
      EndRoutinesAndCalls(c);
    }
  } else if (now) {
    // Also reached when the object was active before; m_awoken and the check in MakeLive then keep
    // Awake and OnEnable from repeating.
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

// A count, so builds can nest. A root created under a tree still being built starts at 1, goes to
// 2 here and back to 1 at its own end, and so waits for the outer root.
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
  // All marks in the tree must be cleared by now, because Refresh sets only the flags of an object
  // still under construction.
  Refresh(root);
}

// --- per-frame passes ---

void World::RunStarts() {
  // The size is read anew each time, so components made live by a Start are started in this same
  // pass.
  for (size_t i = 0; i < m_startQueue.size(); ++i) {
    auto* c = static_cast<Component*>(Object::Resolve(m_startQueue[i]));
    if (!c) continue;
    // Cleared even if Start is not run now: a component disabled before its turn is queued again
    // by the next MakeLive.
    c->m_startQueued = false;
    if (c->m_live && !c->m_started && !OnItsWayOut(*c)) {
      c->m_started = true;
      c->Start();
      // Does nothing if Start disabled the component, and adds no second entry if Start toggled it
      // and it has already joined.
      Join(*c);
    }
  }
  m_startQueue.clear();
}

void World::BroadcastPause(bool paused) {
  ++m_iterating;
  // Components attached during the broadcast land beyond n and do not hear it. m_iterating keeps
  // CompactList from shifting the rest meanwhile.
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

// --- destruction ---

void World::QueueDestroy(SceneObject& object) {
  if (object.m_destroyQueued) return;
  object.m_destroyQueued = true;
  m_destroyObjects.push_back(object.Id());
}

void World::QueueDestroy(Component& component) {
  if (component.m_destroyQueued) return;
  component.m_destroyQueued = true;
  m_destroyComponents.push_back(component.Id());
}

void World::QueueDestroy(SceneObject& object, float delay) {
  // The object is not marked as being destroyed until the delay is over and FlushDestroyed queues
  // it.
  m_delayedDestroys.push_back({object.Id(), Time::time() + delay});
}

void World::FlushDestroyed() {
  if (!m_delayedDestroys.empty()) {
    // The small slack counts a destroy as due when rounding puts its time a hair past the current
    // one.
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
    std::vector<ObjectId> ids;
    // Swapped out first, so destroys queued by the callbacks go to the emptied member and are
    // handled in the next pass.
    ids.swap(m_destroyComponents);
    for (ObjectId id : ids)
      if (auto* c = static_cast<Component*>(Object::Resolve(id))) DestroyComponentNow(*c);
    ids.clear();
    ids.swap(m_destroyObjects);
    std::vector<SceneObject*> roots;
    roots.reserve(ids.size());
    for (ObjectId id : ids)
      if (auto* o = static_cast<SceneObject*>(Object::Resolve(id))) roots.push_back(o);
    DestroyNow(roots);
  }
  // Compacts only when no loop is walking by index and the gain is worth it: 40 holes in 100
  // entries do, 20 do not.
  if (m_iterating == 0 && m_holes > 32 && m_holes * 4 > m_components.size()) CompactList();
}

void World::CollectDoomed(SceneObject& root, std::vector<SceneObject*>& doomed) {
  // Preorder, parents first; objects already collected keep their place.
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->m_doomed) {
      o->m_doomed = true;
      o->m_destroyQueued = true;
      doomed.push_back(o);
    }
    const auto& children = o->m_transform.m_children;
    // Pushed in reverse so the first child is popped first. Children are walked even below objects
    // already collected, which is how ones added since the last round are found.
    for (size_t i = children.size(); i-- > 0;) stack.push_back(&children[i]->gameObject());
  }
}

void World::DestroyNow(SceneObject& object) {
  SceneObject* roots[] = {&object};
  DestroyNow(roots);
}

void World::DestroyNow(std::span<SceneObject* const> roots) {
  if (roots.empty()) return;
  std::vector<SceneObject*> doomed;
  size_t done = 0;
  for (;;) {
    // Callbacks may add objects to a dying tree: they go in the next round.
    for (SceneObject* root : roots) CollectDoomed(*root, doomed);
    const size_t end = doomed.size();
    // A round that finds nothing new ends the loop. Freeing waits until then, so callbacks can
    // still use the other dying objects.
    if (end == done) break;
    // Every component of the round gets OnDisable before the first OnDestroy. Sizes are read anew
    // because callbacks may add components.
    for (size_t i = done; i < end; ++i)
      for (size_t k = 0; k < doomed[i]->m_components.size(); ++k) MakeDead(*doomed[i]->m_components[k]);
    for (size_t i = done; i < end; ++i)
      for (size_t k = 0; k < doomed[i]->m_components.size(); ++k) {
        Component& c = *doomed[i]->m_components[k];
        if (c.m_awoken) {
          // Cleared first, so enabling the component from OnDestroy does not make it live again.
          // One that never awoke gets no OnDestroy.
          c.m_awoken = false;
          c.OnDestroy();
        }
        EndRoutinesAndCalls(c);
      }
    done = end;
  }
  Free(doomed);
}

void World::Free(std::vector<SceneObject*>& doomed) {
  // Unlink first, while every object is still there: callbacks may have moved
  // dying objects anywhere, even under each other.
  for (SceneObject* o : doomed) {
    Transform& t = o->m_transform;
    // Only a surviving parent needs the full detach, which drops the child from its list and
    // corrects its watch counts; links between doomed objects are simply cleared.
    if (t.m_parent && !t.m_parent->gameObject().m_doomed) t.DetachFromParent();
    t.m_parent = nullptr;
    t.m_children.clear();
  }
  for (SceneObject* o : doomed) {
    for (auto& c : o->m_components) Unlist(*c);
    size_t idx = o->m_worldIndex;
    // The last object fills the gap: freeing index 1 of 5 moves the one at 4 to 1. This breaks
    // creation order, which is why GetRoots sorts by serial.
    if (idx != m_objects.size() - 1) {
      std::swap(m_objects[idx], m_objects.back());
      m_objects[idx]->m_worldIndex = idx;
    }
    m_objects.pop_back();  // frees the object and its components
  }
}

void World::Unlist(Component& c) {
  Leave(c);
  if (c.m_listIndex >= 0) {
    m_components[static_cast<size_t>(c.m_listIndex)] = nullptr;
    c.m_listIndex = -1;
    ++m_holes;
  }
}

void World::DestroyComponentNow(Component& c) {
  SceneObject& o = c.gameObject();
  MakeDead(c);
  if (c.m_awoken) {
    c.m_awoken = false;
    c.OnDestroy();
  }
  EndRoutinesAndCalls(c);
  Unlist(c);
  // Frees c, so its routines, calls and list entries must be gone before this.
  std::erase_if(o.m_components, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::DestroyAll() {
  std::vector<SceneObject*> roots;
  // Repeats because OnDestroy may create new objects while the old ones go.
  while (!m_objects.empty()) {
    roots.clear();
    GetRoots(roots);
    DestroyNow(roots);
  }
  m_destroyObjects.clear();
  m_destroyComponents.clear();
  m_delayedDestroys.clear();
  m_startQueue.clear();
  m_components.clear();
  for (PhaseList& list : m_phases) list = {};
  m_holes = 0;
}

void World::CompactList() {
  // Erasing keeps the order, so the renumbered indices still sort by creation for Settle.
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
