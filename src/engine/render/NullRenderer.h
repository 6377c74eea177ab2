#pragma once
// The headless backend: takes every call and draws nothing. Tests derive
// recorders from it.
#include "engine/render/Renderer.h"

namespace Tavrin::Engine {

class NullRenderer : public Renderer {
 public:
  // The size it claims, so that layout and culling behave as with a real output.
  NullRenderer(int width, int height) : m_width(width), m_height(height) {}

  int outputWidth() const override { return m_width; }
  int outputHeight() const override { return m_height; }
  void Clear(Color) override {}
  void DrawQuad(const Quad&) override {}
  void FillRect(const Rect&, Color) override {}
  void DrawTriangles(int, std::span<const Vertex>, std::span<const int>) override {}
  void SetClipRect(const PixelRect&) override {}
  void ClearClipRect() override {}
  bool ReadPixels(Image&) override { return false; }
  void Present() override {}

 private:
  int m_width, m_height;
};

}  // namespace Tavrin::Engine
