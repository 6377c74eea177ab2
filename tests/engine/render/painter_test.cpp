/*
 * Paints shapes, fills and outlines into small images and checks the pixels. The shapes run
 * through one parameterised test, where each case paints on a fresh image and lists probes with
 * the alpha allowed at each. Blending, gradients and outlines have tests of their own, which
 * mostly compare whole colours. Probes name pixels, whose centres lie half a unit further on:
 * pixel 5 is sampled around 5.5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/render/Painter.h"

namespace Tavrin::Engine {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

// Alpha ranges at probe points: what a shape covers, leaves, and softens.
struct Probe {
  int x, y;
  // Equal bounds demand an exact alpha; a wider range is for pixels that an edge cuts through.
  int minAlpha, maxAlpha;
};

struct ShapeCase {
  const char* name;
  std::function<void(Painter&)> paint;
  std::vector<Probe> probes;
  // Found by the test framework when it prints a parameter, so a failure shows the case's name and
  // not the raw bytes of the struct.
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class PainterShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PainterShapes, CoverWhatTheyShouldWithSoftEdges) {
  const ShapeCase& c = GetParam();
  Image img(32, 32);
  Painter p(img);
  c.paint(p);
  for (const Probe& pr : c.probes) {
    int a = img.At(pr.x, pr.y).a;
    EXPECT_GE(a, pr.minAlpha) << c.name << " at " << pr.x << "," << pr.y;
    EXPECT_LE(a, pr.maxAlpha) << c.name << " at " << pr.x << "," << pr.y;
  }
}

// The ranges follow from how much of a pixel is covered. A rect ending at 2.5 covers half of pixel
// 2, about 127. The circle's pixel (23, 19) has its centre 8.28 from the middle, just past the
// radius of 8, so it is only partly covered.
INSTANTIATE_TEST_SUITE_P(
    Painter, PainterShapes,
    ::testing::Values(
        ShapeCase{"rect on whole pixels", [](Painter& p) { p.FillRect(2, 2, 3, 3, Color::Red()); },
                  {{2, 2, 255, 255}, {4, 4, 255, 255}, {1, 1, 0, 0}, {5, 3, 0, 0}, {3, 5, 0, 0}}},
        ShapeCase{"rect ending mid-pixel", [](Painter& p) { p.FillRect(0, 0, 2.5f, 1, Color::Red()); },
                  {{1, 0, 255, 255}, {2, 0, 120, 135}, {3, 0, 0, 0}}},
        ShapeCase{"circle", [](Painter& p) { p.FillCircle({16, 16}, 8, Color::Red()); },
                  {{16, 16, 255, 255}, {16, 9, 255, 255}, {16, 24, 0, 0}, {22, 22, 0, 0}, {23, 19, 40, 215}}},
        ShapeCase{"ring", [](Painter& p) { p.StrokeCircle({16, 16}, 10, 2, Color::Red()); },
                  {{16, 16, 0, 0}, {26, 16, 200, 255}, {16, 5, 200, 255}, {16, 10, 0, 0}, {29, 16, 0, 0}}},
        ShapeCase{"ellipse", [](Painter& p) { p.FillEllipse({16, 16}, {12, 4}, Color::Red()); },
                  {{5, 16, 255, 255}, {26, 16, 255, 255}, {16, 13, 255, 255}, {16, 10, 0, 0}, {16, 21, 0, 0}}},
        ShapeCase{"rounded rect", [](Painter& p) { p.FillRoundedRect(0, 0, 20, 20, 6, Color::Red()); },
                  {{0, 0, 0, 0}, {10, 0, 255, 255}, {0, 10, 255, 255}, {10, 10, 255, 255}, {19, 19, 0, 0}}},
        ShapeCase{"rounded border", [](Painter& p) { p.StrokeRoundedRect(0, 0, 20, 20, 4, 2, Color::Red()); },
                  {{10, 0, 255, 255}, {10, 1, 255, 255}, {10, 3, 0, 0}, {10, 10, 0, 0}, {0, 0, 0, 0}}},
        ShapeCase{"line with round ends", [](Painter& p) { p.Line({4, 4}, {28, 28}, 3, Color::Red()); },
                  {{4, 4, 200, 255}, {16, 16, 255, 255}, {27, 27, 255, 255}, {16, 4, 0, 0}, {31, 31, 0, 0},
                   {2, 2, 0, 128}}},
        ShapeCase{"triangle", [](Painter& p) {
                    // The long side runs along x + y = 32, so the centre of (20, 5) is inside with
                    // 26 and that of (20, 20) outside with 41.
                    Vec2 tri[] = {{2, 2}, {30, 2}, {2, 30}};
                    p.FillPolygon(tri, Color::Red());
                  },
                  {{4, 4, 255, 255}, {20, 5, 255, 255}, {28, 28, 0, 0}, {20, 20, 0, 0}, {1, 15, 0, 0}}},
        ShapeCase{"polygon of two points", [](Painter& p) {
                    // Two points enclose no area. The probes lie on the line between them, where a
                    // stray stroke would show.
                    Vec2 two[] = {{0, 0}, {31, 31}};
                    p.FillPolygon(two, Color::Red());
                  },
                  {{0, 0, 0, 0}, {15, 15, 0, 0}}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
      // Test names may hold only letters, digits and underscores, so the first case becomes
      // rect_on_whole_pixels. Names must still differ after this. The cast matters because isalnum
      // is undefined for negative chars.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Painter, BlendsStraightAlphaSourceOver) {
  Image img(2, 1);
  Painter p(img);
  p.FillRect(0, 0, 1, 1, kBlue);
  // One fill crosses both pixels, the opaque one and the empty one.
  p.FillRect(0, 0, 2, 1, Color{1, 0, 0, 0.5f});
  // Over opaque blue: half and half, still opaque.
  EXPECT_EQ(img.At(0, 0), (Rgba8{128, 0, 128, 255}));
  // Over nothing: the colour itself at half alpha, not darkened.
  EXPECT_EQ(img.At(1, 0), (Rgba8{255, 0, 0, 128}));
  p.Clear(kBlue);
  EXPECT_EQ(img.At(1, 0), (Rgba8{0, 0, 255, 255}));
}

TEST(Painter, GradientsRunBetweenTheirEnds) {
  Image img(11, 11);
  Painter p(img);
  // The ends lie on the centres of pixels 0 and 10, so these get the pure end colours and pixel 5
  // is exactly halfway.
  p.FillRect(0, 0, 11, 1, Fill::Linear({0.5f, 0}, Color::Black(), {10.5f, 0}, Color::White()));
  EXPECT_EQ(img.At(0, 0), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(img.At(5, 0), (Rgba8{128, 128, 128, 255}));
  EXPECT_EQ(img.At(10, 0), (Rgba8{255, 255, 255, 255}));

  p.Clear();
  // Pixel 8 is 3 of 5 units out, which leaves 0.4 of 255, or 102. Pixel (5, 10) lies 5 units out,
  // still within the circle, but there the fill has faded to nothing.
  p.FillCircle({5.5f, 5.5f}, 5.5f, Fill::Radial({5.5f, 5.5f}, 5, Color::White(), Color{1, 1, 1, 0}));
  EXPECT_EQ(img.At(5, 5).a, 255);
  EXPECT_NEAR(img.At(8, 5).a, 102, 3) << "three fifths of the way out";
  EXPECT_EQ(img.At(5, 10).a, 0);
}

TEST(Painter, OutlineRimsTheArtFromBehind) {
  Image img(16, 16);
  Painter p(img);
  p.FillRect(6, 6, 4, 4, Color::Red());
  // The art fills pixels 6 to 9, so a rim of 2 reaches from 4 to 11, and 3 is the first one free.
  p.Outline(2, kBlue);
  EXPECT_EQ(img.At(7, 7), (Rgba8{255, 0, 0, 255})) << "the art stays on top";
  EXPECT_EQ(img.At(5, 7), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(img.At(4, 8), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(img.At(11, 8), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(img.At(3, 8).a, 0) << "beyond the rim";
  EXPECT_EQ(img.At(0, 0).a, 0);
}

}  // namespace
}  // namespace Tavrin::Engine
