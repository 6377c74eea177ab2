/*
 * Maps shapes from a rect's local space through its placement to screen pixels, then to output
 * pixels, and hands them to the renderer as one quad or a triangle fan. The scale and height
 * behind ToOutput are read once, in the constructor, so a context suits only the output and screen
 * size it was built with.
 */
#include "engine/ui/UiPaintContext.h"

#include <cmath>

#include "engine/render/TextureStore.h"

namespace Tavrin::Engine {

UiPaintContext::UiPaintContext(Renderer& renderer, TextureStore& store, TextCache& texts)
    : m_renderer(renderer), m_store(store), m_texts(texts) {
  float w = static_cast<float>(renderer.outputWidth()), h = static_cast<float>(renderer.outputHeight());
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  // Layout is in screen pixels; an output of another size gets it scaled.
  m_outputScale = {sw > 0 ? w / sw : 1, sh > 0 ? h / sh : 1};
  m_outputHeight = h;
}

Vec2 UiPaintContext::ToOutput(Vec2 screen) const {
  // Screen y runs up and output y down: with a 600 high output over a 300 high screen, y 100
  // becomes 600 - 200 = 400.
  return {screen.x * m_outputScale.x, m_outputHeight - screen.y * m_outputScale.y};
}

void UiPaintContext::DrawRect(const RectPlacement& placement, const Rect& local, int texture,
                              const PixelRect& source, Color tint) {
  if (tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
  Vec2 topLeft = ToOutput(placement.toScreen.Apply({local.x, local.y + local.height}));
  Vec2 topRight = ToOutput(placement.toScreen.Apply({local.x + local.width, local.y + local.height}));
  Vec2 bottomLeft = ToOutput(placement.toScreen.Apply({local.x, local.y}));
  Vec2 across = topRight - topLeft, down = bottomLeft - topLeft;
  float width = across.Length(), height = down.Length();
  if (width < 1e-3f || height < 1e-3f) return;

  Quad q;
  q.texture = texture;
  q.source = source;
  q.tint = tint;
  q.dest = {topLeft.x, topLeft.y, width, height};
  // y is down on the output, so this angle turns clockwise, as quads do.
  float angle = std::atan2(across.y, across.x) * kRadToDeg;
  if (std::fabs(angle) > 1e-3f) q.angle = angle;
  // An unmirrored rect's down edge is its across edge turned a quarter clockwise.
  Vec2 expectedDown{-across.y, across.x};
  // A left-right mirror ends up here too: across is (-w, 0), so the angle is 180 and the expected
  // down is (0, -w); the real down (0, h) opposes it, and the half turn plus the flip make the
  // mirror.
  q.flipY = Vec2::Dot(down, expectedDown) < 0;
  if (q.flipY) q.dest.y = topLeft.y - height;  // the quad's top is then the rect's bottom edge
  // With the flip, topLeft lies `height` below dest.y, so the origin moves down as well and the
  // quad still turns about topLeft.
  if (q.angle != 0 || q.flipY) q.origin = q.flipY ? Vec2{0, height} : Vec2{};
  m_renderer.DrawQuad(q);
}

void UiPaintContext::DrawPolygon(const RectPlacement& placement, std::span<const Vec2> local,
                                 std::span<const Vec2> uv, int texture, const PixelRect& source, Color tint) {
  if (tint.a <= 0 || local.size() < 3 || uv.size() != local.size()) return;
  const TextureStore::Texture* t = texture >= 0 ? m_store.Find(texture) : nullptr;
  float tw = t && !t->pixels.empty() ? static_cast<float>(t->pixels.width()) : 1;
  float th = t && !t->pixels.empty() ? static_cast<float>(t->pixels.height()) : 1;
  m_vertices.clear();
  m_indices.clear();
  for (size_t i = 0; i < local.size(); ++i) {
    // `uv` has y up while texel rows count down from source.y, so a y of 1 lands on the top row.
    Vec2 texel{source.x + uv[i].x * source.width, source.y + (1 - uv[i].y) * source.height};
    m_vertices.push_back({ToOutput(placement.toScreen.Apply(local[i])), tint, {texel.x / tw, texel.y / th}});
  }
  // Four points give the triangles (0, 1, 2) and (0, 2, 3).
  for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) m_indices.insert(m_indices.end(), {0, i, i + 1});
  m_renderer.DrawTriangles(texture, m_vertices, m_indices);
}

}  // namespace Tavrin::Engine
