/*
 * Checks how TextureStore hands out ids, placeholders and versions, and how SpriteAtlas packs
 * small images into textures of that store. An atlas is used in a fixed order: images are added by
 * name, Build places them in the store, and Get then returns sprites that carry a texture id and a
 * pixel rectangle. The tests follow that id back into the store to compare actual pixels. Misuse
 * is reported through the log, which LogCapture collects for comparison.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Engine {
namespace {

// One flat colour per image lets a test tell from a single pixel which image it came from.
Image Swatch(int w, int h, Color c) {
  Image img(w, h);
  Painter(img).Clear(c);
  return img;
}

TEST(TextureStore, ImagesThatCannotBeTexturesLeaveLoggedPlaceholders) {
  TextureStore store;
  // Has to exist before the Create calls, whose messages it collects.
  LogCapture log(LogLevel::Error);
  // Create still returns an id that Find accepts, so callers need no special case for a bad image.
  // An image with one zero side is reported as 0x0.
  int empty = store.Create("empty", Image(0, 3));
  // One pixel over the limit on a single side is enough to be refused: 4097 against 4096.
  int huge = store.Create("huge", Image(TextureStore::kMaxSize + 1, 1));
  int fine = store.Create("fine", Swatch(2, 2, Color::Red()));
  EXPECT_TRUE(store.Find(empty)->placeholder);
  EXPECT_TRUE(store.Find(huge)->placeholder);
  EXPECT_FALSE(store.Find(fine)->placeholder);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "texture 'empty': a 0x0 image cannot be a texture (1 to 4096 pixels a side); "
                             "drawing a placeholder",
                             "texture 'huge': a 4097x1 image cannot be a texture (1 to 4096 pixels a side); "
                             "drawing a placeholder"}));
  // No texture has this id, so there is nothing to update and the call returns false.
  EXPECT_FALSE(store.Update(42, Swatch(1, 1, Color::Red())));
}

// An id alone does not identify a texture's contents, because a released id is reused. The version
// changes on both update and reuse, so id and version together do.
TEST(TextureStore, UpdatesAndReusedIdsGetNewVersions) {
  TextureStore store;
  int a = store.Create("a", Swatch(1, 1, Color::Red()));
  unsigned v1 = store.Find(a)->version;
  store.Update(a, Swatch(1, 1, Color::White()));
  unsigned v2 = store.Find(a)->version;
  EXPECT_NE(v1, v2);
  store.Release(a);
  EXPECT_EQ(store.Find(a), nullptr);
  int b = store.Create("b", Swatch(1, 1, Color::Red()));
  EXPECT_EQ(b, a) << "the freed id is handed out again";
  EXPECT_NE(store.Find(b)->version, v2) << "so renderers do not mistake it for the old texture";
  EXPECT_EQ(store.Find(b)->name, "b");
}

TEST(SpriteAtlas, PacksSpritesIntoPagesWithTheirPixelsAndPadding) {
  TextureStore store;
  SpriteAtlas atlas("units", 64);
  const Color colors[] = {Color::Red(), Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color::White(), Color{1, 1, 0, 1}};
  // Resolution and pivot are given per image and must come back unchanged from Get.
  for (int i = 0; i < 5; ++i) atlas.Add("s" + std::to_string(i), Swatch(20, 20, colors[i]), 50, {0.5f, 0});
  atlas.Add("big", Swatch(80, 10, Color::Black()));
  atlas.Build(store);
  // Four 20-pixel squares fit a 64-pixel page; the fifth starts a second page;
  // the one wider than a page gets its own texture.
  EXPECT_EQ(atlas.pageCount(), 2);

  // Collects the distinct textures behind the five small sprites: two pages, so sprites share
  // textures.
  std::set<int> textures;
  for (int i = 0; i < 5; ++i) {
    auto s = atlas.Get("s" + std::to_string(i));
    ASSERT_NE(s, nullptr);
    textures.insert(s->texture);
    EXPECT_EQ(s->width, 20);
    EXPECT_EQ(s->height, 20);
    EXPECT_EQ(s->pixelsPerUnit, 50);
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0}));
    const Image& page = store.Find(s->texture)->pixels;
    // The padding must fit on all four sides, so a sprite touches neither the page's edge nor its
    // neighbour.
    EXPECT_GE(s->x, SpriteAtlas::kPadding);
    EXPECT_GE(s->y, SpriteAtlas::kPadding);
    EXPECT_LE(s->x + s->width + SpriteAtlas::kPadding, page.width());
    EXPECT_LE(s->y + s->height + SpriteAtlas::kPadding, page.height());
    // Checking the first and the last pixel catches a rectangle that is shifted or off by one.
    EXPECT_EQ(page.At(s->x, s->y), Rgba8::From(colors[i]));
    EXPECT_EQ(page.At(s->x + s->width - 1, s->y + s->height - 1), Rgba8::From(colors[i]));
    EXPECT_EQ(page.At(s->x - 1, s->y).a, 0) << "padding stays clear";
  }
  EXPECT_EQ(textures.size(), 2u);
  auto big = atlas.Get("big");
  ASSERT_NE(big, nullptr);
  // The wide image's texture is as wide as the image itself, 80, and is not counted in pageCount.
  EXPECT_EQ(store.Find(big->texture)->pixels.width(), 80);
}

TEST(SpriteAtlas, DuplicateAndUnknownNamesAreLogged) {
  TextureStore store;
  SpriteAtlas atlas("icons");
  LogCapture log(LogLevel::Warning);
  atlas.Add("coin", Swatch(4, 4, Color::Red()));
  atlas.Add("coin", Swatch(8, 8, Color::White()));
  atlas.Build(store);
  // The first image under a name wins: width 4, not 8.
  EXPECT_EQ(atlas.Get("coin")->width, 4);
  // An unknown name gives null and a log line, so callers have to check the result.
  EXPECT_EQ(atlas.Get("gem"), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "atlas 'icons': sprite 'coin' is already in the atlas; the new image is dropped",
                             "atlas 'icons': no sprite 'gem'"}));
}

}  // namespace
}  // namespace Tavrin::Engine
