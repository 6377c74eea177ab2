/*
 * Stands in for a real output: drawing calls are stored in public lists and nothing is rendered.
 * SetClipRect and ClearClipRect change the current clip, and each draw call copies it into
 * clipAtDraw.
 */
#pragma once
// A renderer that keeps every call, for asserting on what the UI drew.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace Tavrin::Testing {

class RecordingRenderer final : public Engine::Renderer {
 public:
  RecordingRenderer(int width, int height) : m_width(width), m_height(height) {}

  // Owns copies, because the spans passed to DrawTriangles only view the caller's memory and may
  // not outlive the call.
  struct Triangles {
    int texture;
    std::vector<Engine::Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Engine::Quad> quads;
  std::vector<Triangles> triangles;
  // The clip in force at each draw call, in order.
  std::vector<std::optional<Engine::PixelRect>> clipAtDraw;

  void Reset() {
    quads.clear();
    triangles.clear();
    clipAtDraw.clear();
    m_clip.reset();
  }

  int outputWidth() const override { return m_width; }
  int outputHeight() const override { return m_height; }
  void Clear(Engine::Color) override {}
  // clipAtDraw is shared by quads, fills and triangles, so its index matches the index in quads
  // only when no other kind of draw came before.
  void DrawQuad(const Engine::Quad& quad) override {
    quads.push_back(quad);
    clipAtDraw.push_back(m_clip);
  }
  void FillRect(const Engine::Rect&, Engine::Color) override { clipAtDraw.push_back(m_clip); }
  void DrawTriangles(int texture, std::span<const Engine::Vertex> vertices, std::span<const int> indices) override {
    triangles.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    clipAtDraw.push_back(m_clip);
  }
  void SetClipRect(const Engine::PixelRect& rect) override { m_clip = rect; }
  void ClearClipRect() override { m_clip.reset(); }
  bool ReadPixels(Engine::Image&) override { return false; }
  void Present() override {}

 private:
  int m_width, m_height;
  std::optional<Engine::PixelRect> m_clip;
};

}  // namespace Tavrin::Testing
