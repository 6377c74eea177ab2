#pragma once
// A straight-alpha RGBA pixel buffer, rows top to bottom, 4 bytes per pixel in
// R, G, B, A memory order. Procedural art is painted into these and textures are
// made from them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

struct SDL_Surface;

namespace Tavrin::Engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  static Rgba8 From(Color c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Image {
 public:
  Image() = default;
  // Fully transparent. Sizes below 1 give an empty image.
  Image(int width, int height);

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool empty() const { return m_width <= 0 || m_height <= 0; }

  // Unchecked: x in [0, width), y in [0, height).
  Rgba8& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]; }
  const Rgba8& At(int x, int y) const {
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
  }
  const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(m_pixels.data()); }
  uint8_t* bytes() { return reinterpret_cast<uint8_t*>(m_pixels.data()); }
  int pitch() const { return m_width * 4; }

  // Copies `source` with its top left at (x, y); pixels outside are dropped.
  void CopyFrom(const Image& source, int x, int y);

  // Any SDL surface (a rendered text, say) converted to RGBA; empty on failure.
  static Image FromSurface(SDL_Surface* surface);

 private:
  int m_width = 0, m_height = 0;
  std::vector<Rgba8> m_pixels;
};

static_assert(sizeof(Rgba8) == 4);

// Writes the image as a PNG; on failure logs a line naming the path and returns false.
bool SavePng(const Image& image, const std::string& path);

}  // namespace Tavrin::Engine
