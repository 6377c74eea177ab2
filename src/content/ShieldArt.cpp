/*
 * Paints the shield's wall and its button icons in code. The wall is drawn back to front on one
 * image: battlements, mortar, stones, plinth, beams and moss, then the wear for the stage, then
 * shading and the outline. Positions and shades come from ArtScatter with fixed indices and salts,
 * so the damage of one stage lines up with that of the next. Finished wall images go to the
 * texture store as sprites, while the icons go through PaintedIcon. Pixel y grows downwards
 * throughout.
 */
#include "content/ShieldArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/ArtScatter.h"
#include "content/PaintedIcon.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward::ShieldArt {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;

constexpr float kWallPixelsPerUnit = 200;
// 0.84 by 5.8 units at 200 pixels each gives an image of 168 by 1160. The cast drops any fraction,
// so choose sizes that come out whole.
constexpr int kWallWidth = static_cast<int>(kWallSize.x * kWallPixelsPerUnit);
constexpr int kWallHeight = static_cast<int>(kWallSize.y * kWallPixelsPerUnit);

constexpr Color kMortar = Color::Hex(0x3E4350);
constexpr Color kHollow = Color::Hex(0x1E2027);
constexpr Color kCrack = Color::Hex(0x22242B);
constexpr Color kRim = Color::Hex(0x262A33);

// Moves a scatter of -1..1 to 0..1. The salt keeps different uses of the same index apart, so a
// new use should take a salt of its own.
float Scatter(int i, int salt) { return (ArtScatter(i, salt) + 1) / 2; }

// Blends all four channels, alpha included; t of 0 gives a and 1 gives b. It doesn't clamp, so t
// must stay within that range.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// A rectangle in image pixels, x and y being its top left corner.
struct Block {
  float x, y, w, h;
};

// A dressed stone: lighter on top, a lit upper edge and a shaded lower one.
void Stone(Painter& p, const Block& b, float tone) {
  // Tone runs from 0 for the darkest stone to 1 for the lightest and shifts both ends of the
  // gradient together.
  const Color light = Mix(Color::Hex(0xA9B3C3), Color::Hex(0xC2CAD6), tone);
  const Color dark = Mix(Color::Hex(0x7C8799), Color::Hex(0x8F99AA), tone);
  p.FillRoundedRect(b.x, b.y, b.w, b.h, 6, Fill::Linear({0, b.y}, light, {0, b.y + b.h}, dark));
  p.FillRoundedRect(b.x + 4, b.y + 2, b.w - 8, 3, 1.5f, WithAlpha(Color::White(), 0.35f));
  p.FillRoundedRect(b.x + 3, b.y + b.h - 5, b.w - 6, 3, 1.5f, WithAlpha(Color::Black(), 0.18f));
}

// The stones of the wall, course by course, each course split at an offset
// from the one above as masonry is laid.
std::vector<Block> WallBlocks() {
  std::vector<Block> blocks;
  const float left = 6, right = static_cast<float>(kWallWidth) - 6, top = 70;
  const float bottom = static_cast<float>(kWallHeight) - 44, gap = 2.5f;
  const int courses = 20;
  // The courses fill 70 to 1116, so each is 1046 / 20 = 52.3 pixels high.
  const float course = (bottom - top) / static_cast<float>(courses);
  for (int c = 0; c < courses; ++c) {
    const float y = top + course * static_cast<float>(c);
    // The usable width is 156, so even courses split near x 68 and odd ones near 103, each shifted
    // by up to 5. The joints of neighbouring courses therefore stay at least 24 pixels apart.
    const float split = left + (right - left) * (c % 2 == 0 ? 0.4f : 0.62f) + 10 * (Scatter(c, 1) - 0.5f);
    // Two stones a course, left then right, make 40 in all. PaintWall picks its damaged stones by
    // position in this list, so changing the order or count moves the damage.
    blocks.push_back({left + gap, y + gap, split - left - 2 * gap, course - 2 * gap});
    blocks.push_back({split + gap, y + gap, right - split - 2 * gap, course - 2 * gap});
  }
  return blocks;
}

