/*
 * Paints the backdrop as five wide images and four small decorations, then stacks them as sprites
 * under one root. The wide ones use a Band to turn world positions into pixels. Sprites runs all
 * the painting functions on its first call and keeps the results; BuildBattlefield only places
 * them. The bands overlap, so the sorting orders given there decide which edges stay hidden. The
 * irregular details come from ArtScatter, so the picture is the same on every run.
 */
#include "content/BattlefieldArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/ArtScatter.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;
using Engine::Vec3;
using SpriteRef = std::shared_ptr<const Engine::Sprite>;
using namespace Battlefield;

// The big soft areas are drawn at half the reference resolution and scaled
// up; the small decorations at the world's own 100 pixels a unit.
constexpr float kGroundPixelsPerUnit = 50, kDecorPixelsPerUnit = 100;

// The near ridge in Hills also fades to kFieldTop, so a change here keeps the hills and the top of
// the lane in the same green.
constexpr Color kFieldTop = Color::Hex(0xB5CF72), kFieldBottom = Color::Hex(0x80AA4A);

// World rectangle x -7.2 .. 7.2, y bottom .. top, as an image.
struct Band {
  // Image y runs down while world y runs up, hence top - worldY. For kHills, 5.2 to 8.2, the image
  // is 720 by 150 pixels, and world (0, 7.2) lands at column 360, row 50.
  float bottom, top;
  int width() const { return static_cast<int>(2 * kArtHalfWidth * kGroundPixelsPerUnit); }
  int height() const { return static_cast<int>(std::lround((top - bottom) * kGroundPixelsPerUnit)); }
  float X(float worldX) const { return (worldX + kArtHalfWidth) * kGroundPixelsPerUnit; }
  // Image column to world x.
  float WorldX(float column) const { return column / kGroundPixelsPerUnit - kArtHalfWidth; }
  float Y(float worldY) const { return (top - worldY) * kGroundPixelsPerUnit; }
  Vec2 P(float worldX, float worldY) const { return {X(worldX), Y(worldY)}; }
  Vec3 center() const { return {0, (bottom + top) / 2, 0}; }
};

constexpr Band kSky{5.0f, kArtHalfHeight};
constexpr Band kHills{5.2f, 8.2f};
constexpr Band kLane{kLaneBottom, kLaneTop};
constexpr Band kLedge{-0.95f, 0.15f};
constexpr Band kBoard{-kArtHalfHeight, kBoardTop};

// The prefix keeps these names apart from other art in the shared store, such as the "board/"
// tiles.
SpriteRef Make(const char* name, Image image, float pixelsPerUnit) {
  return Engine::TextureStore::Main().CreateSprite(std::string("battlefield/") + name, std::move(image), pixelsPerUnit);
}

// A ridge line across the band, a sum of slow waves around `base` (world y),
// filled down to the band's bottom one column at a time.
void Ridge(Painter& p, const Band& band, float base, float amplitude, float phase, const Fill& fill) {
  const int w = band.width();
  const float h = static_cast<float>(band.height());
  for (int column = 0; column < w; ++column) {
    // u runs from 0 to 1 across the view and on past both ends, to about -0.17 and 1.17 at the
    // art's edges, so the line carries on smoothly outside the view. The added half pixel samples
    // the column's middle.
    const float u = (band.WorldX(static_cast<float>(column) + 0.5f) + kViewHalfWidth) / (2 * kViewHalfWidth);
    // The two sines add up to at most 0.9, so the line stays within 0.9 * amplitude of base. For
    // the near ridge, 6.0 with 0.22, that is 5.80 to 6.20, just enough to hide the lane's top at
    // 5.8; a lower base or a larger amplitude could uncover it.
    const float y = base + amplitude * (0.6f * std::sin(u * 7.1f + phase) + 0.3f * std::sin(u * 17.0f + phase * 3));
    const float top = band.Y(y);
    p.FillRect(static_cast<float>(column), top, 1, h - top, fill);
  }
}

// size is in pixels and scales every part. The shaded underside goes first, with the three lit
// puffs over it.
void Cloud(Painter& p, Vec2 at, float size) {
  const Color lit = Color::Hex(0xFFF8EC, 0.85f), shade = Color::Hex(0xF6D9C4, 0.85f);
  p.FillEllipse({at.x, at.y + size * 0.2f}, {size * 1.3f, size * 0.38f}, shade);
  p.FillCircle({at.x - size * 0.5f, at.y}, size * 0.42f, lit);
  p.FillCircle({at.x + size * 0.15f, at.y - size * 0.22f}, size * 0.58f, lit);
  p.FillCircle({at.x + size * 0.75f, at.y + size * 0.05f}, size * 0.36f, lit);
}

