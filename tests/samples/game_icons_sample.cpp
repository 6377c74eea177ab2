// Every icon of GameIcon in one sheet: each at its painted size on the cream of
// a panel, and beside it at 96 pixels on a button's blue, the smallest size
// the screens show it at. Look at it before shipping art.
//
//   game_icons_sample OUT.png
#include <algorithm>
#include <cstdio>
#include <string>

#include "content/GameIcons.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"

using namespace Tavrin;
using namespace Tavrin::Engine;

namespace {

constexpr int kColumns = 6, kIcon = static_cast<int>(Plumeward::kGameIconPixels), kSmall = 96;
constexpr int kCellW = kIcon + kSmall + 48, kCellH = kIcon + 24;

// Source over, each pixel of `source` averaged over the `factor` x `factor` block it covers.
void Draw(Image& target, const Image& source, int x, int y, int factor) {
  for (int ty = 0; ty < source.height() / factor; ++ty)
    for (int tx = 0; tx < source.width() / factor; ++tx) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          const Color c = source.At(tx * factor + dx, ty * factor + dy).ToColor();
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      if (a <= 0) continue;
      const float n = static_cast<float>(factor * factor), alpha = a / n;
      Rgba8& pixel = target.At(x + tx, y + ty);
      const Color under = pixel.ToColor();
      pixel = Rgba8::From({r / a * alpha + under.r * (1 - alpha), g / a * alpha + under.g * (1 - alpha),
                           b / a * alpha + under.b * (1 - alpha), 1});
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const auto names = Plumeward::GameIconNames();
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  Image sheet(kColumns * kCellW, rows * kCellH);
  Painter p(sheet);
  p.Clear(Color::Hex(0x2B2340));
  for (size_t i = 0; i < names.size(); ++i) {
    const int x = static_cast<int>(i % kColumns) * kCellW, y = static_cast<int>(i / kColumns) * kCellH;
    p.FillRoundedRect(static_cast<float>(x + 6), static_cast<float>(y + 6), kIcon + 12, kIcon + 12, 24,
                      Color::Hex(0xF4E4C6));
    p.FillRoundedRect(static_cast<float>(x + kIcon + 24), static_cast<float>(y + 54), kSmall + 16, kSmall + 16, 24,
                      Color::Hex(0x3C94F0));
    const auto sprite = Plumeward::GameIcon(names[i]);
    const TextureStore::Texture* texture = sprite ? TextureStore::Main().Find(sprite->texture) : nullptr;
    if (!texture) {
      std::fprintf(stderr, "no icon painted for %s\n", std::string(names[i]).c_str());
      return 1;
    }
    Draw(sheet, texture->pixels, x + 12, y + 12, 1);
    Draw(sheet, texture->pixels, x + kIcon + 32, y + 62, kIcon / kSmall);
  }
  return SavePng(sheet, argv[1]) ? 0 : 1;
}
