#pragma once
// Placement of a scene object: local position, rotation (degrees, about z for 2D)
// and scale, relative to its parent. World values are derived on demand.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class SceneObject;
class Transform;

// What a notice to a watch is about; one notice may carry several.
struct TransformChange {
  static constexpr uint8_t kPlacement = 1;  // world position or rotation
  static constexpr uint8_t kScale = 2;      // world scale
  static constexpr uint8_t kLayer = 4;      // the object's layer
};

// Follows a transform's world placement: physics keeps one per collider and
// body in its world, so it hears of moves instead of polling every placement.
// OnTransformChanged is called inside the setter, once per call that changes
// the position, rotation or scale of the watched transform or of one above it
// (re-parenting included), or the object's own layer, with what changed. It
// must only take note: no game code, no change of the tree. A watch is removed
// before its transform goes (the transform does not outlive it, nor it the
// transform).
class TransformWatch {
 public:
  virtual void OnTransformChanged(uint8_t changes) = 0;

 protected:
  TransformWatch() = default;
  ~TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;

 private:
  friend class Transform;
  Transform* m_watched = nullptr;
  TransformWatch* m_next = nullptr;
};

class Transform {
 public:
  explicit Transform(SceneObject& owner) : m_owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return m_owner; }

  Vec3 localPosition() const { return m_localPosition; }
  void SetLocalPosition(Vec3 p) { Set(m_localPosition, p, TransformChange::kPlacement); }
  Vec3 localEulerAngles() const { return m_localEuler; }
  void SetLocalEulerAngles(Vec3 e) { Set(m_localEuler, e, TransformChange::kPlacement); }
  Vec3 localScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) { Set(m_localScale, s, TransformChange::kScale); }

  Vec3 position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }
  // position().z to the bit, without the turns it does not depend on.
  float positionZ() const {
    float z = m_localPosition.z;
    for (const Transform* t = m_parent; t; t = t->m_parent) z = z * t->m_localScale.z + t->m_localPosition.z;
    return z;
  }
  void SetPosition(Vec3 world) { SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(world) : world); }
  // World rotation about z, degrees.
  float rotationZ() const { return m_localEuler.z + (m_parent ? m_parent->rotationZ() : 0.0f); }
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Interpolation, for what moves in fixed steps (physics runs at 50 Hz, frames
  // at 60): the renderer then draws this transform, and what hangs below it,
  // between its placement before and after the last fixed step that moved it,
  // by the fraction of a fixed step the frame has accumulated, so motion is
  // drawn one fixed step late but without jumps. Game code, physics and every
  // call above see only the real placement; only RenderedPlacement differs.
  // A move made outside fixed steps is drawn at once. Off by default.
  bool interpolate() const { return m_interpolate; }
  void SetInterpolate(bool on);
  // Draws the transform where it is now, without a blend, until a later fixed
  // step moves it: for a jump that must not smear. Activation and re-parenting
  // do it for the whole tree below.
  void ResetInterpolation();

  struct Placement {
    Vec3 position;
    float rotationZ = 0;  // degrees
    Vec3 scale;
  };
  // The world placement as drawn this frame (see SetInterpolate).
  Placement RenderedPlacement() const;

  // While one is open, RenderedPlacement works out each transform's drawn
  // locals (and the sine and cosine of their turn) once, however many
  // transforms below it are placed: the renderer opens one for its frame.
  // Any change to any transform forgets them all, so what is placed is always
  // what the calls outside a pass would give, to the bit. Passes do not nest.
  class DrawingPass {
   public:
    DrawingPass();
    ~DrawingPass();
    DrawingPass(const DrawingPass&) = delete;
    DrawingPass& operator=(const DrawingPass&) = delete;
  };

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

  // Watches are kept in no order; a watch watches one transform at a time.
  void AddWatch(TransformWatch& watch);
  void RemoveWatch(TransformWatch& watch);
  // Tells the watches of this transform, and for a placement or scale those
  // below it too, what changed.
  void NotifyChanged(uint8_t changes) {
    // Most of the tree is watched by nothing: skip it whole.
    if (m_watchedBelow != 0) NotifyWatches(changes);
  }

 private:
  friend class World;
  void DetachFromParent();
  void AddWatchedBelow(int delta);
  void NotifyWatches(uint8_t changes);
  // Setters are inline: game code moves thousands of transforms a step.
  void Set(Vec3& field, Vec3 value, uint8_t change) {
    if (value == field) {
      field = value;  // the same place; only the sign of a zero may differ
      return;
    }
    BeforeChange();
    field = value;
    ForgetDrawn();
    NotifyChanged(change);
  }
  // Keeps the placement at the start of a fixed step, before its first change.
  void BeforeChange() {
    if (m_interpolate) KeepStepStart();
  }
  void KeepStepStart();
  // Local values as drawn: blended while the last fixed step moved them.
  void RenderedLocals(Vec3& position, float& rotationZ, Vec3& scale) const;
  struct Drawn {
    Vec3 position;
    float rotationZ = 0;
    Vec3 scale;
    float cos = 1, sin = 0;  // of rotationZ
  };
  // The rendered locals with their turn's sine and cosine; kept while a
  // drawing pass is open and nothing changes.
  const Drawn& DrawnLocals() const;
  static void ForgetDrawn() { ++s_drawnEpoch; }

  SceneObject& m_owner;
  Vec3 m_localPosition{};
  Vec3 m_localEuler{};
  Vec3 m_localScale{1, 1, 1};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  TransformWatch* m_watches = nullptr;
  int m_watchedBelow = 0;  // watches on this transform and those below it
  // Interpolation: the local values at the start of the fixed step of
  // m_fromStep (its Time::fixedTime); blended when that step is the last one
  // and the values were not reset since.
  bool m_interpolate = false;
  bool m_pinned = false;
  double m_fromStep = -1;
  Vec3 m_fromPosition{};
  Vec3 m_fromEuler{};
  Vec3 m_fromScale{1, 1, 1};
  mutable Drawn m_drawn;
  mutable uint64_t m_drawnEpoch = 0;  // m_drawn holds while this is s_drawnEpoch in a pass

  static inline uint64_t s_drawnEpoch = 1;
  static inline bool s_inDrawingPass = false;
};

}  // namespace Tavrin::Engine
