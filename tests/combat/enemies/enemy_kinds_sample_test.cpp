// The five enemy kinds side by side, drawn offscreen: a walk step above, the
// attack's blow below, each under its health bar with a damage number, written
// to enemy_kinds.png in the working folder (ctest's: build/<preset>). The
// checks are what a player relies on: the kinds differ in outline and size,
// and their walks and blows change the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "combat/enemies/FloatingDamage.h"
#include "combat/enemies/HealthBar.h"
#include "content/EnemyArt.h"
#include "content/EnemyPrefabs.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using EnemyArt::EnemyLook;

// Checks the frames of the enemy art by reading their pixels, then lays the same frames out as a
// picture. The first test takes each kind's outline from its idle frame, compares frames within a
// kind and then compares the outlines pairwise; it reads the texture store directly and draws
// nothing. The second builds a scene of a camera, two ground strips, enemies, bars and numbers,
// steps it with an offscreen renderer attached and saves the result. Both go through this array in
// order, so an index here is the kind number in a failure message and the column in the picture.
constexpr std::array<EnemyLook, 5> kLooks{EnemyLook::Walker, EnemyLook::Runner, EnemyLook::Brute, EnemyLook::Bomber,
                                          EnemyLook::Knight};

// The opaque part of a sprite's pixels: its box in pixels and its area.
struct Silhouette {
  int width = 0, height = 0, area = 0;
};

// The texture found is used without a null check, so the sprite's texture has to be in the main
// store. The reference points at the store's own pixels, not at a copy.
const Image& PixelsOf(const Sprite& sprite) { return TextureStore::Main().Find(sprite.texture)->pixels; }

Silhouette SilhouetteOf(const Sprite& sprite) {
  const Image& image = PixelsOf(sprite);
  // The box starts inside out, so the first opaque pixel sets all four edges. An image of 64 by 64
  // with nothing opaque would end with a width of -1 - 64 + 1 = -64 and an area of 0.
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  Silhouette s;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.At(x, y).a > 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        ++s.area;
      }
  // Both edges are inclusive, hence the + 1: columns 10 to 19 make a width of 10.
  s.width = x1 - x0 + 1;
  s.height = y1 - y0 + 1;
  return s;
}

// The share of the drawn pixels that look different in two frames of one kind.
float Changed(const Sprite& a, const Sprite& b) {
  const Image &pa = PixelsOf(a), &pb = PixelsOf(b);
  int changed = 0, opaque = 0;
  // The bounds come from the first image alone, so the second must be at least as large.
  for (int y = 0; y < pa.height(); ++y)
    for (int x = 0; x < pa.width(); ++x) {
      const Rgba8 ca = pa.At(x, y), cb = pb.At(x, y);
      // Pixels see-through in both frames are left out, or a wide empty margin would shrink the
      // share. A pixel opaque in just one frame still counts, which is how a moved limb shows up.
      if (ca.a <= 128 && cb.a <= 128) continue;
      ++opaque;
      // The strongest channel decides, alpha included: a difference of 48 is still the same pixel,
      // 49 is a changed one.
      const int diff = std::max({std::abs(ca.r - cb.r), std::abs(ca.g - cb.g), std::abs(ca.b - cb.b), std::abs(ca.a - cb.a)});
      changed += diff > 48;
    }
  return opaque ? static_cast<float>(changed) / static_cast<float>(opaque) : 0;
}

class EnemyKindsSample : public Testing::EngineTest {};