Image Sky() {
  const Band& b = kSky;
  Image image(b.width(), b.height());
  Painter p(image);
  const float w = static_cast<float>(b.width()), h = static_cast<float>(b.height());
  // Deeper blue above the view's top, seen on tall phones.
  p.FillRect(0, 0, w, b.Y(kViewHalfHeight), Fill::Linear({0, 0}, Color::Hex(0x4F93D0), {0, b.Y(kViewHalfHeight)}, Color::Hex(0x72B4E2)));
  // Both fills have the same colour where they meet, at the view's top, so no seam shows. The warm
  // end lies at 6.0, already behind the far ridge, whose line stays above 6.2.
  p.FillRect(0, b.Y(kViewHalfHeight), w, h - b.Y(kViewHalfHeight),
             Fill::Linear({0, b.Y(kViewHalfHeight)}, Color::Hex(0x72B4E2), {0, b.Y(6.0f)}, Color::Hex(0xFFDDA6)));
  // The sun sinks behind the enemies' side.
  const Vec2 sun = b.P(2.6f, 6.9f);
  // The wide faint discs go under the solid one as its glow. The clouds are painted later, so one
  // that reaches the sun lies in front of it.
  p.FillCircle(sun, 110, Color::Hex(0xFFF1C8, 0.12f));
  p.FillCircle(sun, 62, Color::Hex(0xFFF1C8, 0.25f));
  p.FillCircle(sun, 28, Fill::Radial(sun, 28, Color::Hex(0xFFFCEB), Color::Hex(0xFFE79A)));
  Cloud(p, b.P(-3.3f, 8.7f), 34);
  Cloud(p, b.P(1.0f, 9.0f), 26);
  Cloud(p, b.P(4.4f, 8.1f), 30);
  Cloud(p, b.P(-0.9f, 7.6f), 20);
  Cloud(p, b.P(-4.6f, 10.6f), 30);
  Cloud(p, b.P(3.4f, 11.4f), 36);
  Cloud(p, b.P(-1.2f, 12.6f), 24);
  Cloud(p, b.P(6.3f, 8.9f), 24);
  Cloud(p, b.P(-6.4f, 7.9f), 22);
  return image;
}

// The home rampart on the far hills, behind the player's side of the lane.
void Rampart(Painter& p, const Band& b) {
  const Color wall = Color::Hex(0xB7A9A8), side = Color::Hex(0x9F9096), window = Color::Hex(0x6F6474);
  const Color roof = Color::Hex(0xC47B6B), flag = Color::Hex(0xEDBB4A);
  p.FillRect(b.X(-kArtHalfWidth), b.Y(6.75f), b.X(-2.3f) - b.X(-kArtHalfWidth), b.Y(6.0f) - b.Y(6.75f), wall);
  // Battlements: blocks 0.16 wide every 0.3 leave gaps of 0.14. They reach from 6.9 down to 6.74,
  // a hair below the wall's top at 6.75, so that no line of background shows between.
  for (float x = -kArtHalfWidth + 0.05f; x < -2.4f; x += 0.3f)
    p.FillRect(b.X(x), b.Y(6.9f), 0.16f * kGroundPixelsPerUnit, 0.16f * kGroundPixelsPerUnit, wall);
  struct Tower {
    // x is the tower's middle and top the height of its walls; the roof rises another 0.55 above
    // that.
    float x, width, top;
  };
  for (const Tower& t : {Tower{-4.6f, 0.7f, 7.4f}, Tower{-2.9f, 0.6f, 7.2f}}) {
    const float left = b.X(t.x - t.width / 2), right = b.X(t.x + t.width / 2);
    p.FillRect(left, b.Y(t.top), right - left, b.Y(6.0f) - b.Y(t.top), wall);
    p.FillRect(right - (right - left) * 0.3f, b.Y(t.top), (right - left) * 0.3f, b.Y(6.0f) - b.Y(t.top), side);
    p.FillRoundedRect(b.X(t.x) - 3, b.Y(t.top - 0.25f), 6, 10, 3, window);
    const Vec2 cone[] = {{left - 3, b.Y(t.top)}, {b.X(t.x), b.Y(t.top + 0.55f)}, {right + 3, b.Y(t.top)}};
    p.FillPolygon(cone, roof);
    const Vec2 tip = b.P(t.x, t.top + 0.55f);
    p.Line(tip, {tip.x, tip.y - 14}, 1.5f, Color::Hex(0x6A5A50));
    const Vec2 pennant[] = {{tip.x, tip.y - 14}, {tip.x + 13, tip.y - 10}, {tip.x, tip.y - 6}};
    p.FillPolygon(pennant, flag);
  }
}

