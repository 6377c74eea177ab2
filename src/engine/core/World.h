#pragma once
// Owns every scene object and runs the component lifecycle. Destruction is
// deferred to FlushDestroyed(), called once per frame at a known point, so no
// pointer held during a frame ever dangles.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include <vector>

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
  void DestroyAll();

  // Lifecycle passes over live components, in creation order.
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
  // Root objects, in creation order of the live ones.
  void GetRoots(std::vector<SceneObject*>& out) const;
  int buildingScene = 0;  // scene that new objects join

 private:
  void Refresh(SceneObject& object);  // brings lifecycle in line with active flags
  void MakeLive(Component& c);
  void MakeDead(Component& c);
  void Teardown(SceneObject& object);
  void DestroyComponentNow(Component& c);
  bool UnderConstruction(const SceneObject& object) const;
  void CompactList();

  std::vector<std::unique_ptr<SceneObject>> m_objects;
  std::vector<Component*> m_components;  // update order; null holes until compaction
  std::vector<Component*> m_startQueue;
  std::vector<SceneObject*> m_destroyObjects;
  std::vector<Component*> m_destroyComponents;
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