TEST_F(EnemyKindsSample, KindsDifferInOutlineAndSizeAndTheirWalksAndBlowsMove) {
  std::array<Silhouette, kLooks.size()> shapes;
  for (size_t i = 0; i < kLooks.size(); ++i) {
    const EnemyArt::EnemyFrames& frames = EnemyArt::FramesOf(kLooks[i]);
    shapes[i] = SilhouetteOf(*frames.idle.front());
    // The modulo pairs the last frame with the first, so the seam of the loop is checked too; four
    // frames give 0-1, 1-2, 2-3 and 3-0.
    for (size_t f = 0; f < frames.walk.size(); ++f)
      EXPECT_GT(Changed(*frames.walk[f], *frames.walk[(f + 1) % frames.walk.size()]), 0.04f)
          << "walk frame " << f << " of kind " << i;
    EXPECT_GT(Changed(*frames.idle[0], *frames.attack[2]), 0.08f) << "the blow of kind " << i;
  }
  // Any two kinds: a tenth apart in height or in area, or in their proportions.
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      const Silhouette &a = shapes[i], &b = shapes[j];
      // The margin is a tenth of the larger value, so the order of the arguments does not matter:
      // 100 and 89 are apart (11 > 10), 100 and 95 are not.
      const auto apart = [](float x, float y) { return std::abs(x - y) > 0.1f * std::max(x, y); };
      EXPECT_TRUE(apart(a.height, b.height) || apart(a.area, b.area) ||
                  apart(static_cast<float>(a.width) / a.height, static_cast<float>(b.width) / b.height))
          << "kinds " << i << " and " << j;
    }
}

TEST_F(EnemyKindsSample, DrawsTheFiveKindsSideBySide) {
  constexpr int kWidth = 1080, kHeight = 640;
  const int savedWidth = Screen::width(), savedHeight = Screen::height();
  Screen::SetSize(kWidth, kHeight);
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 3.2f;
  cam->GetComponent<Camera>()->backgroundColor = Color::Hex(0xC9B487);
  Image groundImage(4, 4);
  Painter(groundImage).Clear(Color::Hex(0x8FB35A));
  auto ground = TextureStore::Main().CreateSprite("sample/ground", std::move(groundImage), 1);
  for (float y : {0.95f, -2.05f}) {
    auto* strip = SceneObject::Create("Lane")->AddComponent<SpriteRenderer>();
    strip->SetSprite(ground);
    strip->transform().SetLocalPosition({0, y - 0.3f, 0});
    strip->transform().SetLocalScale({2.8f, 0.15f, 1});
    strip->SetSortingLayerName("Background");
  }
  const Prefab bar = HealthBarPrefab(), number = DamageTextPrefab();
  for (size_t i = 0; i < kLooks.size(); ++i) {
    const EnemyArt::EnemyFrames& frames = EnemyArt::FramesOf(kLooks[i]);
    // Columns are 2.2 apart and centred on zero: -4.4, -2.2, 0, 2.2 and 4.4.
    const float x = -4.4f + 2.2f * static_cast<float>(i);
    for (int row = 0; row < 2; ++row) {
      const float feet = row == 0 ? 0.95f : -2.05f;
      auto* sprite = SceneObject::Create("Enemy")->AddComponent<SpriteRenderer>();
      sprite->SetSprite(row == 0 ? frames.walk[0] : frames.attack[2]);
      sprite->SetSortingLayerName("Gameplay");
      // Subtracting the body's lower edge sets its feet on the line whatever the sprite's origin;
      // a bodyMin.y of -0.5 lifts the object by 0.5.
      sprite->transform().SetLocalPosition({x, feet - frames.bodyMin.y, 0});
      SceneObject* b = bar.Instantiate(Vec3{x, feet - frames.bodyMin.y + frames.bodyMax.y + 0.12f, 0});
      b->GetComponent<HealthBar>()->UpdateValue(row == 0 ? 1.0f : 0.35f + 0.1f * static_cast<float>(i));
      if (row == 1)
        number.Instantiate(Vec3{x + 0.3f, feet + frames.bodyMax.y - frames.bodyMin.y + 0.4f, 0})
            ->GetComponent<FloatingDamage>()
            ->UpdateDamageTxt(12.3f * static_cast<float>(i + 1));
    }
  }
  auto target = SdlRenderer::Offscreen(kWidth, kHeight, TextureStore::Main());
  ASSERT_NE(target, nullptr);
  RenderService render(*app, *target);
  Step(8);
  const auto path = std::filesystem::current_path() / "enemy_kinds.png";
  EXPECT_TRUE(render.SaveScreenshot(path.string()));
  // The two strips and ten enemies give 12 sprites, so passing 30 takes at least 19 more from the
  // ten bars and five numbers.
  EXPECT_GT(render.lastFrame().spritesDrawn, 5 * 2 * 3);
  Screen::SetSize(savedWidth, savedHeight);
}

}  // namespace
}  // namespace Tavrin::Plumeward
