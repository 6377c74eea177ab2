#pragma once
// What a graphic draws with: the renderer, the texture and text caches, the
// alpha its canvas groups leave it, and helpers that map shapes in a rect's
// local space (canvas units, y up) onto the output (pixels, y down).
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Engine {

class TextCache;
class TextureStore;

class UiPaintContext {
 public:
  UiPaintContext(Renderer& renderer, TextureStore& store, TextCache& texts);

  Renderer& renderer() const { return m_renderer; }
  TextCache& texts() const { return m_texts; }

  // The product of the canvas group alphas above the graphic being drawn.
  float alpha = 1;
  // Screen pixels per canvas unit of the canvas being drawn.
  float canvasScale = 1;
  // Kept across graphics so a frame allocates nothing for polygons.
  std::vector<Vec2> scratchPoints, scratchUv;

  Vec2 ToOutput(Vec2 screen) const;

  // A local rect of `placement`, filled with `source` of `texture` (or plainly
  // with -1), tinted; turned and mirrored as the placement is.
  void DrawRect(const RectPlacement& placement, const Rect& local, int texture, const PixelRect& source,
                Color tint);
  // A convex polygon fanned from its first point, in `placement`'s local space;
  // `uv` gives each point's place (0..1, y up) in `source`.
  void DrawPolygon(const RectPlacement& placement, std::span<const Vec2> local, std::span<const Vec2> uv,
                   int texture, const PixelRect& source, Color tint);

 private:
  Renderer& m_renderer;
  TextureStore& m_store;
  TextCache& m_texts;
  Vec2 m_outputScale;
  float m_outputHeight;
  std::vector<Vertex> m_vertices;  // reused
  std::vector<int> m_indices;
};

}  // namespace Tavrin::Engine
