/*
 * Builds small canvases, paints them through a UiPainter and checks the quads, triangles and clip
 * rects that a recording renderer notes down instead of drawing. A test sets up its images first
 * and then calls Paint, which clears the recording, so what it reads afterwards belongs to the
 * last paint alone. Layout positions count from the canvas centre with y up, while the expected
 * numbers are output pixels from the top left with y down. The radial fill polygon is also checked
 * by itself, in a unit square, without canvas or painter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/TextureStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/RecordingRenderer.h"

namespace Tavrin::Engine {
namespace {

using Testing::RecordingRenderer;

class UiPaintTest : public Testing::UiTest {
 protected:
  UiImage* Coloured(std::string name, RectTransform* parent, Vec2 position, Vec2 size, Color c) {
    UiImage* image = MakeImage(std::move(name), parent, position, size);
    image->SetColor(c);
    return image;
  }
  void Paint() {
    out.Reset();
    painter.PaintOverlay(out);
  }
  // Keeps the recorded order, so comparing the list checks draw order as well as colour. Images
  // recorded as triangles do not show up here.
  std::vector<Color> Tints() const {
    std::vector<Color> t;
    for (const Quad& q : out.quads) t.push_back(q.tint);
    return t;
  }

  // Has to stand above painter: members are built in declaration order, and painter is built from
  // store.
  TextureStore store;
  UiPainter painter{store};
  // At this size a canvas unit comes out as one pixel, and a rect at {0, 0} is centred on pixel
  // (540, 960).
  RecordingRenderer out{1080, 1920};
};

// Compares within a thousandth of a pixel, since layout and scaling go through float arithmetic.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(UiPaintTest, CanvasesDrawBottomFirstAndTreesInHierarchyOrder) {
  // The canvas that must draw last is created first, so painting in creation order would fail the
  // test.
  Coloured("top", Root(MakeCanvas(1, "top")), {0, 0}, {10, 10}, Color::Red());
  auto* lower = Root(MakeCanvas(0, "lower"));
  auto* parent = Coloured("parent", lower, {0, 0}, {100, 100}, Color::Hex(0x00FF00));
  Coloured("child", parent->rectTransform(), {0, 0}, {10, 10}, Color::Hex(0x0000FF));
  Coloured("sibling", lower, {0, 0}, {10, 10}, Color::White());
  Paint();
  EXPECT_THAT(Tints(), ::testing::ElementsAre(Color::Hex(0x00FF00), Color::Hex(0x0000FF), Color::White(),
                                              Color::Red()));
}

TEST_F(UiPaintTest, QuadsLandInOutputPixelsFromTheTopLeft) {
  Screen::SetSize(540, 960);
  out = RecordingRenderer(540, 960);
  auto* corner = MakeImage("corner", Root(MakeCanvas()), {0, 0}, {0, 0})->rectTransform();
  corner->SetPivot({1, 1});
  // Pinned by its top right corner to the canvas's, 20 units in and 30 down. On a canvas 1080
  // units wide that is x from 860 to 1060 and y from 30 to 130; at half a pixel per unit it gives
  // {430, 15, 100, 50}.
  corner->SetRect({1, 1}, {1, 1}, {-20, -30}, {200, 100});
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  const Quad& q = out.quads[0];
  ExpectRect(q.dest, {430, 15, 100, 50});
  EXPECT_EQ(q.angle, 0);
  EXPECT_FALSE(q.flipX || q.flipY);
  EXPECT_EQ(q.texture, -1);

  // A high-density output of twice the pixels gets the same layout, scaled.
  out = RecordingRenderer(1080, 1920);
  // Only the output has changed, not Screen, so the layout stays as it was and the pixels per unit
  // double.
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  ExpectRect(out.quads[0].dest, {860, 30, 200, 100});
}

TEST_F(UiPaintTest, TurnedAndMirroredRectsKeepTheirSize) {
  auto* root = Root(MakeCanvas());
  auto* turned = MakeImage("turned", root, {0, 0}, {200, 100});
  turned->transform().SetLocalEulerAngles({0, 0, 90});
  auto* mirrored = MakeImage("mirrored", root, {300, 0}, {200, 100});
  mirrored->transform().SetLocalScale({1, -1, 1});
  Paint();
  ASSERT_EQ(out.quads.size(), 2u);
  const Quad& t = out.quads[0];
  EXPECT_NEAR(t.angle, -90, 1e-3f);  // counterclockwise on screen is clockwise with y down
  // Width and height stay those of the unturned rect; the turn is carried by angle alone, so the
  // sides must not be swapped.
  EXPECT_NEAR(t.dest.width, 200, 1e-3f);
  EXPECT_NEAR(t.dest.height, 100, 1e-3f);
  // The rect's top left corner, turned a quarter left about the centre.
  EXPECT_NEAR(t.dest.x, 540 - 50, 1e-3f);
  // With y up the corner lies at (-100, 50) from the centre. A quarter turn left takes it to (-50,
  // -100), which with y down is 50 pixels left of the centre and 100 below it.
  EXPECT_NEAR(t.dest.y, 960 + 100, 1e-3f);
  const Quad& m = out.quads[1];
  EXPECT_TRUE(m.flipY);
  // The mirroring is told by flipY, so dest keeps a positive height: 540 + 300 - 100 = 740 across
  // and 960 - 50 = 910 down.
  ExpectRect(m.dest, {740, 910, 200, 100});
}

TEST_F(UiPaintTest, SpritesDrawTheirRegionTinted) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = store.Create("atlas", Image(64, 64));
  sprite->x = 16;
  sprite->y = 8;
  sprite->width = 32;
  sprite->height = 24;
  UiImage* image = Coloured("icon", Root(MakeCanvas()), {0, 0}, {100, 100}, Color::Hex(0xFF8000, 0.5f));
  image->SetSprite(sprite);
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  EXPECT_EQ(out.quads[0].texture, sprite->texture);
  // The source is the sprite's own region in texture pixels, not the whole 64 x 64 image and not
  // the 100 x 100 size it is drawn at.
  EXPECT_EQ(out.quads[0].source, (PixelRect{16, 8, 32, 24}));
  EXPECT_EQ(out.quads[0].tint, Color::Hex(0xFF8000, 0.5f));
}

TEST_F(UiPaintTest, CanvasGroupAlphasMultiplyDownTheTree) {
  auto* root = Root(MakeCanvas());
  auto* outer = MakeRect("outer", root, {0, 0}, {500, 500});
  outer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* inner = Coloured("inner", outer, {0, 0}, {100, 100}, Color::White());
  inner->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.4f);
  Coloured("leaf", inner->rectTransform(), {0, 0}, {10, 10}, Color{1, 1, 1, 0.5f});
  Coloured("outside", root, {0, 0}, {10, 10}, Color::White());
  Paint();
  ASSERT_EQ(out.quads.size(), 3u);
  // A group also fades the graphic on its own object: 0.5 x 0.4 = 0.2. The leaf brings in its
  // colour's alpha as well, 0.2 x 0.5 = 0.1, and the sibling outside both groups keeps 1.
  EXPECT_FLOAT_EQ(out.quads[0].tint.a, 0.2f);
  EXPECT_FLOAT_EQ(out.quads[1].tint.a, 0.1f);
  EXPECT_FLOAT_EQ(out.quads[2].tint.a, 1);

  // A group at zero drops its whole branch from the recording instead of leaving invisible quads,
  // so only "outside" remains.
  outer->GetComponent<CanvasGroup>()->SetAlpha(0);
  Paint();
  EXPECT_EQ(out.quads.size(), 1u);
}

TEST_F(UiPaintTest, AMaskClipsItsChildrenAndOnlyThem) {
  auto* root = Root(MakeCanvas());
  auto* view = Coloured("view", root, {0, 0}, {400, 400}, Color::White());
  view->gameObject().AddComponent<RectMask2D>();
  Coloured("row", view->rectTransform(), {0, 0}, {1000, 50}, Color::White());
  Coloured("after", root, {0, 0}, {10, 10}, Color::White());
  Paint();
  ASSERT_EQ(out.clipAtDraw.size(), 3u);
  EXPECT_FALSE(out.clipAtDraw[0].has_value());
  // The view is 400 square about (540, 960), so the clip starts at 540 - 200 = 340 and 960 - 200 =
  // 760. The row is 1000 wide and keeps its full quad; the clip does the cutting. The view's own
  // graphic is drawn before the clip is set, and "after" once it is lifted.
  EXPECT_EQ(out.clipAtDraw[1], (PixelRect{340, 760, 400, 400}));
  EXPECT_FALSE(out.clipAtDraw[2].has_value());
}

TEST_F(UiPaintTest, AHiddenGraphicStillDrawsItsChildren) {
  auto* root = Root(MakeCanvas());
  auto* panel = Coloured("panel", root, {0, 0}, {100, 100}, Color::Red());
  Coloured("child", panel->rectTransform(), {0, 0}, {10, 10}, Color::White());
  // Switches off the image component only. The object stays active, which is why its child is
  // still painted.
  panel->SetEnabled(false);
  Paint();
  EXPECT_THAT(Tints(), ::testing::ElementsAre(Color::White()));
}

TEST_F(UiPaintTest, APressedButtonDrawsWithThePressedTint) {
  Button* button = MakeButton("b", Root(MakeCanvas()), {0, 0}, {200, 100});
  Press(At(0, 0));
  Paint();
  ASSERT_EQ(out.quads.size(), 1u);
  // The tint has to be read while the pointer is still down, hence Release comes last.
  EXPECT_EQ(out.quads[0].tint, button->pressedColor);
  Release();
}

TEST_F(UiPaintTest, AHorizontalFillDrawsTheFilledShareOfTheRect) {
  UiImage* bar = Coloured("bar", Root(MakeCanvas()), {0, 0}, {400, 40}, Color::White());
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->SetFillAmount(0.25f);
  bar->fillOrigin = FillOrigin::Left;
  Paint();
  ASSERT_EQ(out.triangles.size(), 1u);
  const auto& t = out.triangles[0];
  ASSERT_EQ(t.vertices.size(), 4u);
  // Two triangles that share the diagonal from vertex 0 to vertex 2 make up the filled rectangle.
  EXPECT_THAT(t.indices, ::testing::ElementsAre(0, 1, 2, 0, 2, 3));
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex& v : t.vertices) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
  // The whole bar runs from 340 to 740. A quarter of its 400 pixels is 100, so from the left the
  // fill ends at 440, and from the right it starts at 640.
  EXPECT_NEAR(minX, 340, 1e-3f);
  EXPECT_NEAR(maxX, 440, 1e-3f);

  bar->fillOrigin = FillOrigin::Right;
  Paint();
  minX = 1e9f;
  for (const Vertex& v : out.triangles[0].vertices) minX = std::min(minX, v.position.x);
  EXPECT_NEAR(minX, 640, 1e-3f);

  // An empty bar must leave no trace at all, neither a degenerate triangle list nor a plain quad.
  bar->SetFillAmount(0);
  Paint();
  EXPECT_TRUE(out.triangles.empty() && out.quads.empty());
}

// The shoelace sum: the cross products of neighbouring corners add up to twice the signed area.
// The sign depends on the winding, and fabs drops it so that clockwise and counterclockwise pies
// compare alike. An empty polygon gives 0.
float Area(const std::vector<Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// The mean of the corners, not the centre of the area, which is enough to tell the quadrant. It
// divides by the corner count, so the polygon must not be empty.
Vec2 Centroid(const std::vector<Vec2>& p) {
  Vec2 sum;
  for (Vec2 v : p) sum += v;
  return sum / float(p.size());
}

// Points are in a unit square with y up and its centre at (0.5, 0.5), so {0.5, 1} is the middle of
// the top edge and {1, -1} means right and below.
struct RadialCase {
  const char* name;
  FillOrigin origin;
  bool clockwise;
  Vec2 start;      // where the sweep leaves the centre
  Vec2 quarterAt;  // which quadrant a quarter fill covers (signs from the centre)
};

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

// The pie sweeps amount x 360 degrees (a clock wipe); each eighth of a turn
// covers an eighth of the square.
TEST_P(RadialFill, ThePieSweepsTheFilledShareOfATurnFromItsOrigin) {
  const RadialCase& c = GetParam();
  std::vector<Vec2> pie;
  for (float amount : {0.05f, 0.125f, 0.25f, 0.4f, 0.5f, 0.625f, 0.8f, 0.99f}) {
    UiImage::RadialFillPolygon(amount, c.origin, c.clockwise, pie);
    ASSERT_GE(pie.size(), 3u);
    EXPECT_EQ(pie[0], (Vec2{0.5f, 0.5f}));
    EXPECT_NEAR(pie[1].x, c.start.x, 1e-5f);
    EXPECT_NEAR(pie[1].y, c.start.y, 1e-5f);
    // The first corner after the centre marks where the sweep starts and the last one where it
    // ends. The cross and dot products of the two directions give the signed angle between them,
    // positive for counterclockwise.
    Vec2 from = pie[1] - pie[0], to = pie.back() - pie[0];
    float turned = std::atan2(from.x * to.y - from.y * to.x, Vec2::Dot(from, to)) * kRadToDeg;
    // atan2 cannot tell a turn beyond 180 degrees from the shorter way round, so the difference is
    // taken modulo a full turn. A clockwise 0.8 should turn -288 and is measured as 72; 72 + 288 =
    // 360 leaves 0.
    float off = std::remainder(turned - (c.clockwise ? -1.0f : 1.0f) * amount * 360, 360.0f);
    EXPECT_NEAR(off, 0, 1e-2f) << amount;
    // Between multiples of 45 degrees the share of the area differs from the share of the turn, so
    // the area is compared only at 0.125, 0.25, 0.5 and 0.625.
    if (std::fmod(amount * 8, 1.0f) == 0) {
      EXPECT_NEAR(Area(pie), amount, 1e-5f) << amount;
    }
  }
  // A quarter from the top going clockwise has the corners (0.5, 0.5), (0.5, 1), (1, 1) and (1,
  // 0.5). Their mean lies at (0.25, 0.25) from the centre, which matches the signs {1, 1}.
  UiImage::RadialFillPolygon(0.25f, c.origin, c.clockwise, pie);
  Vec2 toward = Centroid(pie) - Vec2{0.5f, 0.5f};
  EXPECT_GT(toward.x * c.quarterAt.x, 0);
  EXPECT_GT(toward.y * c.quarterAt.y, 0);

  // The vector still holds the quarter pie, so this also checks that old corners are cleared out.
  UiImage::RadialFillPolygon(0, c.origin, c.clockwise, pie);
  EXPECT_TRUE(pie.empty());
  UiImage::RadialFillPolygon(1, c.origin, c.clockwise, pie);
  EXPECT_NEAR(Area(pie), 1, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Origins, RadialFill,
                         ::testing::Values(RadialCase{"TopClockwise", FillOrigin::Top, true, {0.5f, 1}, {1, 1}},
                                           RadialCase{"TopCounter", FillOrigin::Top, false, {0.5f, 1}, {-1, 1}},
                                           RadialCase{"BottomClockwise", FillOrigin::Bottom, true, {0.5f, 0}, {-1, -1}},
                                           RadialCase{"RightClockwise", FillOrigin::Right, true, {1, 0.5f}, {1, -1}},
                                           RadialCase{"LeftCounter", FillOrigin::Left, false, {0, 0.5f}, {-1, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiPaintTest, ARadialFillDrawsItsPieAsAFan) {
  UiImage* cooldown = Coloured("cooldown", Root(MakeCanvas()), {0, 0}, {100, 100}, Color::White());
  cooldown->type = ImageType::Filled;
  cooldown->fillMethod = FillMethod::Radial360;
  cooldown->fillOrigin = FillOrigin::Top;
  cooldown->SetFillAmount(0.5f);
  Paint();
  ASSERT_EQ(out.triangles.size(), 1u);
  const auto& t = out.triangles[0];
  ASSERT_GE(t.vertices.size(), 3u);
  // A fan around vertex 0 has two triangles fewer than it has vertices, with three indices for
  // each.
  EXPECT_EQ(t.indices.size(), (t.vertices.size() - 2) * 3);
  EXPECT_NEAR(t.vertices[0].position.x, 540, 1e-3f);  // the centre
  EXPECT_NEAR(t.vertices[0].position.y, 960, 1e-3f);
  for (const Vertex& v : t.vertices) EXPECT_GE(v.position.x, 540 - 1e-3f);  // clockwise from the top: the right half
}

}  // namespace
}  // namespace Tavrin::Engine