Image Hills() {
  const Band& b = kHills;
  Image image(b.width(), b.height());
  Painter p(image);
  // Painted from far to near: the rampart covers the far ridge, and the near ridge then covers
  // whatever of the rampart falls below its line. Any other order would bring the wall in front of
  // the near hill or lose it behind the far one.
  Ridge(p, b, 6.55f, 0.35f, 1.3f, Fill::Linear({0, b.Y(7.0f)}, Color::Hex(0xB0B6D6), {0, b.Y(6.0f)}, Color::Hex(0xC9C3D4)));
  Rampart(p, b);
  Ridge(p, b, 6.0f, 0.22f, 4.1f, Fill::Linear({0, b.Y(6.3f)}, Color::Hex(0x98BA68), {0, b.Y(5.6f)}, kFieldTop));
  return image;
}

// Flagstones behind the shield, where the battle units stand.
void Pavement(Painter& p, const Band& b) {
  const float left = b.X(-kArtHalfWidth), right = b.X(-3.3f), rowHeight = 0.5f * kGroundPixelsPerUnit;
  // The joints: a plain base that shows in the gaps between the stones. It runs 4 pixels past
  // them, under the edge shadow painted at the end.
  p.FillRect(left, 0, right - left + 4, static_cast<float>(b.height()), Color::Hex(0x857A6A));
  const Color stones[] = {Color::Hex(0xC6BAA4), Color::Hex(0xB6A993), Color::Hex(0xCFC2A8)};
  int row = 0;
  for (float y = 0; y < static_cast<float>(b.height()); y += rowHeight, ++row) {
    float x = left - (row % 2 ? 14.0f : 0.0f);
    for (int i = 0; x < right; ++i) {
      // Stones are 28 pixels wide, give or take 8. The last one is cut to end at right, which also
      // ends the loop. Odd rows start 14 pixels outside the image, so the upright joints are
      // staggered.
      const float width = std::min(28 + 8 * ArtScatter(i, row), right - x);
      // Adding the row shifts the pattern by one, so neither the next stone in the row nor the one
      // with the same index below repeats the tone.
      const Color stone = stones[(i + row) % 3];
      p.FillRoundedRect(x + 1.5f, y + 1.5f, width - 3, rowHeight - 3, 5, stone);
      p.FillRect(x + 4, y + 2.5f, width - 8, 2, Color::Hex(0xFFFFFF, 0.25f));
      x += width;
    }
  }
  // The stones' edge sinks into the grass.
  p.FillRect(right, 0, 6, static_cast<float>(b.height()),
             Fill::Linear({right, 0}, Color::Hex(0x3C3226, 0.35f), {right + 6, 0}, Color::Hex(0x3C3226, 0)));
}