// A merlon with a straight top, or a broken one with a jagged top.
void Merlon(Painter& p, float x0, float x1, bool broken) {
  if (!broken) {
    Stone(p, {x0, 4, x1 - x0, 70}, 0.6f);
    return;
  }
  // Both kinds of merlon end at y 74, below the top of the body at 66, so no gap opens between
  // them.
  const Vec2 shape[] = {{x0, 74}, {x0, 30}, {x0 + 14, 22}, {x0 + 24, 40}, {x0 + 40, 34}, {x1, 58}, {x1, 74}};
  p.FillPolygon(shape, Fill::Linear({0, 20}, Color::Hex(0xA4AEBE), {0, 74}, Color::Hex(0x7E889A)));
}

// A timber band bolted across the stones, with an iron plate at each end.
void Beam(Painter& p, float y) {
  const float w = static_cast<float>(kWallWidth), h = 34;
  p.FillRoundedRect(2, y, w - 4, h, 5, Fill::Linear({0, y}, Color::Hex(0xA06A35), {0, y + h}, Color::Hex(0x6E4422)));
  for (int i = 0; i < 3; ++i) {
    const float gy = y + 8 + 8 * static_cast<float>(i);
    p.Line({10, gy}, {w - 10, gy + (Scatter(i, 80) - 0.5f) * 4}, 1.4f, Color::Hex(0x5A3618, 0.6f));
  }
  // Plates 26 wide start at 4 and at w - 30, which leaves the same 4 pixel margin at either end.
  for (float x : {4.0f, w - 30}) {
    p.FillRoundedRect(x, y - 3, 26, h + 6, 4,
                      Fill::Linear({0, y}, Color::Hex(0x9AA0AA), {0, y + h}, Color::Hex(0x5C626C)));
    p.FillCircle({x + 13, y + 8}, 3.5f, Color::Hex(0xD8DCE2));
    p.FillCircle({x + 13, y + h - 8}, 3.5f, Color::Hex(0xD8DCE2));
  }
}

// A zigzag crack running mostly down through the wall, with a lit lip beside it.
void Crack(Painter& p, Vec2 start, int seed, float size) {
  Vec2 at = start;
  // The cast drops the fraction: a scatter of 0.5 gives 3 + 1 = 4 segments.
  const int segments = 3 + static_cast<int>(Scatter(seed, 7) * 3);
  for (int s = 0; s < segments; ++s) {
    const Vec2 next{
        std::clamp(at.x + (Scatter(seed, 10 + s) - 0.5f) * 34 * size, 10.0f, static_cast<float>(kWallWidth) - 10),
        at.y + (10 + Scatter(seed, 20 + s) * 16) * size};
    // The pale lip goes down before the dark stroke, which then covers the part where they
    // overlap.
    p.Line({at.x + 1.5f, at.y + 1}, {next.x + 1.5f, next.y + 1}, 1.4f, WithAlpha(Color::Hex(0xDDE3EC), 0.55f));
    p.Line(at, next, 2.6f * size, kCrack);
    // A short branch now and then.
    if (Scatter(seed, 30 + s) > 0.6f) {
      const Vec2 branch{next.x + (Scatter(seed, 40 + s) - 0.5f) * 26 * size, next.y + 8 * size};
      p.Line(next, branch, 1.6f * size, kCrack);
    }
    at = next;
  }
}

// A corner knocked off a stone, showing the dark inside.
void Chip(Painter& p, const Block& b, int seed) {
  const bool rightSide = Scatter(seed, 50) > 0.4f, topSide = Scatter(seed, 51) > 0.5f;
  const float cx = rightSide ? b.x + b.w : b.x, cy = topSide ? b.y : b.y + b.h;
  // The signs point from the chosen corner into the stone: at the top right dx is negative and dy
  // positive.
  const float dx = (rightSide ? -1.0f : 1.0f) * (14 + Scatter(seed, 52) * 14);
  const float dy = (topSide ? 1.0f : -1.0f) * (10 + Scatter(seed, 53) * 10);
  // The third point lies past the straight line between its neighbours, since 0.55 + 0.6 is more
  // than 1, so the bite bulges into the stone.
  const Vec2 bite[] = {{cx, cy}, {cx + dx, cy}, {cx + dx * 0.55f, cy + dy * 0.6f}, {cx, cy + dy}};
  p.FillPolygon(bite, kHollow);
  p.Line({cx + dx, cy}, {cx + dx * 0.55f, cy + dy * 0.6f}, 1.2f, WithAlpha(Color::Hex(0xDDE3EC), 0.5f));
}

