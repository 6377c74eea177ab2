/*
 * Keeps local values and derives world ones by walking the parent chain on each call. A setter
 * first saves the start of the fixed step if the transform interpolates, then writes, forgets the
 * cached drawing values and notifies the watches from here down. Notices skip a tree whose
 * m_watchedBelow is zero, so adding or removing a watch and re-parenting must keep that count
 * right on each ancestor. Drawing takes its own path through RenderedLocals and never alters the
 * real placement.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {

struct Turn {
  float cos, sin;
};

Turn TurnOf(float degrees) {
  float r = degrees * kDegToRad;
  return {std::cos(r), std::sin(r)};
}

// A turn of 90 degrees takes (1, 0) to (0, 1).
Vec2 Rotate(Vec2 v, Turn t) { return {v.x * t.cos - v.y * t.sin, v.x * t.sin + v.y * t.cos}; }
Vec2 Rotate(Vec2 v, float degrees) { return Rotate(v, TurnOf(degrees)); }

}  // namespace

void Transform::AddWatch(TransformWatch& watch) {
  // Leaving the old transform first also corrects the counts above it. Adding a watch again to the
  // same transform therefore counts it once.
  if (watch.m_watched) watch.m_watched->RemoveWatch(watch);
  watch.m_watched = this;
  watch.m_next = m_watches;
  m_watches = &watch;
  AddWatchedBelow(1);
}

void Transform::RemoveWatch(TransformWatch& watch) {
  if (watch.m_watched != this) return;
  // The link is the pointer that leads to the watch, so the head of the list needs no case of its
  // own.
  for (TransformWatch** link = &m_watches; *link; link = &(*link)->m_next)
    if (*link == &watch) {
      *link = watch.m_next;
      break;
    }
  watch.m_watched = nullptr;
  watch.m_next = nullptr;
  AddWatchedBelow(-1);
}

// Re-parenting passes a whole branch's count: moving one with 3 watches takes 3 from each old
// ancestor and adds 3 to each new one.
void Transform::AddWatchedBelow(int delta) {
  for (Transform* t = this; t; t = t->m_parent) t->m_watchedBelow += delta;
}

void Transform::NotifyWatches(uint8_t changes) {
  // The next link is read after the call, so a watch must not remove itself from inside it.
  for (TransformWatch* w = m_watches; w; w = w->m_next) w->OnTransformChanged(changes);
  if (m_children.empty()) return;
  // A layer is the object's own; a scale above moves what is below as well.
  uint8_t below = changes & TransformChange::kScale ? TransformChange::kPlacement | TransformChange::kScale
                                                     : changes & TransformChange::kPlacement;
  if (below == 0) return;
  for (Transform* child : m_children) child->NotifyChanged(below);
}

void Transform::SetInterpolate(bool on) {
  m_interpolate = on;
  ResetInterpolation();
}

void Transform::ResetInterpolation() {
  ForgetDrawn();
  if (m_interpolate) {
    // Marks the current step as already kept, so later moves within it stay unblended too;
    // KeepStepStart lifts the pin at the first change in a later step.
    m_fromStep = Time::fixedTime();
    m_pinned = true;
  }
  for (Transform* child : m_children) child->ResetInterpolation();
}

void Transform::KeepStepStart() {
  double step = Time::fixedTime();
  // Only the first change in a step saves the start. Three moves in one step thus blend from the
  // place before the first of them.
  if (!Time::inFixedTimeStep() || m_fromStep == step) return;
  m_fromStep = step;
  m_pinned = false;
  m_fromPosition = m_localPosition;
  m_fromEuler = m_localEuler;
  m_fromScale = m_localScale;
}

void Transform::RenderedLocals(Vec3& position, float& rotationZ, Vec3& scale) const {
  position = m_localPosition;
  rotationZ = m_localEuler.z;
  scale = m_localScale;
  // Moved in a fixed step: blended only while no later step has run.
  if (!m_interpolate || m_pinned || m_fromStep != Time::fixedTime()) return;
  float t = Time::fixedStepFraction();
  auto lerp = [t](Vec3 a, Vec3 b) { return Vec3{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; };
  // A move from 10 to 12 is drawn at 10.5 when the fraction is 0.25.
  position = lerp(m_fromPosition, m_localPosition);
  scale = lerp(m_fromScale, m_localScale);
  // The short way round, so 359 to 1 degree turns by 2.
  rotationZ = m_fromEuler.z + std::remainder(m_localEuler.z - m_fromEuler.z, 360.0f) * t;
}

Transform::DrawingPass::DrawingPass() {
  ForgetDrawn();  // time has moved since the last pass
  s_inDrawingPass = true;
}

Transform::DrawingPass::~DrawingPass() { s_inDrawingPass = false; }

const Transform::Drawn& Transform::DrawnLocals() const {
  if (s_inDrawingPass && m_drawnEpoch == s_drawnEpoch) return m_drawn;
  RenderedLocals(m_drawn.position, m_drawn.rotationZ, m_drawn.scale);
  Turn turn = TurnOf(m_drawn.rotationZ);
  m_drawn.cos = turn.cos;
  m_drawn.sin = turn.sin;
  // The epoch starts at 1 and only grows, so 0 marks values worked out outside a pass as not to be
  // reused.
  m_drawnEpoch = s_inDrawingPass ? s_drawnEpoch : 0;
  return m_drawn;
}

// One walk up the chain: the point through each transform above, the turns
// summed and the scales multiplied in the same order as ever.
Transform::Placement Transform::RenderedPlacement() const {
  Placement out;
  Vec3 p;
  RenderedLocals(p, out.rotationZ, out.scale);
  // Ancestors come from DrawnLocals, because in a pass many transforms below share them; this
  // transform's own locals are worked out directly.
  for (const Transform* t = m_parent; t; t = t->m_parent) {
    const Drawn& d = t->DrawnLocals();
    Vec2 rotated = Rotate({p.x * d.scale.x, p.y * d.scale.y}, Turn{d.cos, d.sin});
    p = {rotated.x + d.position.x, rotated.y + d.position.y, p.z * d.scale.z + d.position.z};
    out.rotationZ += d.rotationZ;
    out.scale = {out.scale.x * d.scale.x, out.scale.y * d.scale.y, out.scale.z * d.scale.z};
  }
  out.position = p;
  return out;
}

// Scales, turns, then shifts. With scale 2, a turn of 90 degrees and position (5, 0), the local
// point (1, 0) becomes (2, 0), (0, 2) and finally (5, 2), which the parent then maps in the same
// way.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec2 scaled{local.x * m_localScale.x, local.y * m_localScale.y};
  Vec2 rotated = Rotate(scaled, m_localEuler.z);
  Vec3 inParent{rotated.x + m_localPosition.x, rotated.y + m_localPosition.y,
                local.z * m_localScale.z + m_localPosition.z};
  return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost parent first. An axis with scale 0 has no inverse
// and gives 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
  Vec2 d{inParent.x - m_localPosition.x, inParent.y - m_localPosition.y};
  Vec2 unrotated = Rotate(d, -m_localEuler.z);
  auto div = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {div(unrotated.x, m_localScale.x), div(unrotated.y, m_localScale.y),
          div(inParent.z - m_localPosition.z, m_localScale.z)};
}

void Transform::SetRotationZ(float worldDegrees) {
  Vec3 e = m_localEuler;
  // Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
  e.z = worldDegrees - (m_parent ? m_parent->rotationZ() : 0.0f);
  SetLocalEulerAngles(e);
}

Vec3 Transform::lossyScale() const {
  Vec3 p = m_parent ? m_parent->lossyScale() : Vec3{1, 1, 1};
  return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == other) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!m_parent) return;
  ForgetDrawn();
  auto& siblings = m_parent->m_children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  m_parent->AddWatchedBelow(-m_watchedBelow);
  m_parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // IsChildOf counts a transform as its own child, so this refuses both itself and anything below
  // it as the new parent; either would close a loop that the walks up the chain never leave.
  if (newParent == m_parent || (newParent && newParent->IsChildOf(this))) return;
  // World values must be read before detaching, as they are derived through the old parent.
  Vec3 worldPos = position();
  float worldRot = rotationZ();
  Vec3 worldScale = lossyScale();
  bool wasActive = m_owner.activeInHierarchy();
  DetachFromParent();
  m_parent = newParent;
  if (newParent) {
    newParent->m_children.push_back(this);
    newParent->AddWatchedBelow(m_watchedBelow);
  }
  if (worldPositionStays) {
    BeforeChange();
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(worldPos) : worldPos;
    m_localEuler.z = worldRot - (m_parent ? m_parent->rotationZ() : 0.0f);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    // A world scale of 3 under a parent scale of 2 is stored as 1.5; under a parent scale of 0 the
    // world value is stored unchanged.
    auto div = [](float v, float s) { return s != 0 ? v / s : v; };
    m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Kept or not, the world placement is worked out anew: one notice, and no
  // blend across the change of parent.
  NotifyChanged(TransformChange::kPlacement | TransformChange::kScale);
  ResetInterpolation();
  // Comes last because it can run OnEnable or OnDisable, which should find the links and placement
  // complete.
  m_owner.OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!m_parent) return 0;
  auto& s = m_parent->m_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!m_parent) return;
  auto& s = m_parent->m_children;
  s.erase(std::find(s.begin(), s.end(), this));
  // The size is read after the erase: among 4 siblings the highest index is 3, so the 4 passed by
  // SetAsLastSibling becomes 3, the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

}  // namespace Tavrin::Engine
