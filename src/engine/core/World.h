#pragma once
// Owns every scene object and runs the component lifecycle. Destruction is
// deferred to FlushDestroyed(), called once per frame at a known point, so no
// pointer held during a frame ever dangles.
//
// Teardown (a destroyed tree, the objects of an unloaded scene, everything at
// shutdown) runs in two passes over all the objects going at once, parents
// before children: first every component is disabled (OnDisable), while every
// object of the tree is still whole; then every awoken component hears
// OnDestroy, after which its routines and scheduled calls end. Objects are
// freed only after both passes; what the callbacks add to a dying tree goes
// with it, through the same two passes.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {

class Component;
class SceneObject;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  SceneObject* CreateObject(std::string name, class Transform* parent);
  void QueueDestroy(SceneObject& object);
  void QueueDestroy(Component& component);
  void QueueDestroy(SceneObject& object, float delay);
  void FlushDestroyed();
  // Destroys at once (scene unload, shutdown). Not for use while iterating.
  void DestroyNow(SceneObject& object);
  void DestroyNow(std::span<SceneObject* const> roots);
  void DestroyAll();

  // Lifecycle passes, in creation order. Start runs for enabled components
  // whose object is not on its way out. The per-frame passes visit only live,
  // started components that override that callback; one that becomes so
  // during a pass joins from the next pass.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Prefab building: while an object tree is under construction its
  // components are not awoken; EndConstruction wakes the tree.
  void BeginConstruction(SceneObject& root);
  void EndConstruction(SceneObject& root);

  // Called by SceneObject and Component.
  void OnAttached(Component& c);
  void OnActiveChanged(SceneObject& object, bool wasActiveInHierarchy);
  void OnComponentEnabledChanged(Component& c);

  size_t ObjectCount() const { return m_objects.size(); }
  // Components the pass of that phase visits.
  size_t ListedCount(FramePhase phase) const;
  // Root objects, in creation order of the live ones.
  void GetRoots(std::vector<SceneObject*>& out) const;
  int buildingScene = 0;  // scene that new objects join

 private:
  // Live, started components of one phase, in creation order; null holes and
  // newcomers are settled before each pass.
  struct PhaseList {
    std::vector<Component*> listed;
    std::vector<Component*> joining;
    std::vector<Component*> spare;  // the next `listed`, so settling allocates nothing
    size_t holes = 0;
  };

  void Refresh(SceneObject& object);  // brings lifecycle in line with active flags
  void MakeLive(Component& c);
  void MakeDead(Component& c);
  void EndRoutinesAndCalls(Component& c);
  void Join(Component& c);
  void Leave(Component& c);
  void Settle(FramePhase phase);
  template <void (Component::*Callback)()>
  void RunPhase(FramePhase phase);
  void CollectDoomed(SceneObject& root, std::vector<SceneObject*>& doomed);
  void Free(std::vector<SceneObject*>& doomed);
  void Unlist(Component& c);
  void DestroyComponentNow(Component& c);
  bool UnderConstruction(const SceneObject& object) const;
  static bool OnItsWayOut(const Component& c);
  void CompactList();

  std::vector<std::unique_ptr<SceneObject>> m_objects;
  std::vector<Component*> m_components;  // creation order; null holes until compaction
  std::array<PhaseList, kFramePhaseCount> m_phases;
  // Queues hold handles: what they name may go before its turn comes.
  std::vector<ObjectId> m_startQueue;
  std::vector<ObjectId> m_destroyObjects;
  std::vector<ObjectId> m_destroyComponents;
  struct DelayedDestroy {
    ObjectId object;
    double dueAt;
  };
  std::vector<DelayedDestroy> m_delayedDestroys;
  size_t m_holes = 0;
  uint64_t m_nextSerial = 1;
  int m_iterating = 0;
};

}  // namespace Tavrin::Engine
