#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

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

void RenderService::CollectItems() {
  m_items.clear();
  for (SpriteRenderer* r : SpriteRenderer::Live())
    if (r->sprite())
      m_items.push_back({r->sortingLayerValue(), r->sortingOrder, 0, r->transform().position().z,
                         r->creationSerial(), r});
  for (const InScene& e : m_scenePainters)
    m_items.push_back({e.painter->sortingLayerValue(), e.painter->sortingOrder(), 1, 0, e.serial, e.painter});
  // The serial makes the key total, so the order never depends on list order.
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
  });
}

void RenderService::DrawSprite(Renderer& target, const View& view, Vec2 output, const SpriteRenderer& r) {
  const Sprite& s = *r.sprite();
  if (s.width <= 0 || s.height <= 0 || s.pixelsPerUnit <= 0 || r.color.a <= 0) return;
  const Transform::Placement placement = r.transform().RenderedPlacement();
  Vec3 scale = placement.scale;
  float w = std::fabs(s.width / s.pixelsPerUnit * scale.x) * view.pixelsPerUnit.x;
  float h = std::fabs(s.height / s.pixelsPerUnit * scale.y) * view.pixelsPerUnit.y;
  if (w <= 0 || h <= 0) return;

  Quad q;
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

  // Cull on the box around the turned quad.
  float rad = q.angle * kDegToRad, c = std::cos(rad), sn = std::sin(rad);
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (Vec2 corner : {Vec2{-q.origin.x, -q.origin.y}, Vec2{w - q.origin.x, -q.origin.y},
                      Vec2{-q.origin.x, h - q.origin.y}, Vec2{w - q.origin.x, h - q.origin.y}}) {
    // y is down, so this turns clockwise on the output, as the backend does.
    float x = corner.x * c - corner.y * sn, y = corner.x * sn + corner.y * c;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  if (at.x + maxX <= 0 || at.y + maxY <= 0 || at.x + minX >= output.x || at.y + minY >= output.y) {
    ++m_stats.spritesCulled;
    return;
  }
  target.DrawQuad(q);
  ++m_stats.spritesDrawn;
}

void RenderService::DrawFrame(Renderer& target) {
  m_stats = {};
  const Camera* camera = Camera::main();
  target.Clear(camera ? camera->backgroundColor : noCameraColor);
  if (camera) {
    const int width = target.outputWidth(), height = target.outputHeight();
    View view = View::Of(*camera, width, height);
    Vec2 output{static_cast<float>(width), static_cast<float>(height)};
    CollectItems();
    for (const Item& item : m_items) {
      if (item.kind == 0) {
        DrawSprite(target, view, output, *static_cast<SpriteRenderer*>(item.target));
      } else if (auto* p = static_cast<ScenePainter*>(item.target); HasScenePainter(p)) {
        p->PaintInScene(target, view);
      }
    }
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
