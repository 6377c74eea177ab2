/*
 * Turns anchors, pivot and size delta into a local position and a screen placement, and keeps them
 * in step with the object's Transform. WriteTransform records the position it wrote and the parent
 * it was under; EffectiveAnchored compares the Transform with that record to pick up moves made
 * from outside. Placements are built from the parent's, climbing until there is no parent rect,
 * where RootPlacement takes over. Walks that already hold the parent's placement pass it in and
 * save the climb.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tavrin::Engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  return SceneObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

ObjectId RectTransform::ParentId() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().Id() : ObjectId{};
}

// The point anchored positions are measured from, in the parent's local space, whose origin is the
// parent's pivot. A parent 200 wide with a centred pivot starts at -100, so an anchor at 1 gives
// 100.
Vec2 RectTransform::AnchorReference(const RectPlacement& parent) const {
  Vec2 parentMin = -Mul(parent.pivot, parent.size);
  // With the anchors apart, the pivot picks the point between them: 0 to 1 with pivot 0.5 gives
  // 0.5.
  Vec2 anchor = m_anchorMin + Mul(m_anchorMax - m_anchorMin, m_pivot);
  return parentMin + Mul(parent.size, anchor);
}

Vec2 RectTransform::EffectiveAnchored(Vec2 reference) const {
  Vec2 local = transform().localPosition().XY();
  // An exact match means nobody has moved the Transform since the last write.
  if (local == m_written) return m_anchoredPosition;
  // Moved through the Transform under the same parent: the move is an anchored one.
  if (!m_hasWritten || ParentId() == m_writtenParent) return m_anchoredPosition + (local - m_written);
  // Re-parented with its world placement kept: the Transform says where it is.
  return local - reference;
}

Vec2 RectTransform::anchoredPosition() const {
  RectTransform* parent = parentRect();
  return EffectiveAnchored(parent ? AnchorReference(parent->Placement()) : Vec2{});
}

void RectTransform::WriteTransform(Vec2 reference) {
  Vec2 local = reference + m_anchoredPosition;
  Vec3 old = transform().localPosition();
  // Only x and y belong to the layout; z is kept as it was.
  transform().SetLocalPosition({local.x, local.y, old.z});
  m_written = local;
  m_writtenParent = ParentId();
  m_hasWritten = true;
}

void RectTransform::SyncTransformUnder(const RectPlacement& parent) {
  Vec2 reference = AnchorReference(parent);
  // Must precede WriteTransform, which replaces the record that outside moves are detected by.
  m_anchoredPosition = EffectiveAnchored(reference);
  WriteTransform(reference);
}

void RectTransform::SyncTransform() {
  // Without a parent rect there are no anchors to follow, and the Transform stays as it is.
  if (RectTransform* parent = parentRect()) SyncTransformUnder(parent->Placement());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  RectTransform* parent = parentRect();
  // Replaces any outside move without reading it, so callers that mean to keep the position read
  // anchoredPosition() first.
  m_anchoredPosition = position;
  WriteTransform(parent ? AnchorReference(parent->Placement()) : Vec2{});
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, m_anchorMax); }

void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the change because, after a re-parenting, the result depends on the old anchors.
  // The offset is kept, so the rect itself moves with its anchors.
  Vec2 kept = anchoredPosition();
  m_anchorMin = min;
  m_anchorMax = max;
  SetAnchoredPosition(kept);
}

void RectTransform::SetPivot(Vec2 pivot) {
  Vec2 kept = anchoredPosition();
  m_pivot = pivot;
  SetAnchoredPosition(kept);
}

// No Transform write is needed: the rect's own position depends on its parent's size, not on its
// own.
void RectTransform::SetSizeDelta(Vec2 size) { m_sizeDelta = size; }

void RectTransform::SetRect(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
  m_anchorMin = anchorMin;
  m_anchorMax = anchorMax;
  m_sizeDelta = sizeDelta;
  SetAnchoredPosition(anchoredPosition);
}

RectPlacement RectTransform::RootPlacement() const {
  // A canvas at the root is placed by its pixel area and scale factor; its own Transform and size
  // delta play no part.
  if (const Canvas* canvas = GetComponent<Canvas>()) {
    float s = canvas->scaleFactor();
    Rect area = canvas->pixelRect();
    Vec2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    return {Affine2D::TRS(centre, 0, {s, s}), canvas->size(), {0.5f, 0.5f}};
  }
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  // With no parent there is no anchor span, so the size delta is the whole size.
  return {Affine2D::TRS(t.position().XY(), t.rotationZ(), scale.XY()), m_sizeDelta, m_pivot};
}

RectPlacement RectTransform::PlacementUnder(const RectPlacement& parent) const {
  Vec2 reference = AnchorReference(parent);
  // Includes outside moves that have not been synced yet, so a placement is current even between
  // layout passes.
  Vec2 position = reference + EffectiveAnchored(reference);
  const Transform& t = transform();
  Affine2D local = Affine2D::TRS(position, t.localEulerAngles().z, t.localScale().XY());
  return {parent.toScreen * local, SizeIn(parent.size), m_pivot};
}

RectPlacement RectTransform::Placement() const {
  RectTransform* parent = parentRect();
  return parent ? PlacementUnder(parent->Placement()) : RootPlacement();
}

std::array<Vec2, 4> RectPlacement::ScreenCorners() const {
  Rect r = LocalRect();
  // Goes round the rect from its minimum corner, up the left side first.
  return {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x, r.y + r.height}),
          toScreen.Apply({r.x + r.width, r.y + r.height}), toScreen.Apply({r.x + r.width, r.y})};
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  Affine2D inverse;
  // On failure `local` is left untouched.
  if (!Placement().toScreen.Inverse(inverse)) return false;
  local = inverse.Apply(screen);
  return true;
}

bool RectPlacement::ContainsScreenPoint(Vec2 screen) const {
  Affine2D inverse;
  if (!toScreen.Inverse(inverse)) return false;
  // Testing in local space makes the check exact for rotated rects too, and points on the edges
  // count as inside.
  Vec2 local = inverse.Apply(screen);
  Rect r = LocalRect();
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Rect RectPlacement::ScreenBounds() const {
  auto corners = ScreenCorners();
  Vec2 lo = corners[0], hi = corners[0];
  // All four corners are needed, since under rotation any of them can be the extreme one.
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace Tavrin::Engine