// A stone gone: a dark hole with the stones behind in deep shadow.
void Hole(Painter& p, const Block& b) {
  // One pixel larger than the stone on each side, so none of its edge shows round the hole.
  p.FillRoundedRect(b.x - 1, b.y - 1, b.w + 2, b.h + 2, 4, kHollow);
  p.FillRoundedRect(b.x + 5, b.y + b.h * 0.45f, b.w - 10, b.h * 0.45f, 4, Color::Hex(0x2E313A));
}

// The stage must be 0 to 3: it indexes the wear tables below without a check. Raising
// kWearStageCount means adding an entry to each table.
Image PaintWall(int stage) {
  Image image(kWallWidth, kWallHeight);
  Painter p(image);
  const float w = static_cast<float>(kWallWidth), h = static_cast<float>(kWallHeight);
  // Merlons, then the body's mortar and stones, then the plinth.
  Merlon(p, 6, 70, false);
  Merlon(p, 98, w - 6, stage >= 3);
  p.FillRect(6, 66, w - 12, h - 66 - 40, kMortar);
  const std::vector<Block> blocks = WallBlocks();
  for (size_t i = 0; i < blocks.size(); ++i) Stone(p, blocks[i], Scatter(static_cast<int>(i), 2));
  // The plinth begins at 1114, a little above the end of the mortar at 1120, so the two overlap.
  const float plinth = h - 46;
  p.FillRect(0, plinth, w, 46, kMortar);
  Stone(p, {2, plinth + 3, w * 0.55f - 4, 41}, 0.1f);
  Stone(p, {w * 0.55f + 2, plinth + 3, w * 0.45f - 4, 41}, 0.25f);
  // Between the lanes, where no blow lands.
  Beam(p, 430);
  Beam(p, 730);
  // Moss where the wall meets the ground.
  for (int i = 0; i < 5; ++i)
    p.FillEllipse({12 + Scatter(i, 3) * (w - 24), plinth + 4 + Scatter(i, 4) * 8}, {12 + Scatter(i, 5) * 10, 5},
                  Color::Hex(0x5E8F3E, 0.85f));

  // Wear, each stage keeping what the one before showed.
  const int holes[] = {0, 0, 0, 3}, chips[] = {0, 0, 5, 9}, cracks[] = {0, 4, 9, 15};
  // The loops start at 0 in each stage, so a higher count adds damage and keeps the earlier
  // places. Holes take stones 7, 18 and 29.
  for (int i = 0; i < holes[stage]; ++i) Hole(p, blocks[static_cast<size_t>(7 + i * 11) % blocks.size()]);
  // At the last stage the chips fall on stones 3, 10, 17, 24, 31, 38, 5, 12 and 19, the later ones
  // wrapping past 40. None of these is a hole.
  for (int i = 0; i < chips[stage]; ++i) Chip(p, blocks[static_cast<size_t>(3 + i * 7) % blocks.size()], i);
  // The index also seeds the crack, so it keeps its start and shape between stages; at the last
  // one it is 1.3 times as large.
  for (int i = 0; i < cracks[stage]; ++i)
    Crack(p, {14 + Scatter(i, 60) * (w - 28), 80 + Scatter(i, 61) * (h - 200)}, i, stage >= 3 ? 1.3f : 1.0f);
  if (stage >= 3)
    for (int i = 0; i < 6; ++i)
      p.FillCircle({8 + Scatter(i, 70) * (w - 16), h - 8 - Scatter(i, 71) * 10}, 5 + Scatter(i, 72) * 6,
                   Color::Hex(0x8A93A3));

  // Lit from the lanes' side: shade towards the player's side, a bright rim facing the enemies.
  p.FillRect(0, 0, w, h, Fill::Linear({0, 0}, WithAlpha(Color::Black(), 0.28f), {w * 0.7f, 0}, Color::Clear()));
  p.FillRect(w - 12, 70, 5, h - 120, WithAlpha(Color::White(), 0.16f));
  // Drawn last, so the edge goes round the finished shape, broken merlon included.
  p.Outline(3, kRim);
  return image;
}

SpriteRef Make(std::string name, Image image, float pixelsPerUnit = 100) {
  return Engine::TextureStore::Main().CreateSprite("shield/" + name, std::move(image), pixelsPerUnit);
}

SpriteRef Icon(const char* kind, float size, const std::function<void(Painter&, float)>& paint) {
  return PaintedIcon(std::string("shield/") + kind, size, paint);
}

}  // namespace

