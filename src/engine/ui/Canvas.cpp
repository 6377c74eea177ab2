/*
 * Enabled canvases register in a shared list; each UpdateAll pass picks the root ones from it,
 * sorts them, places their Transforms and rebuilds their layouts, bottom first. Scale and size are
 * computed from pixelRect on each call, so they follow a change of window, camera or reference
 * resolution with nothing to invalidate.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {
namespace {

std::vector<Canvas*> g_live;
std::vector<Canvas*> g_ordered;  // reused by the pass every frame
uint64_t g_nextSerial = 0;

}  // namespace

Canvas::Canvas() : m_serial(++g_nextSerial) {}

Canvas* Canvas::Create(std::string name, int sortingOrder) {
  SceneObject* object = SceneObject::Create(std::move(name));
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

float Canvas::scaleFactor() const {
  Rect area = pixelRect();
  float w = area.width, h = area.height;
  // An empty area or reference gives 1, which keeps the logarithms below finite and the division
  // in size() valid.
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float byWidth = w / referenceResolution.x, byHeight = h / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms gives a geometric mean: ratios 0.5 and 1 with m = 0.5 give about 0.71, not
  // 0.75, so halving one side and doubling the other cancel out.
  return std::exp2(std::log2(byWidth) * (1 - m) + std::log2(byHeight) * m);
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  Rect area = pixelRect();
  return {area.width / s, area.height / s};
}

Rect Canvas::pixelRect() const {
  if (const Camera* camera = worldCamera.Get()) return camera->pixelRect();
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas does not find itself.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() { g_live.push_back(this); }

void Canvas::OnDisable() { std::erase(g_live, this); }

void Canvas::GetOrdered(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : g_live)
    if (c->rectTransform() && c->isRootCanvas()) out.push_back(c);
  // Enabling a canvas again moves it to the end of g_live, so ties use the serial, which keeps
  // creation order.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->m_serial < b->m_serial;
  });
}

void Canvas::PlaceRootTransform() {
  // Only for Transform readers (a world position of a button, say); the canvas
  // itself is placed from the screen.
  float s = scaleFactor();
  float z = transform().localPosition().z;
  Rect area = pixelRect();
  // The centre of the area: 540 x 960 at the origin gives (270, 480).
  transform().SetLocalPosition({area.x + area.width * 0.5f, area.y + area.height * 0.5f, z});
  transform().SetLocalScale({s, s, 1});
  transform().SetLocalEulerAngles({});
}

void Canvas::UpdateAll() {
  for (Canvas* c : g_live) {
    // The flag limits the warning to one per canvas, since this runs every pass.
    if (c->m_reportedNoRect || c->rectTransform()) continue;
    c->m_reportedNoRect = true;
    Log::Warning("Canvas on '", c->gameObject().name(), "' has no RectTransform; nothing under it is drawn or hit");
  }
  GetOrdered(g_ordered);
  for (Canvas* c : g_ordered) {
    // A root canvas under a plain parent object keeps its own Transform values.
    if (!c->transform().parent()) c->PlaceRootTransform();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*c->rectTransform());
  }
}

}  // namespace Tavrin::Engine
