#include "engine/render/RenderService.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Engine {

RenderService::RenderService(Application& app, Renderer& renderer) : m_app(app), m_renderer(&renderer) {
  m_app.AddService(*this);
}

RenderService::~RenderService() { m_app.RemoveService(*this); }

void RenderService::AddScenePainter(ScenePainter& painter) {
  if (HasScenePainter(&painter)) return;
  m_scenePainters.push_back({&painter, m_nextPainterSerial++});
}

void RenderService::RemoveScenePainter(ScenePainter& painter) {
  std::erase_if(m_scenePainters, [&](const InScene& e) { return e.painter == &painter; });
}

void RenderService::AddOverlayPainter(OverlayPainter& painter, int order) {
  if (HasOverlay(&painter)) return;
  auto at = std::upper_bound(m_overlays.begin(), m_overlays.end(), order,
                             [](int o, const Overlay& e) { return o < e.order; });
  m_overlays.insert(at, {&painter, order});
}

void RenderService::RemoveOverlayPainter(OverlayPainter& painter) {
  std::erase_if(m_overlays, [&](const Overlay& e) { return e.painter == &painter; });
}

bool RenderService::HasScenePainter(const ScenePainter* painter) const {
  return std::any_of(m_scenePainters.begin(), m_scenePainters.end(),
                     [&](const InScene& e) { return e.painter == painter; });
}

bool RenderService::HasOverlay(const OverlayPainter* painter) const {
  return std::any_of(m_overlays.begin(), m_overlays.end(), [&](const Overlay& e) { return e.painter == painter; });
}

