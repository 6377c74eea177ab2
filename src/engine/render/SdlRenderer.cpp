/*
 * Turns quads, rects and triangles in output pixels into SDL draw calls, for a window or for an
 * owned surface. Both factories log and return null on failure, so a constructed object starts
 * with a working SDL renderer. Textured draws pass through a cache indexed by store id, which
 * uploads pixels on first use and again when the version changes. When that lookup gives null, the
 * draw goes on in the placeholder colour. Quads without a texture share one white texel, tinted to
 * the wanted colour.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

constexpr Color kPlaceholder{1, 0, 1, 1};

SDL_Color ToSdl(Color c) {
  Rgba8 b = Rgba8::From(c);
  return {b.r, b.g, b.b, b.a};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, TextureStore& store, unsigned flags) {
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, flags) : nullptr;
  if (!r) {
    Log::Error("render: cannot create a renderer for the window: ", window ? SDL_GetError() : "no window");
    return nullptr;
  }
  // The null surface marks a window target; Present and the destructor branch on it.
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, store));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, TextureStore& store) {
  SDL_Surface* surface =
      width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  if (!surface) {
    Log::Error("render: cannot create a ", width, "x", height, " offscreen surface: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error("render: cannot create a software renderer: ", SDL_GetError());
    // No SdlRenderer exists yet to own the surface, so it has to be freed here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface, store));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface, TextureStore& store)
    : m_renderer(renderer), m_surface(ownedSurface), m_store(store) {
  // Governs FillRect and untextured triangles, which would otherwise ignore alpha; textures carry
  // a blend mode of their own.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: textures belong to the renderer, and a software renderer draws into the
// surface, so each goes before what it depends on.
SdlRenderer::~SdlRenderer() {
  ReleaseTextures();
  SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
}

// The cache entries go with their textures, so Resolve cannot return a destroyed pointer. The list
// of ids already logged as missing stays, so those are not reported again.
void SdlRenderer::ReleaseTextures() {
  for (auto& u : m_uploaded)
    if (u.texture) SDL_DestroyTexture(u.texture);
  m_uploaded.clear();
  if (m_white) SDL_DestroyTexture(m_white);
  m_white = nullptr;
}

int SdlRenderer::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return w;
}

int SdlRenderer::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_renderer, &w, &h);
  return h;
}

// Made on first use. Colour modulation multiplies texels, so white comes out as exactly the tint.
// After a failure the next call tries, and logs, again.
SDL_Texture* SdlRenderer::White() {
  if (m_white) return m_white;
  m_white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!m_white) {
    Log::Error("render: cannot create the plain-colour texture: ", SDL_GetError());
    return nullptr;
  }
  const Uint8 white[4] = {255, 255, 255, 255};
  SDL_UpdateTexture(m_white, nullptr, white, 4);
  SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
  return m_white;
}

SDL_Texture* SdlRenderer::Resolve(int id) {
  const TextureStore::Texture* t = m_store.Find(id);
  if (!t) {
    // This runs on every draw, so an unknown id is logged once rather than each frame.
    if (std::find(m_missingLogged.begin(), m_missingLogged.end(), id) == m_missingLogged.end()) {
      m_missingLogged.push_back(id);
      Log::Error("render: no texture ", id, " in the store; drawing a placeholder");
    }
    return nullptr;
  }
  if (t->placeholder) return nullptr;  // the store has said why
  // Ids index the cache directly: id 5 on an empty cache makes six entries. Callers must rule out
  // negative ids first.
  if (static_cast<size_t>(id) >= m_uploaded.size()) m_uploaded.resize(static_cast<size_t>(id) + 1);
  Uploaded& u = m_uploaded[static_cast<size_t>(id)];
  // A failed version counts as seen too, so a bad upload is neither retried nor logged again until
  // the store's version changes.
  if (u.version == t->version) return u.failed ? nullptr : u.texture;

  const Image& px = t->pixels;
  // An SDL texture cannot be resized; with unchanged dimensions the old one is kept and only its
  // pixels are replaced.
  if (u.texture && (u.width != px.width() || u.height != px.height())) {
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
  }
  if (!u.texture) {
    u.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px.width(), px.height());
    u.width = px.width();
    u.height = px.height();
  }
  u.version = t->version;
  u.failed = !u.texture || SDL_UpdateTexture(u.texture, nullptr, px.bytes(), px.pitch()) != 0;
  if (u.failed) {
    Log::Error("render: cannot create texture '", t->name, "' (", px.width(), "x", px.height(), "): ", SDL_GetError(),
               "; drawing a placeholder");
    return nullptr;
  }
  SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
  return u.texture;
}

void SdlRenderer::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m_renderer);
}

void SdlRenderer::DrawQuad(const Quad& q) {
  SDL_Texture* tex = q.texture >= 0 ? Resolve(q.texture) : nullptr;
  SDL_Rect src{q.source.x, q.source.y, q.source.width, q.source.height};
  Color tint = q.tint;
  if (!tex) {
    // Only an id that failed to resolve turns to the placeholder colour; -1 keeps the quad's own
    // tint. Both stretch the single texel, so the source region must be replaced as well.
    if (q.texture >= 0) tint = kPlaceholder;
    tex = White();
    src = {0, 0, 1, 1};
    if (!tex) return;
  }
  SDL_Color c = ToSdl(tint);
  // Modulation stays on the texture, which other quads share, so it is set for every draw, even
  // for a white tint.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  SDL_FRect dst{q.dest.x, q.dest.y, q.dest.width, q.dest.height};
  if (q.angle == 0 && !q.flipX && !q.flipY) {
    SDL_RenderCopyF(m_renderer, tex, &src, &dst);
    return;
  }
  // The origin matters only for rotation; SDL mirrors within the destination rect.
  SDL_FPoint center{q.origin.x, q.origin.y};
  int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(m_renderer, tex, &src, &dst, q.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
  SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderFillRectF(m_renderer, &r);
}

void SdlRenderer::DrawTriangles(int texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  SDL_Texture* tex = texture >= 0 ? Resolve(texture) : nullptr;
  bool placeholder = texture >= 0 && !tex;
  // Indices are checked before anything is drawn, so one bad index drops the whole call. With 4
  // vertices, 0 to 3 pass.
  for (int i : indices)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      Log::Error("render: triangle index ", i, " is outside the ", vertices.size(), " vertices; nothing drawn");
      return;
    }
  // Colour travels with each vertex, since SDL_RenderGeometry ignores the modulation DrawQuad
  // leaves on a texture. The scratch vector is a member so that its capacity is reused between
  // calls.
  m_vertexScratch.clear();
  for (const Vertex& v : vertices)
    m_vertexScratch.push_back(
        {{v.position.x, v.position.y}, ToSdl(placeholder ? kPlaceholder : v.color), {v.uv.x, v.uv.y}});
  // Null indices make SDL take the vertices in sequence, three per triangle.
  SDL_RenderGeometry(m_renderer, tex, m_vertexScratch.data(), static_cast<int>(m_vertexScratch.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::SetClipRect(const PixelRect& rect) {
  SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
  SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderer::ClearClipRect() { SDL_RenderSetClipRect(m_renderer, nullptr); }

bool SdlRenderer::ReadPixels(Image& out) {
  out = Image(outputWidth(), outputHeight());
  // An empty output fails before SDL is asked to write. On either failure the caller's image is
  // reset, so no partial frame is left in it.
  if (out.empty() || SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.bytes(), out.pitch()) != 0) {
    Log::Error("render: cannot read back the frame: ", SDL_GetError());
    out = Image{};
    return false;
  }
  return true;
}

void SdlRenderer::Present() {
  if (!m_surface) SDL_RenderPresent(m_renderer);
}

}  // namespace Tavrin::Engine
