#pragma once
// A node of the scene: a transform, a name, a tag, a physics layer, an active
// flag and a list of components. Owned by the world; refer to it by Ref<>.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tavrin::Engine {

class Component;

// The scene of objects kept across scene loads.
inline constexpr int kKeptSceneHandle = -1;

class SceneObject : public Object {
 public:
  // Creates an active object in the scene being built (or the active scene).
  static SceneObject* Create(std::string name, Transform* parent = nullptr);

  ~SceneObject() override;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int layer() const { return m_layer; }
  // Physics hears of a change through the transform's watches.
  void SetLayer(int layer);

  Transform& transform() { return m_transform; }
  const Transform& transform() const { return m_transform; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  // True from Destroy until the end of the frame, when the object goes away.
  bool IsDestroying() const { return m_destroyQueued; }
  // True from the Destroy of this object or of one above it: the whole tree goes.
  bool IsBeingDestroyed() const;
  int sceneHandle() const { return m_scene; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto owned = std::unique_ptr<T>(new T(std::forward<A>(args)...));
    T* c = owned.get();
    Attach(std::move(owned), FramePhasesOf<T>());
    return c;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // This object first, then children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : m_transform.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents(out);
    for (Transform* child : m_transform.children())
      child->gameObject().GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

 private:
  friend class World;
  friend class Transform;
  friend void DontDestroyOnLoad(SceneObject* object);
  explicit SceneObject(std::string name);

  void Attach(std::unique_ptr<Component> component, uint8_t framePhases);
  void OnParentChanged(bool wasActiveInHierarchy);

  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  Transform m_transform{*this};
  std::vector<std::unique_ptr<Component>> m_components;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroyQueued = false;
  bool m_doomed = false;   // collected for a teardown under way
  int m_constructing = 0;  // >0 while a prefab builds this tree: lifecycle waits
  int m_scene = 0;
  size_t m_worldIndex = 0;
  uint64_t m_serial = 0;  // creation order
};

}  // namespace Tavrin::Engine
