/*
 * Repaints the canvases on each PaintOverlay call. After Canvas::UpdateAll, each ordered canvas is
 * walked from its root by PaintTree, which draws a node and then recurses into its children,
 * placing them under the parent's placement. Alpha travels down in the shared context, and the
 * clip is both passed down and set on the renderer, so every PaintTree call must leave the two as
 * it found them.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPaintContext.h"

namespace Tavrin::Engine {
namespace {

template <class T>
const T* Live(const SceneObject& o) {
  const T* c = o.GetComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

PixelRect OutputBox(const UiPaintContext& context, const RectPlacement& placement) {
  Rect r = placement.ScreenBounds();
  // Output y is flipped, so the corners are sorted with min and max below. Rounding outwards keeps
  // partly covered pixels: an x span of 10.2 to 20.5 gives x 10 and width 11.
  Vec2 a = context.ToOutput({r.x, r.y}), b = context.ToOutput({r.x + r.width, r.y + r.height});
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))), y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
  int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x))), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Boxes that don't meet get a size of 0, never a negative one; PaintTree then skips the
  // children.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UiPainter::UiPainter(TextureStore& store) : m_store(store), m_texts(store) {}

UiPainter::UiPainter(RenderService& render, TextureStore& store, int order) : UiPainter(store) {
  m_render = &render;
  render.AddOverlayPainter(*this, order);
}

UiPainter::~UiPainter() {
  // m_render stays null for a painter built from a store alone, which joined no overlays.
  if (m_render) m_render->RemoveOverlayPainter(*this);
}

void UiPainter::PaintOverlay(Renderer& renderer) {
  Canvas::UpdateAll();
  UiPaintContext context(renderer, m_store, m_texts);
  Canvas::GetOrdered(m_canvases);
  for (Canvas* canvas : m_canvases) {
    RectTransform& root = *canvas->rectTransform();
    context.alpha = 1;
    context.canvasScale = canvas->scaleFactor();
    PaintTree(context, root, root.Placement(), std::nullopt);
  }
  renderer.ClearClipRect();
}

void UiPainter::PaintTree(UiPaintContext& context, RectTransform& rect, const RectPlacement& placement,
                          const std::optional<PixelRect>& clip) {
  SceneObject& o = rect.gameObject();
  if (o.IsDestroying()) return;
  float alphaAbove = context.alpha;
  if (const auto* group = Live<CanvasGroup>(o)) context.alpha *= group->alpha();
  if (context.alpha > 0) {
    // The node's own graphic is drawn under the clip from above; its RectMask2D narrows only the
    // children.
    if (const auto* graphic = Live<Graphic>(o)) graphic->Paint(context, placement);

    std::optional<PixelRect> childClip = clip;
    if (Live<RectMask2D>(o)) {
      PixelRect box = OutputBox(context, placement);
      childClip = clip ? Intersect(*clip, box) : box;
    }
    if (!childClip || (childClip->width > 0 && childClip->height > 0)) {
      // The renderer already holds `clip` at this point, so it needs a call only when the mask
      // changes the box.
      if (childClip != clip) context.renderer().SetClipRect(*childClip);
      for (Transform* child : rect.transform().children()) {
        SceneObject& c = child->gameObject();
        // A child that is inactive or has no RectTransform is skipped together with its whole
        // subtree.
        auto* childRect = c.activeSelf() ? c.GetComponent<RectTransform>() : nullptr;
        if (childRect) PaintTree(context, *childRect, childRect->PlacementUnder(placement), childClip);
      }
      if (childClip != clip) {
        if (clip)
          context.renderer().SetClipRect(*clip);
        else
          context.renderer().ClearClipRect();
      }
    }
  }
  context.alpha = alphaAbove;
}

}  // namespace Tavrin::Engine
