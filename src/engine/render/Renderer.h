#pragma once
// What a render backend offers: primitives in output pixels, y down from the
// top left. The render service draws sprites with them; UI layers draw their
// canvases with the same calls (textured quads, filled rects, text textures,
// which are store textures like any other, and triangles for radial fills).
#include <span>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"

namespace Tavrin::Engine {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct Quad {
  int texture = -1;   // TextureStore id; -1 fills the quad with the tint
  PixelRect source;   // texels of the texture; ignored without a texture
  Rect dest;          // output pixels, before rotation
  float angle = 0;    // degrees, clockwise on the output, about `origin`
  Vec2 origin;        // rotation centre, from dest's top left
  bool flipX = false, flipY = false;  // mirror the texture inside dest
  Color tint = Color::White();        // multiplies the texels, alpha included
};

struct Vertex {
  Vec2 position;  // output pixels
  Color color = Color::White();
  Vec2 uv;        // 0..1 over the whole texture
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;

  // Starts a frame by filling the whole output (clip rect ignored).
  virtual void Clear(Color color) = 0;
  virtual void DrawQuad(const Quad& quad) = 0;
  // Blended with the colour's alpha.
  virtual void FillRect(const Rect& rect, Color color) = 0;
  // Triangles by index triples into `vertices` (no indices: the vertices three
  // at a time); texture -1 for plain colours.
  virtual void DrawTriangles(int texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // Limits drawing to `rect` until cleared (scroll views).
  virtual void SetClipRect(const PixelRect& rect) = 0;
  virtual void ClearClipRect() = 0;

  // The frame drawn so far; false when the backend keeps no pixels.
  virtual bool ReadPixels(Image& out) = 0;
  // Shows the frame (a window); offscreen targets keep their pixels.
  virtual void Present() = 0;
};

}  // namespace Tavrin::Engine