Image Lane() {
  const Band& b = kLane;
  Image image(b.width(), b.height());
  Painter p(image);
  const float w = static_cast<float>(b.width()), h = static_cast<float>(b.height());
  p.FillRect(0, 0, w, h, Fill::Linear({0, 0}, kFieldTop, {0, h}, kFieldBottom));
  // The trodden ground of the lanes, feathered into the grass.
  const Color trodden = Color::Hex(0xDCC68E, 0.42f), none = Color::Hex(0xDCC68E, 0);
  // Three strips that share their borders exactly: fading in from 5.45 to 4.95, full down to 0.95,
  // fading out to 0.45. The colour is translucent, so an overlap would show as a stronger line.
  // Together they contain the walked strip, kWalkBottom 0.6 to kWalkTop 5.4.
  p.FillRect(0, b.Y(5.45f), w, b.Y(4.95f) - b.Y(5.45f), Fill::Linear({0, b.Y(5.45f)}, none, {0, b.Y(4.95f)}, trodden));
  p.FillRect(0, b.Y(4.95f), w, b.Y(0.95f) - b.Y(4.95f), trodden);
  p.FillRect(0, b.Y(0.95f), w, b.Y(0.45f) - b.Y(0.95f), Fill::Linear({0, b.Y(0.95f)}, trodden, {0, b.Y(0.45f)}, none));
  // Worn tracks along the lanes and blades of grass all over.
  for (int i = 0; i < 90; ++i) {
    // ArtScatter + 1 runs from 0 to 2, so the tracks start between x -3.0, the shield's face, and
    // 7.2, and between y 1.0 and 5.0. Each property has its own salt; two that shared one would
    // vary together.
    const Vec2 at = b.P(-3.0f + 5.1f * (ArtScatter(i, 1) + 1), 3.0f + 2.0f * ArtScatter(i, 2));
    const float length = 10 + 8 * ArtScatter(i, 3);
    p.Line(at, {at.x + length, at.y + ArtScatter(i, 4)}, 2, Color::Hex(0x9E8150, 0.18f));
  }
  for (int i = 0; i < 930; ++i) {
    const float worldY = kLaneBottom + (kLaneTop - kLaneBottom) * (ArtScatter(i, 5) + 1) / 2;
    const bool onTrack = worldY > 0.8f && worldY < 5.1f;
    // One blade in four is kept on the walked ground, which thins the grass there. Skipping one
    // does not move the others, as each depends on its index alone.
    if (onTrack && i % 4 != 0) continue;
    const Vec2 at = b.P(kArtHalfWidth * ArtScatter(i, 6), worldY);
    const Color blade = i % 3 == 0 ? Color::Hex(0xD8EC9A, 0.45f) : Color::Hex(0x5D8A3A, 0.4f);
    p.Line(at, {at.x + 1.5f * ArtScatter(i, 7), at.y - 4 - 2 * ArtScatter(i, 8)}, 1.3f, blade);
  }
  // Last, so that the stones cover the grass left of x -3.3.
  Pavement(p, b);
  return image;
}

Image Ledge() {
  const Band& b = kLedge;
  Image image(b.width(), b.height());
  Painter p(image);
  const float w = static_cast<float>(b.width());
  // The stones take rows 2.5 to 45 of the image's 55, which leaves 10 rows for the shadow beneath.
  const float top = b.Y(0.1f), bottom = b.Y(-0.75f);
  p.FillRect(0, top, w, bottom - top, Color::Hex(0x6E604E));
  int i = 0;
  // The course starts 6 pixels outside the image and goes on until it passes the right edge, so
  // the stones at both ends are cut and no bare strip is left. Widths are 30 to 50 pixels.
  for (float x = -6; x < w; ++i) {
    const float width = 40 + 10 * ArtScatter(i, 11);
    p.FillRoundedRect(x + 1.5f, top + 1.5f, width - 3, bottom - top - 3, 6,
                      Fill::Linear({0, top}, Color::Hex(0xDACDB2), {0, bottom}, Color::Hex(0xA69580)));
    p.FillRoundedRect(x + 5, top + 3, width - 10, 4, 2, Color::Hex(0xFFFFFF, 0.3f));
    x += width;
  }
  // Its shadow on the board's ground.
  p.FillRect(0, bottom, w, static_cast<float>(b.height()) - bottom,
             Fill::Linear({0, bottom}, Color::Hex(0x1E2414, 0.45f), {0, static_cast<float>(b.height())}, Color::Hex(0x1E2414, 0)));
  return image;
}

