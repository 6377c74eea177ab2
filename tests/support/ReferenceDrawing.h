/*
 * DrawnByReference works out from the main camera and the live sprites which quads a frame should
 * hold, and SameFrame compares them with the quads a QuadRecorder kept and with the service's
 * sprite counts. A MarkPainter serves both sides: its PaintInScene draws its quad through a
 * renderer, while the reference copies that quad straight into its list, so painters take part in
 * the order but not in the counts. The reference reads the scene as it stands at the call, so
 * nothing may move between the drawn frame and the comparison.
 */
#pragma once
// The drawing of the camera's sprites done the plain way, one sprite at a
// time: items sorted by a comparator over layer, order, kind, depth and
// creation; each placement walked afresh (no drawing pass open); culling on
// the box of the turned quad. The render service's quads must match these to
// the bit, in the same order, whatever it does to be fast.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/View.h"

namespace Tavrin::Testing {

// Keeps every quad of the frame; scene painters that mark themselves with a
// quad show where they came in the order.
class QuadRecorder final : public Engine::NullRenderer {
 public:
  using NullRenderer::NullRenderer;
  // Emptying here leaves just the quads since the last Clear, so one recorder can serve several
  // frames.
  void Clear(Engine::Color) override { quads.clear(); }
  void DrawQuad(const Engine::Quad& q) override { quads.push_back(q); }
  std::vector<Engine::Quad> quads;
};

// A scene painter that draws one quad of its own, textured with `mark`.
class MarkPainter final : public Engine::ScenePainter {
 public:
  MarkPainter(int layer, int order, int mark) : m_layer(layer), m_order(order) { quad.texture = mark; }
  int sortingLayerValue() const override { return m_layer; }
  int sortingOrder() const override { return m_order; }
  void PaintInScene(Engine::Renderer& renderer, const Engine::View&) override { renderer.DrawQuad(quad); }
  Engine::Quad quad;

 private:
  int m_layer, m_order;
};

struct ReferenceFrame {
  std::vector<Engine::Quad> quads;
  int drawn = 0, culled = 0;  // sprites only
};

// `painters` in the order they were added to the service.
inline ReferenceFrame DrawnByReference(int width, int height, const std::vector<MarkPainter*>& painters = {}) {
  using namespace Engine;
  ReferenceFrame frame;
  const Camera* camera = Camera::main();
  // Without a main camera the result is an empty frame with both counts at zero, painters
  // included.
  if (!camera) return frame;
  const View view = View::Of(*camera, width, height);
  const Vec2 output{static_cast<float>(width), static_cast<float>(height)};
  // kind is 0 for a sprite and 1 for a painter, and it alone tells which type target is cast back
  // to. A painter has z 0 and its index in painters as serial.
  struct Item {
    int layer, order, kind;
    float z;
    unsigned long long serial;
    const void* target;
  };
  std::vector<Item> items;
  for (const SpriteRenderer* r : SpriteRenderer::Live())
    if (r->sprite())
      items.push_back({r->sortingLayerValue(), r->sortingOrder, 0, r->transform().position().z, r->creationSerial(), r});
  for (size_t i = 0; i < painters.size(); ++i)
    items.push_back({painters[i]->sortingLayerValue(), painters[i]->sortingOrder(), 1, 0, i, painters[i]});
  // Larger z comes first within a kind: at equal layer and order, a painter and sprites at z 1 and
  // z 5 come out as z 5, z 1, painter. The serial settles ties, since std::sort does not keep the
  // input order of equal items.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });
  for (const Item& item : items) {
    if (item.kind == 1) {
      frame.quads.push_back(static_cast<const MarkPainter*>(item.target)->quad);
      continue;
    }
    const auto& r = *static_cast<const SpriteRenderer*>(item.target);
    const Sprite& s = *r.sprite();
    // Sprites left out here count neither as drawn nor as culled.
    if (s.width <= 0 || s.height <= 0 || s.pixelsPerUnit <= 0 || r.color.a <= 0) continue;
    const Transform::Placement placement = r.transform().RenderedPlacement();
    // Sizes are in pixels and positive; the sign of the scale goes into the flips below. A sprite
    // 64 wide at 32 per unit, scaled by -2 in a view of 50 pixels per unit, gives |64 / 32 * -2| *
    // 50 = 200.
    const float w = std::fabs(s.width / s.pixelsPerUnit * placement.scale.x) * view.pixelsPerUnit.x;
    const float h = std::fabs(s.height / s.pixelsPerUnit * placement.scale.y) * view.pixelsPerUnit.y;
    if (w <= 0 || h <= 0) continue;
    Quad q;
    q.texture = s.texture;
    q.source = {s.x, s.y, s.width, s.height};
    q.tint = r.color;
    // A negative scale on a sprite that is already flipped cancels the flip.
    q.flipX = r.flipX != (placement.scale.x < 0);
    q.flipY = r.flipY != (placement.scale.y < 0);
    // The pivot counts y from the bottom, the origin from the top. Pivot (0.25, 0) gives the
    // origin (0.25w, h) unflipped and (0.75w, 0) with both flips.
    const float px = q.flipX ? 1 - s.pivot.x : s.pivot.x;
    const float py = q.flipY ? s.pivot.y : 1 - s.pivot.y;
    q.origin = {px * w, py * h};
    const Vec2 at = view.WorldToPixel(placement.position);
    q.dest = {at.x - q.origin.x, at.y - q.origin.y, w, h};
    q.angle = -placement.rotationZ;
    const float rad = q.angle * kDegToRad, c = std::cos(rad), sn = std::sin(rad);
    // Corners are relative to the pivot, so starting at 0 takes the pivot itself into the box. For
    // a pivot outside 0 to 1 the box is therefore larger than the quad.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (Vec2 corner : {Vec2{-q.origin.x, -q.origin.y}, Vec2{w - q.origin.x, -q.origin.y},
                        Vec2{-q.origin.x, h - q.origin.y}, Vec2{w - q.origin.x, h - q.origin.y}}) {
      const float x = corner.x * c - corner.y * sn, y = corner.x * sn + corner.y * c;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // A box that merely touches an edge of the output is culled, such as one ending exactly at x =
    // 0.
    if (at.x + maxX <= 0 || at.y + maxY <= 0 || at.x + minX >= output.x || at.y + minY >= output.y) {
      ++frame.culled;
      continue;
    }
    frame.quads.push_back(q);
    ++frame.drawn;
  }
  return frame;
}

