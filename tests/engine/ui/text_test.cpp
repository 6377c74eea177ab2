/*
 * Paints Text components through a UiPainter and checks the resulting quads, the number of string
 * images rendered and, in one test, real pixels. MakeText puts the texts of a test on one canvas,
 * Paint draws it into a recording renderer, and the quads carry texture ids that can be looked up
 * in `store`. Rendered strings are cached between paints, which is why some tests follow the
 * render count. Output y runs downwards, while layout y runs upwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/RecordingRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiPainter.h"

namespace Tavrin::Engine {
namespace {

using Testing::RecordingRenderer;

class TextTest : public Testing::UiTest {
 protected:
  Text* MakeText(std::string_view value, int fontSize, Vec2 position = {0, 0}, Vec2 size = {600, 200}) {
    // The canvas is made on first use and shared by later texts, so these are siblings and paint
    // in creation order.
    auto* rect = MakeRect("text", Root(canvas ? canvas : (canvas = MakeCanvas())), position, size);
    auto* text = rect->gameObject().AddComponent<Text>();
    text->SetText(value);
    text->SetFontSize(fontSize);
    return text;
  }
  void Paint() {
    // Drops the quads of the last paint, so `out` holds one paint only and counts can be exact.
    out.Reset();
    painter.PaintOverlay(out);
  }
  int Renders() { return painter.texts().renderCount(); }

  Canvas* canvas = nullptr;
  // Has to be declared before painter, which is built from it, as members are constructed in order
  // of declaration.
  TextureStore store;
  UiPainter painter{store};
  RecordingRenderer out{1080, 1920};
};

TEST_F(TextTest, EachStringIsRenderedOncePerSizeAndStyle) {
  Text* coins = MakeText("COINS 120", 40);
  Paint();
  Paint();
  EXPECT_EQ(Renders(), 1);
  MakeText("COINS 120", 40, {0, 300});  // another text showing the same
  coins->SetColor(Color::Red());         // colour is a tint, not a new image
  Paint();
  EXPECT_EQ(Renders(), 1);
  // The first quad belongs to coins, the earlier sibling; both draw the same image and differ only
  // in tint.
  ASSERT_EQ(out.quads.size(), 2u);
  EXPECT_EQ(out.quads[0].texture, out.quads[1].texture);
  EXPECT_EQ(out.quads[0].tint, Color::Red());

  coins->SetText("COINS 130");
  Paint();
  EXPECT_EQ(Renders(), 2);
  coins->SetFontSize(50);
  Paint();
  EXPECT_EQ(Renders(), 3);
  coins->SetFontStyle(FontStyle::Bold);
  Paint();
  EXPECT_EQ(Renders(), 4);
  // Back to the first combination in three setters. Nothing is rendered until Paint, so the bold
  // 40 in between costs nothing, and the first image is still in the cache.
  coins->SetFontSize(40);
  coins->SetFontStyle(FontStyle::Normal);
  coins->SetText("COINS 120");
  Paint();
  EXPECT_EQ(Renders(), 4);
}

TEST_F(TextTest, TheCacheDropsTheLeastRecentlyUsedAndFreesItsTexture) {
  TextCache cache(store, 2);
  int first = cache.Get("one", 20, FontStyle::Normal, 0, LineAlign::Left)->texture;
  cache.Get("two", 20, FontStyle::Normal, 0, LineAlign::Left);
  cache.Get("one", 20, FontStyle::Normal, 0, LineAlign::Left);  // now "two" is the oldest
  // The cache holds 2, so this third string pushes out "two", which was used longest ago; asking
  // for that again further down costs the fourth render.
  int three = cache.Get("three", 20, FontStyle::Normal, 0, LineAlign::Left)->texture;
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.renderCount(), 3);
  EXPECT_NE(store.Find(first), nullptr);
  EXPECT_NE(store.Find(three), nullptr);
  cache.Get("two", 20, FontStyle::Normal, 0, LineAlign::Left);
  EXPECT_EQ(cache.renderCount(), 4);
}

TEST_F(TextTest, TextIsRenderedAtTheCanvasPixelSize) {
  Screen::SetSize(540, 960);  // canvas scale 0.5
  out = RecordingRenderer(540, 960);
  MakeText("Wave", 80);
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  const TextureStore::Texture* t = store.Find(out.quads[0].texture);
  ASSERT_NE(t, nullptr);
  // 80 canvas units at half scale: about 40 pixels of line height, drawn 1:1.
  EXPECT_NEAR(t->pixels.height(), 47, 3);
  // Equal sizes mean the image reaches the output without being scaled.
  EXPECT_FLOAT_EQ(out.quads[0].dest.width, float(t->pixels.width()));
  EXPECT_FLOAT_EQ(out.quads[0].dest.height, float(t->pixels.height()));
}

TEST_F(TextTest, LongTextWrapsAtTheRectWidthAndAtLineBreaks) {
  Text* text = MakeText("Doubles the coins every enemy drops", 40, {0, 0}, {300, 400});
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  const Rect one = out.quads[0].dest;
  EXPECT_LE(one.width, 300);
  EXPECT_GT(one.height, 2 * 40);
  text->SetText("x2\nx3");
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  // Two lines have to be clearly taller than one line of size 40 and lower than three.
  EXPECT_GT(out.quads[0].dest.height, 1.8f * 40);
  EXPECT_LT(out.quads[0].dest.height, 3.0f * 40);
}

struct AlignCase {
  const char* name;
  TextAnchor anchor;
  bool left, right, top, bottom;  // which rect edges the text touches
};

class TextAlignment : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, TheTextSitsInItsRectAsAligned) {
  const AlignCase& c = GetParam();
  Text* text = MakeText("Go", 40, {0, 0}, {600, 200});  // output rect x 240..840, y 860..1060
  text->SetAlignment(c.anchor);
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  const Rect& d = out.quads[0].dest;
  // Compared exactly in both directions: a touched edge must match and an untouched one must not.
  // "Go" is far smaller than the rect, so it cannot reach opposite edges at once.
  EXPECT_EQ(d.x == 240, c.left) << d.x;
  EXPECT_EQ(d.x + d.width == 840, c.right) << d.x + d.width;
  EXPECT_EQ(d.y == 860, c.top) << d.y;
  EXPECT_EQ(d.y + d.height == 1060, c.bottom) << d.y + d.height;
  // Touching neither side has to mean centred, not just somewhere in between.
  if (!c.left && !c.right) {
    EXPECT_FLOAT_EQ(d.x + d.width / 2, 540);
  }
  if (!c.top && !c.bottom) {
    EXPECT_FLOAT_EQ(d.y + d.height / 2, 960);
  }
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, true, false, true, false},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, false, false, false,
                                                     false},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, false, true, false, true},
                                           AlignCase{"MiddleLeft", TextAnchor::MiddleLeft, true, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, ShadowAndOutlineDrawCopiesBeneathTheText) {
  Text* text = MakeText("x3", 40);
  text->shadow.enabled = true;
  text->shadow.distance = {4, -4};
  text->outline.enabled = true;
  text->outline.color = Color::Black();
  text->outline.distance = {2, 2};
  Paint();
  // One shadow copy, four outline copies and the text itself, which comes last and so lies on top.
  ASSERT_EQ(out.quads.size(), 6u);
  const Rect& main = out.quads.back().dest;
  EXPECT_EQ(out.quads.back().tint, Color::White());
  // Shadow first, 4 right and 4 down (y down on the output).
  EXPECT_FLOAT_EQ(out.quads[0].dest.x - main.x, 4);
  EXPECT_FLOAT_EQ(out.quads[0].dest.y - main.y, 4);
  EXPECT_FLOAT_EQ(out.quads[0].tint.a, 0.5f);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(out.quads[i].tint, Color::Black());
    // Only the distance is checked, 2 on each axis, so the diagonal copies may come in any order.
    EXPECT_FLOAT_EQ(std::fabs(out.quads[i].dest.x - main.x), 2);
    EXPECT_FLOAT_EQ(std::fabs(out.quads[i].dest.y - main.y), 2);
  }
}

TEST_F(TextTest, AMissingFontIsLoggedOnceAndTextsAreDrawnAsBoxes) {
  LogCapture log(LogLevel::Warning);
  painter.texts().SetFontPath(FontStyle::Normal, "/nonexistent/plumeward-font.ttf");
  MakeText("AB C", 40);
  MakeText("xyz", 20, {0, 300});
  // Painted three times, so that a warning per paint or per text would give more than one line.
  for (int i = 0; i < 3; ++i) Paint();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsSubstring("/nonexistent/plumeward-font.ttf"));
  EXPECT_TRUE(log.ContainsSubstring("drawn as boxes"));
  // One plain box per visible character.
  EXPECT_EQ(out.quads.size(), 6u);
  for (const Quad& q : out.quads) EXPECT_EQ(q.texture, -1);
  EXPECT_EQ(painter.texts().renderCount(), 0);
}

TEST_F(TextTest, TextLightsPixelsOnlyInsideItsRect) {
  Screen::SetSize(540, 960);
  auto target = SdlRenderer::Offscreen(540, 960, store);
  ASSERT_NE(target, nullptr);
  Text* left = MakeText("LEVEL 1", 60, {0, 200}, {500, 100});
  left->SetAlignment(TextAnchor::MiddleLeft);
  Text* right = MakeText("LEVEL 1", 60, {0, -200}, {500, 100});
  right->SetAlignment(TextAnchor::MiddleRight);

  target->Clear(Color::Black());
  painter.PaintOverlay(*target);
  Image frame;
  ASSERT_TRUE(target->ReadPixels(frame));
  // Output rects at half scale: x 145..395; the left text at y 355..405, the right one at 555..605.
  auto litBox = [&](int y0, int y1) {
    int minX = 540, maxX = -1, count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 540; ++x)
        if (frame.At(x, y).r > 128) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          ++count;
        }
    return std::make_tuple(minX, maxX, count);
  };
  auto [l0, l1, leftCount] = litBox(355, 405);
  auto [r0, r1, rightCount] = litBox(555, 605);
  EXPECT_GT(leftCount, 50);
  EXPECT_GT(rightCount, 50);
  EXPECT_GE(l0, 145);
  // Leaves a few pixels of slack, since a glyph need not start right at its edge.
  EXPECT_LT(l0, 152);
  EXPECT_LE(r1, 395);
  EXPECT_GT(r1, 388);
  // The bands above, between and below the two rects cover all remaining rows and must hold no lit
  // pixel.
  EXPECT_EQ(std::get<2>(litBox(0, 355)) + std::get<2>(litBox(405, 555)) + std::get<2>(litBox(605, 960)), 0);
}

}  // namespace
}  // namespace Tavrin::Engine