Image BoardGround() {
  const Band& b = kBoard;
  Image image(b.width(), b.height());
  Painter p(image);
  const float w = static_cast<float>(b.width()), h = static_cast<float>(b.height());
  p.FillRect(0, 0, w, h, Fill::Linear({0, 0}, Color::Hex(0x5E7944), {0, h}, Color::Hex(0x33472B)));
  // Mown stripes across the camp ground, and a trodden patch where the board stands.
  const float stripe = 0.9f * kGroundPixelsPerUnit;
  for (float y = stripe / 2; y < h; y += 2 * stripe) p.FillRect(0, y, w, stripe, Color::Hex(0x000000, 0.06f));
  // Sized by the view, which the board fills, not by the art around it.
  const float viewWidth = 2 * kViewHalfWidth * kGroundPixelsPerUnit;
  const float viewDepth = (kBoardTop + kViewHalfHeight) * kGroundPixelsPerUnit;
  // The view is 540 pixels wide and, below the board's top, 455 deep, inside an image of 720 by
  // 655. The patch's middle is 45 percent down that depth, at world y of about -4.6.
  const Vec2 patch = b.P(0, kBoardTop - (kBoardTop + kViewHalfHeight) * 0.45f);
  p.FillEllipse(patch, {viewWidth * 0.44f, viewDepth * 0.42f},
                Fill::Radial(patch, viewWidth * 0.44f, Color::Hex(0x8A7A50, 0.22f), Color::Hex(0x8A7A50, 0)));
  for (int i = 0; i < 1700; ++i) {
    // 1 + ArtScatter runs from 0 to 2, so times half the image's size it spreads the blades over
    // the whole image.
    const Vec2 at{w / 2 * (1 + ArtScatter(i, 21)), h / 2 * (1 + ArtScatter(i, 22))};
    const Color blade = i % 3 ? Color::Hex(0x26361C, 0.3f) : Color::Hex(0x8AAE62, 0.22f);
    p.Line(at, {at.x + 1.5f * ArtScatter(i, 23), at.y - 4 - 2 * ArtScatter(i, 24)}, 1.3f, blade);
  }
  // Darker towards the view's sides and beyond, so the board in the middle reads first.
  const Color edge = Color::Hex(0x1A2412, 0.4f), clear = Color::Hex(0x1A2412, 0);
  // The view's edges fall at columns 90 and 630. Outside them the tint has its full strength;
  // inside it fades out over 70 pixels, each gradient starting at the edge so that there is no
  // step. It is painted last, to dim the grass too.
  const float left = b.X(-kViewHalfWidth), right = b.X(kViewHalfWidth);
  p.FillRect(0, 0, left, h, edge);
  p.FillRect(right, 0, w - right, h, edge);
  p.FillRect(left, 0, 70, h, Fill::Linear({left, 0}, edge, {left + 70, 0}, clear));
  p.FillRect(right - 70, 0, 70, h, Fill::Linear({right, 0}, edge, {right - 70, 0}, clear));
  return image;
}

Image Tuft(bool flowers) {
  Image image(44, 32);
  Painter p(image);
  for (int i = 0; i < 7; ++i) {
    const float x = 8 + 4.5f * static_cast<float>(i);
    // The salt differs between the two kinds, so the flowering tuft is not just the plain one with
    // petals added. x runs from 8 to 35 and the lean is at most 5, which keeps the tips between 3
    // and 40 in an image 44 wide.
    const float lean = 5 * ArtScatter(i, flowers ? 31 : 32);
    const Color blade = i % 2 ? Color::Hex(0x4E7E32) : Color::Hex(0x78A844);
    p.Line({x, 30}, {x + lean, 8 + 6 * std::fabs(ArtScatter(i, 33))}, 3, blade);
  }
  if (flowers) {
    const Color petals[] = {Color::Hex(0xFFF6E0), Color::Hex(0xFFD447), Color::Hex(0xF49AB0)};
    for (int i = 0; i < 3; ++i) {
      const Vec2 at{11 + 11 * static_cast<float>(i), 8 + 3 * ArtScatter(i, 34)};
      p.FillCircle(at, 4.5f, petals[i]);
      p.FillCircle(at, 1.8f, Color::Hex(0xE58A2E));
    }
  }
  return image;
}

Image Stone() {
  Image image(44, 30);
  Painter p(image);
  p.FillEllipse({22, 17}, {18, 11}, Fill::Linear({10, 8}, Color::Hex(0xCFC6B8), {30, 28}, Color::Hex(0x877D72)));
  p.FillEllipse({17, 12}, {7, 3}, Color::Hex(0xFFFFFF, 0.35f));
  // Outline is given no shape, so it comes after everything it should go round.
  p.Outline(2, Color::Hex(0x4A4036));
  return image;
}

Image Banner() {
  Image image(70, 150);
  Painter p(image);
  p.Line({14, 146}, {14, 8}, 5, Color::Hex(0x7A5232));
  p.FillCircle({14, 8}, 5, Color::Hex(0xE8B84A));
  // The cloth starts just right of the pole, whose line reaches to x 16.5. The corner pulled in at
  // (56, 48) notches the free edge.
  const Vec2 cloth[] = {{17, 16}, {62, 20}, {56, 48}, {62, 78}, {17, 74}};
  p.FillPolygon(cloth, Fill::Linear({17, 16}, Color::Hex(0xD9503E), {60, 78}, Color::Hex(0xA8352C)));
  p.FillCircle({36, 46}, 10, Color::Hex(0xF2C64E));
  p.FillCircle({36, 46}, 5, Color::Hex(0xA8352C));
  p.Outline(2, Color::Hex(0x3A2418));
  return image;
}

