#pragma once
// The SDL backend: a window's renderer, or the software renderer drawing into
// a surface of its own (no display needed). Textures are uploaded from the
// store when first drawn and again whenever their version changes.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace Tavrin::Engine {

class SdlRenderer final : public Renderer {
 public:
  // Draws into `window`; `flags` are SDL_RENDERER_* flags. Null, with a logged
  // reason, when SDL cannot make a renderer. The window must outlive it.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, TextureStore& store, unsigned flags);
  // Software rendering into a width x height RGBA surface. Null, logged, on failure.
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, TextureStore& store);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* sdlRenderer() const { return m_renderer; }
  // Forgets every uploaded texture (after SDL_RENDER_DEVICE_RESET); each is
  // uploaded again from the store when next drawn.
  void ReleaseTextures();

  int outputWidth() const override;
  int outputHeight() const override;
  void Clear(Color color) override;
  void DrawQuad(const Quad& quad) override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawTriangles(int texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void SetClipRect(const PixelRect& rect) override;
  void ClearClipRect() override;
  bool ReadPixels(Image& out) override;
  void Present() override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, TextureStore& store);

  // The uploaded copy of a store texture, or null when there is none to draw
  // (the caller then draws a placeholder).
  SDL_Texture* Resolve(int id);
  SDL_Texture* White();

  struct Uploaded {
    SDL_Texture* texture = nullptr;
    unsigned version = 0;  // store version uploaded, or that failed to upload
    bool failed = false;
    int width = 0, height = 0;
  };

  SDL_Renderer* m_renderer;
  SDL_Surface* m_surface;  // owned when offscreen; null for a window
  TextureStore& m_store;
  std::vector<Uploaded> m_uploaded;
  SDL_Texture* m_white = nullptr;
  std::vector<int> m_missingLogged;
  std::vector<SDL_Vertex> m_vertexScratch;
};

}  // namespace Tavrin::Engine