// Comparing bits tells -0 from +0 and lets identical NaNs match, where == would do the opposite
// for both.
inline bool SameBits(const Engine::Quad& a, const Engine::Quad& b) {
  auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
  return a.texture == b.texture && a.source == b.source && same(a.dest.x, b.dest.x) && same(a.dest.y, b.dest.y) &&
         same(a.dest.width, b.dest.width) && same(a.dest.height, b.dest.height) && same(a.angle, b.angle) &&
         same(a.origin.x, b.origin.x) && same(a.origin.y, b.origin.y) && a.flipX == b.flipX && a.flipY == b.flipY &&
         same(a.tint.r, b.tint.r) && same(a.tint.g, b.tint.g) && same(a.tint.b, b.tint.b) && same(a.tint.a, b.tint.a);
}

inline std::string Describe(const Engine::Quad& q) {
  std::ostringstream out;
  // Nine significant digits are enough to tell any two different floats apart in the message.
  out.precision(9);
  out << "texture " << q.texture << " source " << q.source.x << "," << q.source.y << " dest " << q.dest.x << ","
      << q.dest.y << " " << q.dest.width << "x" << q.dest.height << " angle " << q.angle << " origin " << q.origin.x
      << "," << q.origin.y << " flips " << q.flipX << q.flipY << " alpha " << q.tint.a;
  return out.str();
}

// The first quad that differs, or the counts.
inline ::testing::AssertionResult SameFrame(const std::vector<Engine::Quad>& drawn,
                                            const Engine::RenderService::FrameStats& stats,
                                            const ReferenceFrame& reference) {
  // Positions are compared before counts, so a quad missing in the middle shows as a mismatch at
  // its place: A C against A B C reports quad 1. The count message appears when one list is the
  // beginning of the other.
  for (size_t i = 0; i < std::min(drawn.size(), reference.quads.size()); ++i)
    if (!SameBits(drawn[i], reference.quads[i]))
      return ::testing::AssertionFailure() << "quad " << i << " is " << Describe(drawn[i]) << ", should be "
                                           << Describe(reference.quads[i]);
  if (drawn.size() != reference.quads.size())
    return ::testing::AssertionFailure() << drawn.size() << " quads, should be " << reference.quads.size();
  if (stats.spritesDrawn != reference.drawn || stats.spritesCulled != reference.culled)
    return ::testing::AssertionFailure() << stats.spritesDrawn << " drawn and " << stats.spritesCulled
                                         << " culled, should be " << reference.drawn << " and " << reference.culled;
  return ::testing::AssertionSuccess();
}

}  // namespace Tavrin::Testing
