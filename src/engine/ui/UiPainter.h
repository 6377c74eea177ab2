#pragma once
// Draws every live root canvas over the scene, bottom canvas first, each tree
// in hierarchy order (parents under children, earlier siblings under later
// ones), with canvas group alphas multiplied down and RectMask2D clipping.
// Layouts are brought up to date first.
#include <optional>

#include "engine/render/RenderService.h"
#include "engine/ui/TextCache.h"

namespace Tavrin::Engine {

class RectTransform;
class UiPaintContext;

class UiPainter final : public OverlayPainter {
 public:
  // Texts are rendered into `store`, which must be the one the renderer draws
  // from and outlive the painter.
  explicit UiPainter(TextureStore& store);
  // Also joins `render`'s overlays at `order` until destroyed.
  UiPainter(RenderService& render, TextureStore& store, int order = 0);
  ~UiPainter() override;
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  TextCache& texts() { return m_texts; }

  void PaintOverlay(Renderer& renderer) override;

 private:
  void PaintTree(UiPaintContext& context, RectTransform& rect, const RectPlacement& placement,
                 const std::optional<PixelRect>& clip);

  TextureStore& m_store;
  TextCache m_texts;
  RenderService* m_render = nullptr;
  std::vector<class Canvas*> m_canvases;  // reused each frame
};

}  // namespace Tavrin::Engine