const std::vector<SpriteRef>& WallStages() {
  // The static is filled on the first call, which paints all the stages at once; a sprite's
  // position in the list is its stage.
  static const std::vector<SpriteRef> stages = [] {
    std::vector<SpriteRef> made;
    for (int stage = 0; stage < kWearStageCount; ++stage)
      made.push_back(Make("wall" + std::to_string(stage), PaintWall(stage), kWallPixelsPerUnit));
    return made;
  }();
  return stages;
}

SpriteRef WrenchIcon(float size) {
  return Icon("wrench", size, [](Painter& p, float s) {
    // Along the diagonal from the handle's end (bottom left) to the jaws (top right).
    const Vec2 end{s * 0.22f, s * 0.78f}, head{s * 0.66f, s * 0.34f};
    // u points along the handle towards the jaws and v across it; both have length 1, so offsets
    // along them are plain distances.
    const Vec2 u{0.7071f, -0.7071f}, v{0.7071f, 0.7071f};
    p.Line(end, head, s * 0.17f, Color::White());
    const float radius = s * 0.21f, jaw = s * 0.1f, depth = s * 0.16f;
    const float reach = std::sqrt(radius * radius - jaw * jaw);
    std::vector<Vec2> shape;
    // The half angle of the jaws' opening, where the slot's sides meet the head's circle. With
    // radius 0.21, jaw 0.1 and reach about 0.185 it is some 28 degrees, so the arc covers the
    // remaining 303.
    const float open = std::atan2(jaw, reach);
    for (int i = 0; i <= 24; ++i) {
      const float a = open + (2 * 3.14159265f - 2 * open) * static_cast<float>(i) / 24;
      const float c = std::cos(a), sn = std::sin(a);
      shape.push_back({head.x + (u.x * c + v.x * sn) * radius, head.y + (u.y * c + v.y * sn) * radius});
    }
    // The arc ends on the -v side, so the slot's inner corner there comes first; the other order
    // would make the outline cross itself.
    shape.push_back({head.x - v.x * jaw + u.x * (radius - depth), head.y - v.y * jaw + u.y * (radius - depth)});
    shape.push_back({head.x + v.x * jaw + u.x * (radius - depth), head.y + v.y * jaw + u.y * (radius - depth)});
    p.FillPolygon(shape, Color::White());
    p.FillCircle(end, s * 0.05f, Color::Hex(0x9AA4B5));
    // The outline scales with the icon but stays at least 2 pixels, a floor that applies below a
    // size of about 44.
    p.Outline(std::max(2.0f, s * 0.045f), Color::Hex(0x24452A));
  });
}

SpriteRef UpgradeArrowIcon(float size) {
  return Icon("arrow", size, [](Painter& p, float s) {
    // The head spans 0.14 to 0.86 of the width and the shaft 0.36 to 0.64, both centred on 0.5.
    const Vec2 arrow[] = {{s * 0.5f, s * 0.1f},   {s * 0.86f, s * 0.5f}, {s * 0.64f, s * 0.5f}, {s * 0.64f, s * 0.88f},
                          {s * 0.36f, s * 0.88f}, {s * 0.36f, s * 0.5f}, {s * 0.14f, s * 0.5f}};
    p.FillPolygon(arrow, Fill::Linear({0, s * 0.1f}, Color::Hex(0xFFF1A8), {0, s * 0.88f}, Color::Hex(0xFFB92E)));
    p.Outline(std::max(2.0f, s * 0.045f), Color::Hex(0x1E3F73));
  });
}

SpriteRef CoinIcon(float size) {
  return Icon("coin", size, [](Painter& p, float s) {
    const float r = s * 0.46f;
    // The darker disc sits lower than the face drawn over it, so it shows as a thick rim along the
    // bottom: about 0.07 of the size, or 3 pixels on a 40 pixel coin.
    p.FillCircle({s * 0.5f, s * 0.52f}, r, Color::Hex(0xC7861A));
    p.FillCircle({s * 0.5f, s * 0.48f}, r * 0.93f,
                 Fill::Radial({s * 0.38f, s * 0.34f}, r * 1.3f, Color::Hex(0xFFF0A0), Color::Hex(0xFFC22E)));
    p.StrokeCircle({s * 0.5f, s * 0.48f}, r * 0.65f, std::max(1.5f, s * 0.06f), Color::Hex(0xE8A317));
    p.FillRect(s * 0.455f, s * 0.32f, s * 0.09f, s * 0.32f, Color::Hex(0xE8A317));
  });
}

}  // namespace Tavrin::Plumeward::ShieldArt
