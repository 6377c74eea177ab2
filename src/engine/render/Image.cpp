/*
 * Turns float colours into bytes, copies clipped pixel blocks between images, and carries pixels
 * from SDL surfaces into an Image and from an Image into a PNG. Block copies go row by row with
 * memcpy, which relies on Rgba8 being exactly four packed bytes.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

// Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

}  // namespace

Rgba8 Rgba8::From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

Image::Image(int width, int height) {
  if (width <= 0 || height <= 0) return;
  m_width = width;
  m_height = height;
  m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Rgba8{});
}

void Image::CopyFrom(const Image& source, int x, int y) {
  // A source 10 wide placed at x = -3 in an image 8 wide gives x0 = 0 and x1 = 7: seven pixels,
  // read from source column 3 on.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(m_width, x + source.width()), y1 = std::min(m_height, y + source.height());
  // A negative width would become a huge size_t in memcpy. Rows need no such check, as their loop
  // just does not run.
  if (x0 >= x1) return;
  for (int row = y0; row < y1; ++row)
    std::memcpy(&At(x0, row), &source.At(x0 - x, row - y), static_cast<size_t>(x1 - x0) * sizeof(Rgba8));
}

Image Image::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    Log::Error("image: cannot convert a ", surface->w, "x", surface->h, " surface to RGBA: ", SDL_GetError());
    return {};
  }
  Image image(rgba->w, rgba->h);
  if (!image.empty()) {
    SDL_LockSurface(rgba);
    // Surface rows may be padded, so the source steps by its own pitch while the image's rows are
    // packed.
    for (int row = 0; row < rgba->h; ++row)
      std::memcpy(&image.At(0, row), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                  static_cast<size_t>(image.pitch()));
    SDL_UnlockSurface(rgba);
  }
  // Only the converted copy is freed; the caller keeps `surface`.
  SDL_FreeSurface(rgba);
  return image;
}

bool SavePng(const Image& image, const std::string& path) {
  if (image.empty()) {
    Log::Error("screenshot: nothing to write to ", path, " (empty image)");
    return false;
  }
  // The surface only borrows the pixels; IMG_SavePNG reads them before we return.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes()), image.width(),
                                                            image.height(), 32, image.pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("screenshot: cannot wrap a ", image.width(), "x", image.height(), " image: ", SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write ", path, ": ", IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace Tavrin::Engine