namespace {

static_assert(SortingLayer::layerCount() <= 8, "a sprite's layer takes three bits of its key");

constexpr size_t kFetchAhead = 8;  // renderers

// Unsigned order of the floats, larger first; both zeros alike.
uint32_t DepthBits(float z) {
  const auto bits = std::bit_cast<uint32_t>(z + 0.0f);
  const uint32_t ascending = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  return ~ascending;
}

uint32_t OrderBits(int order) { return static_cast<uint32_t>(order) ^ 0x80000000u; }
int OrderOf(uint64_t high) { return static_cast<int>(static_cast<uint32_t>(high >> 29) ^ 0x80000000u); }
int LayerOf(uint64_t high) { return static_cast<int>(high >> 61); }

// Whether the box around the quad, turned about its origin at `at`, reaches
// into the output. The box always holds the origin, and no corner of it lies
// further from the origin along x or y than `reach`, rounding included: most
// sprites are settled by that without any trigonometry.
bool ReachesIn(const Quad& q, Vec2 at, float w, float h, Vec2 output) {
  if (at.x > 0 && at.y > 0 && at.x < output.x && at.y < output.y) return true;
  const float reach = std::max(std::fabs(q.origin.x), std::fabs(w - q.origin.x)) +
                      std::max(std::fabs(q.origin.y), std::fabs(h - q.origin.y));
  if (at.x + reach <= 0 || at.y + reach <= 0 || at.x - reach >= output.x || at.y - reach >= output.y) return false;
  float rad = q.angle * kDegToRad, c = std::cos(rad), sn = std::sin(rad);
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (Vec2 corner : {Vec2{-q.origin.x, -q.origin.y}, Vec2{w - q.origin.x, -q.origin.y},
                      Vec2{-q.origin.x, h - q.origin.y}, Vec2{w - q.origin.x, h - q.origin.y}}) {
    // y is down, so this turns clockwise on the output, as the backend does.
    float x = corner.x * c - corner.y * sn, y = corner.x * sn + corner.y * c;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  return !(at.x + maxX <= 0 || at.y + maxY <= 0 || at.x + minX >= output.x || at.y + minY >= output.y);
}

}  // namespace

bool RenderService::PlaceSprite(const View& view, Vec2 output, const SpriteRenderer& r, Quad& q) {
  const Sprite& s = *r.sprite();
  if (s.width <= 0 || s.height <= 0 || s.pixelsPerUnit <= 0 || r.color.a <= 0) return false;
  const Transform::Placement placement = r.transform().RenderedPlacement();
  Vec3 scale = placement.scale;
  float w = std::fabs(s.width / s.pixelsPerUnit * scale.x) * view.pixelsPerUnit.x;
  float h = std::fabs(s.height / s.pixelsPerUnit * scale.y) * view.pixelsPerUnit.y;
  if (w <= 0 || h <= 0) return false;

  q.texture = s.texture;
  q.source = {s.x, s.y, s.width, s.height};
  q.tint = r.color;
  // A negative scale mirrors like a flip; both mirror about the pivot.
  q.flipX = r.flipX != (scale.x < 0);
  q.flipY = r.flipY != (scale.y < 0);
  float px = q.flipX ? 1 - s.pivot.x : s.pivot.x;
  float py = q.flipY ? s.pivot.y : 1 - s.pivot.y;  // pivot counts from the bottom, pixels from the top
  q.origin = {px * w, py * h};
  Vec2 at = view.WorldToPixel(placement.position);
  q.dest = {at.x - q.origin.x, at.y - q.origin.y, w, h};
  q.angle = -placement.rotationZ;  // counter-clockwise in the world is clockwise with y down
  if (!ReachesIn(q, at, w, h, output)) {
    ++m_stats.spritesCulled;
    return false;
  }
  ++m_stats.spritesDrawn;
  return true;
}

void RenderService::CollectSprites(const View& view, Vec2 output) {
  m_spriteKeys.clear();
  m_quads.clear();
  Transform::DrawingPass pass;
  const std::vector<SpriteRenderer*>& live = SpriteRenderer::Live();
  const size_t count = live.size();
  for (size_t i = 0; i < count; ++i) {
    // Renderers and their objects lie all over the heap: ask for them ahead,
    // the renderer first, its transform once the renderer is likely in.
    if (i + 2 * kFetchAhead < count) {
      const auto* ahead = reinterpret_cast<const char*>(live[i + 2 * kFetchAhead]);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    if (i + kFetchAhead < count) {
      const auto* ahead = reinterpret_cast<const char*>(&live[i + kFetchAhead]->gameObject().transform());
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    const SpriteRenderer* r = live[i];
    if (!r->sprite()) continue;
    Quad& quad = m_quads.emplace_back();
    if (!PlaceSprite(view, output, *r, quad)) {
      m_quads.pop_back();
      continue;
    }
    // The depth is the real one, not the drawn one. Creation serials stay
    // below 2^61 (a billion renderers a second would take 70 years to get there).
    const uint32_t depth = DepthBits(r->transform().positionZ());
    const uint64_t high = static_cast<uint64_t>(r->sortingLayerValue()) << 61 |
                          static_cast<uint64_t>(OrderBits(r->sortingOrder)) << 29 | depth >> 3;
    const uint64_t low = static_cast<uint64_t>(depth & 7u) << 61 | r->creationSerial();
    m_spriteKeys.push_back({high, low, static_cast<uint32_t>(m_quads.size() - 1), static_cast<uint32_t>(i)});
  }
  m_order.Sort(m_spriteKeys, live);
}

// Painters go after the sprites of their layer and order, among themselves in
// the order they were added.
void RenderService::CollectPainters() {
  m_painterKeys.clear();
  for (const InScene& e : m_scenePainters)
    m_painterKeys.push_back({e.painter->sortingLayerValue(), e.painter->sortingOrder(), e.serial, e.painter});
  std::sort(m_painterKeys.begin(), m_painterKeys.end(), [](const PainterKey& a, const PainterKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
}

void RenderService::Paint(Renderer& target, const View& view, ScenePainter* painter) {
  if (HasScenePainter(painter)) painter->PaintInScene(target, view);
}

void RenderService::DrawFrame(Renderer& target) {
  m_stats = {};
  const Camera* camera = Camera::main();
  target.Clear(camera ? camera->backgroundColor : noCameraColor);
  if (camera) {
    const int width = target.outputWidth(), height = target.outputHeight();
    View view = View::Of(*camera, width, height);
    Vec2 output{static_cast<float>(width), static_cast<float>(height)};
    CollectSprites(view, output);
    CollectPainters();
    size_t painter = 0;
    for (const SpriteOrder::Key& key : m_spriteKeys) {
      const int layer = LayerOf(key.high), order = OrderOf(key.high);
      for (; painter < m_painterKeys.size(); ++painter) {
        const PainterKey& p = m_painterKeys[painter];
        if (p.layer > layer || (p.layer == layer && p.order >= order)) break;
        Paint(target, view, p.painter);
      }
      target.DrawQuad(m_quads[key.quad]);
    }
    for (; painter < m_painterKeys.size(); ++painter) Paint(target, view, m_painterKeys[painter].painter);
  }
  m_overlaySnapshot = m_overlays;
  for (const Overlay& o : m_overlaySnapshot)
    if (HasOverlay(o.painter)) o.painter->PaintOverlay(target);
  target.ClearClipRect();
}

void RenderService::OnRender() {
  DrawFrame(*m_renderer);
  m_renderer->Present();
}

bool RenderService::SaveScreenshot(Renderer& target, const std::string& path) {
  DrawFrame(target);
  Image frame;
  if (!target.ReadPixels(frame)) {
    Log::Error("screenshot: the renderer keeps no pixels; nothing written to ", path);
    return false;
  }
  return SavePng(frame, path);
}

}  // namespace Tavrin::Engine
