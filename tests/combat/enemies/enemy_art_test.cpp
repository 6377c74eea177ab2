// What a player relies on in the enemies' art: the kinds differ in outline and
// size, and their walks and blows change the drawing. (tests/samples/
// enemy_kinds_sample.cpp pictures them.)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/EnemyArt.h"
#include "engine/render/TextureStore.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using EnemyArt::EnemyLook;

constexpr std::array<EnemyLook, 5> kLooks{EnemyLook::Walker, EnemyLook::Runner, EnemyLook::Brute, EnemyLook::Bomber,
                                          EnemyLook::Knight};

// The opaque part of a sprite's pixels: its box in pixels and its area.
struct Silhouette {
  int width = 0, height = 0, area = 0;
};

const Image& PixelsOf(const Sprite& sprite) { return TextureStore::Main().Find(sprite.texture)->pixels; }

Silhouette SilhouetteOf(const Sprite& sprite) {
  const Image& image = PixelsOf(sprite);
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  Silhouette s;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.At(x, y).a > 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ++s.area;
      }
  s.width = x1 - x0 + 1;
  s.height = y1 - y0 + 1;
  return s;
}

// The share of the drawn pixels that look different in two frames of one kind.
float Changed(const Sprite& a, const Sprite& b) {
  const Image &pa = PixelsOf(a), &pb = PixelsOf(b);
  int changed = 0, opaque = 0;
  for (int y = 0; y < pa.height(); ++y)
    for (int x = 0; x < pa.width(); ++x) {
      const Rgba8 ca = pa.At(x, y), cb = pb.At(x, y);
      if (ca.a <= 128 && cb.a <= 128) continue;
      ++opaque;
      const int diff = std::max({std::abs(ca.r - cb.r), std::abs(ca.g - cb.g), std::abs(ca.b - cb.b), std::abs(ca.a - cb.a)});
      changed += diff > 48;
    }
  return opaque ? static_cast<float>(changed) / static_cast<float>(opaque) : 0;
}

class EnemyArtTest : public Testing::EngineTest {};

TEST_F(EnemyArtTest, KindsDifferInOutlineAndSizeAndTheirWalksAndBlowsMove) {
  std::array<Silhouette, kLooks.size()> shapes;
  for (size_t i = 0; i < kLooks.size(); ++i) {
    const EnemyArt::EnemyFrames& frames = EnemyArt::FramesOf(kLooks[i]);
    shapes[i] = SilhouetteOf(*frames.idle.front());
    for (size_t f = 0; f < frames.walk.size(); ++f)
      EXPECT_GT(Changed(*frames.walk[f], *frames.walk[(f + 1) % frames.walk.size()]), 0.04f)
          << "walk frame " << f << " of kind " << i;
    EXPECT_GT(Changed(*frames.idle[0], *frames.attack[2]), 0.08f) << "the blow of kind " << i;
  }
  // Any two kinds: a tenth apart in height or in area, or in their proportions.
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      const Silhouette &a = shapes[i], &b = shapes[j];
      const auto apart = [](float x, float y) { return std::abs(x - y) > 0.1f * std::max(x, y); };
      EXPECT_TRUE(apart(a.height, b.height) || apart(a.area, b.area) ||
                  apart(static_cast<float>(a.width) / a.height, static_cast<float>(b.width) / b.height))
          << "kinds " << i << " and " << j;
    }
}

}  // namespace
}  // namespace Tavrin::Plumeward
