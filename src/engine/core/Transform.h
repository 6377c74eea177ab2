#pragma once
// Placement of a scene object: local position, rotation (degrees, about z for 2D)
// and scale, relative to its parent. World values are derived on demand.
#include <vector>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : m_owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return m_owner; }

  Vec3 localPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) { m_localPosition = p; }
  Vec3 localEulerAngles() const { return m_localEuler; }
  void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }
  Vec3 localScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) { m_localScale = s; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotationZ() const;  // world rotation about z, degrees
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return m_parent; }
  Transform* root();
  // Moves under newParent (null: to the scene root). With worldPositionStays the
  // world placement is kept, otherwise the local values are.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return m_children; }
  int childCount() const { return static_cast<int>(m_children.size()); }
  Transform* GetChild(int index) const { return m_children.at(static_cast<size_t>(index)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;

 private:
  friend class World;
  void DetachFromParent();

  SceneObject& m_owner;
  Vec3 m_localPosition{};
  Vec3 m_localEuler{};
  Vec3 m_localScale{1, 1, 1};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
};

}  // namespace Tavrin::Engine