// Sprites fills this by position and the members all have the same type, so the order here must
// match the order there; a swap would still compile and show the wrong picture.
struct Art {
  SpriteRef sky, hills, lane, ledge, board, tuft, flowers, stone, banner;
};

// The static is built on the first call and then kept, so the images are painted once and later
// backdrops share the sprites.
const Art& Sprites() {
  static const Art art{
      Make("sky", Sky(), kGroundPixelsPerUnit),         Make("hills", Hills(), kGroundPixelsPerUnit),
      Make("lane", Lane(), kGroundPixelsPerUnit),       Make("ledge", Ledge(), kGroundPixelsPerUnit),
      Make("board", BoardGround(), kGroundPixelsPerUnit), Make("tuft", Tuft(false), kDecorPixelsPerUnit),
      Make("flowers", Tuft(true), kDecorPixelsPerUnit), Make("stone", Stone(), kDecorPixelsPerUnit),
      Make("banner", Banner(), kDecorPixelsPerUnit),
  };
  return art;
}

struct Decoration {
  // A pointer to a member of Art rather than a sprite, so that the table can be constant;
  // BuildBattlefield looks the sprite up once Sprites has painted it.
  SpriteRef Art::*sprite;
  Vec3 at;
  float scale;
};

// Along the lane's near and far edges, and the banners by the rampart's side.
constexpr Decoration kDecorations[] = {
    {&Art::tuft, {-2.4f, 0.3f, 0}, 1.0f},   {&Art::stone, {-1.3f, 0.2f, 0}, 0.9f},
    {&Art::flowers, {0.2f, 0.35f, 0}, 1.0f}, {&Art::tuft, {1.6f, 0.25f, 0}, 1.1f},
    {&Art::stone, {3.1f, 0.3f, 0}, 1.1f},   {&Art::flowers, {4.6f, 0.3f, 0}, 0.9f},
    {&Art::tuft, {-1.8f, 5.65f, 0}, 0.8f},  {&Art::stone, {0.9f, 5.7f, 0}, 0.7f},
    {&Art::tuft, {2.5f, 5.6f, 0}, 0.8f},    {&Art::flowers, {4.2f, 5.7f, 0}, 0.8f},
    {&Art::banner, {-5.0f, 6.5f, 0}, 1.0f},
    {&Art::tuft, {-4.9f, -9.2f, 0}, 1.0f},  {&Art::stone, {4.9f, -9.25f, 0}, 1.0f},
    {&Art::flowers, {-5.05f, -3.4f, 0}, 0.9f}, {&Art::stone, {5.05f, -2.2f, 0}, 0.8f},
    {&Art::tuft, {5.05f, -5.9f, 0}, 0.9f},   {&Art::tuft, {-5.05f, -7.1f, 0}, 0.8f},
};

// The position is relative to root, so the whole backdrop moves with it. The order ranks sprites
// within the "Background" layer.
void Place(Engine::Transform& root, const char* name, const SpriteRef& sprite, Vec3 at, int order, float scale = 1) {
  Engine::SceneObject* o = Engine::SceneObject::Create(name, &root);
  o->transform().SetLocalPosition(at);
  o->transform().SetLocalScale({scale, scale, 1});
  auto* renderer = o->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSortingLayerName("Background");
  renderer->sortingOrder = order;
}

}  // namespace

Engine::SceneObject* BuildBattlefield(Engine::Transform* parent) {
  const Art& art = Sprites();
  Engine::SceneObject* root = Engine::SceneObject::Create("Battlefield", parent);
  Engine::Transform& t = root->transform();
  // The last number is the sorting order, back to front. The hills (2) must be over the lane (1)
  // to hide its top edge, and the ledge (4) over both the lane and the board ground (3) to hide
  // where they end. The decorations share 5, above them all.
  Place(t, "Sky", art.sky, kSky.center(), 0);
  Place(t, "Lane", art.lane, kLane.center(), 1);
  Place(t, "Hills", art.hills, kHills.center(), 2);
  Place(t, "Board Ground", art.board, kBoard.center(), 3);
  Place(t, "Ledge", art.ledge, kLedge.center(), 4);
  for (const Decoration& d : kDecorations) Place(t, "Decoration", art.*d.sprite, d.at, 5, d.scale);
  return root;
}

}  // namespace Tavrin::Plumeward
