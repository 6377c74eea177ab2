/*
 * Draws the badges for skills, boosters and the shield. A recipe paints back to front: first a
 * ground (medal, hexagon or tile; the crest has its shield instead), then the symbol, then any
 * small sign, and last Frame, which inks the outline of what is there by then. Shapes are given in
 * fractions of the side. The pen's own methods scale them, while calls straight to the painter `p`
 * need pixels, so those go through At, Scaled or a factor of `pen.s`. The table at the end ties
 * each icon name to its function.
 */
#include <array>
#include <cmath>
#include <vector>

#include "content/icons/IconRecipe.h"

namespace Tavrin::Plumeward::Icons {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Vec2;

constexpr float kPi = 3.14159265f;

constexpr Tones kMedal{Color::Hex(0x7CC8FF), Color::Hex(0x3C94F0), Color::Hex(0x2357A8)};
constexpr Tones kHex{Color::Hex(0xC9A2FF), Color::Hex(0x9362E8), Color::Hex(0x5C3AA6)};
constexpr Tones kTile{Color::Hex(0x5E7DA8), Color::Hex(0x34496E), Color::Hex(0x1E2A44)};
constexpr Tones kRed{Color::Hex(0xFF8F86), Color::Hex(0xF0524A), Color::Hex(0xA8302E)};
constexpr Tones kSteel{Color::Hex(0xE6ECF2), Color::Hex(0xA9B4BF), Color::Hex(0x5C6670)};

// Needed only for polygons handed straight to the painter. InkedPolygon scales its points itself,
// so giving it this result would scale them twice.
std::vector<Vec2> Scaled(const IconPen& pen, std::span<const Vec2> points) {
  std::vector<Vec2> out;
  for (const Vec2 point : points) out.push_back(pen.At(point.x, point.y));
  return out;
}

// Passive skills sit on a round medal with a gold ring.
void Medal(const IconPen& pen) {
  // The ring is what the smaller blue disc leaves uncovered: 0.45 - 0.375 = 0.075 of the side, or
  // 9.6 pixels on a 128 pixel icon. Swapping the two circles would hide the blue one.
  pen.p.FillCircle(pen.At(0.5f, 0.5f), 0.45f * pen.s, pen.Down(0.03f, kGoldTones.light, 0.97f, kGoldTones.edge));
  pen.p.FillCircle(pen.At(0.5f, 0.5f), 0.375f * pen.s, pen.Down(0.11f, kMedal.light, 0.89f, kMedal.edge));
  pen.Gloss(0.24f, 0.14f, 0.52f, 0.14f);
}

// Boosters on a hexagon.
void Hexagon(const IconPen& pen) {
  const auto corners = [&](float r) {
    std::vector<Vec2> hex;
    for (int i = 0; i < 6; ++i) {
      // Corners start at 30 degrees and step by 60, so i = 1 gives 90 degrees and a corner
      // straight below the centre, at y = 0.96 for r = 0.46. The hexagon therefore stands on a
      // point and has upright sides.
      const float a = kPi / 6 + static_cast<float>(i) * kPi / 3;
      hex.push_back(pen.At(0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r));
    }
    return hex;
  };
  // The border is the dark hexagon showing round the smaller one, so the dark one has to come
  // first.
  pen.p.FillPolygon(corners(0.46f), kHex.edge);
  pen.p.FillPolygon(corners(0.385f), pen.Down(0.1f, kHex.light, 0.9f, kHex.base));
  pen.Gloss(0.26f, 0.16f, 0.48f, 0.12f);
}

// Collected skills on a rounded tile, the look of their HUD buttons.
void Tile(const IconPen& pen, const Tones& tones) {
  const float s = pen.s;
  // The face sits slightly high in its border: 0.05 of the side shows above it, 0.06 at the left
  // and right and 0.07 below, which gives the tile a thicker lower edge.
  pen.p.FillRoundedRect(0.04f * s, 0.04f * s, 0.92f * s, 0.92f * s, 0.2f * s, tones.edge);
  pen.p.FillRoundedRect(0.1f * s, 0.09f * s, 0.8f * s, 0.8f * s, 0.16f * s, pen.Down(0.09f, tones.light, 0.89f, tones.base));
  pen.Gloss(0.16f, 0.12f, 0.68f, 0.14f);
}

// `c` is the middle and `h` the height, both in fractions, and the width follows as 0.36 of the
// height. With c.y = 0.46 and h = 0.5 the bullet is 0.18 wide and runs from 0.21 down to 0.71.
void Bullet(const IconPen& pen, Vec2 c, float h) {
  const float w = h * 0.36f, top = c.y - h / 2, bottom = c.y + h / 2;
  std::vector<Vec2> shape;
  for (int i = 0; i <= 10; ++i) {
    // The angle runs from 180 to 360 degrees, where the sine is negative; y grows downwards, so
    // the nose curves from the left shoulder over the top to the right one. At i = 5 the point
    // lies exactly at `top`.
    const float a = kPi + kPi * static_cast<float>(i) / 10;
    shape.push_back({c.x + std::cos(a) * w / 2, top + w * 0.9f + std::sin(a) * w * 0.9f});
  }
  // The points go on from the right shoulder to the foot, and the polygon closes by itself up the
  // left side.
  shape.push_back({c.x + w / 2, bottom});
  shape.push_back({c.x - w / 2, bottom});
  pen.InkedPolygon(shape, pen.Down(top, Color::Hex(0xFFE8A0), bottom, Color::Hex(0xC7861A)));
  pen.InkedLine({c.x - w / 2, bottom - h * 0.2f}, {c.x + w / 2, bottom - h * 0.2f}, h * 0.06f, Color::Hex(0xB06A1A));
}

// Offsets are multiples of `h` around `c`, so the bolt keeps its shape at any height: `h` tall and
// 0.6 of `h` wide.
void Bolt(const IconPen& pen, Vec2 c, float h) {
  const Vec2 shape[] = {{c.x + 0.1f * h, c.y - 0.5f * h}, {c.x - 0.3f * h, c.y + 0.08f * h}, {c.x - 0.02f * h, c.y + 0.08f * h},
                        {c.x - 0.14f * h, c.y + 0.5f * h}, {c.x + 0.3f * h, c.y - 0.1f * h}, {c.x + 0.02f * h, c.y - 0.1f * h}};
  pen.InkedPolygon(shape, pen.Down(c.y - h / 2, Color::Hex(0xFFF6B0), c.y + h / 2, Color::Hex(0xFFB81F)));
}

// Star already returns pixels, so the ink is laid here by hand instead of through InkedPolygon,
// which would scale the points again. Lines of twice the rim are centred on the edge and the fill
// hides their inner half, leaving one rim outside: 4.48 pixels at side 128, and never under 2.
void Burst(const IconPen& pen, Vec2 c, float r, const Tones& tones) {
  const std::vector<Vec2> star = pen.Star(c, r, r * 0.55f, 9);
  const float rim = std::max(2.0f, 0.035f * pen.s);
  for (size_t i = 0; i < star.size(); ++i) pen.p.Line(star[i], star[(i + 1) % star.size()], 2 * rim, kInk);
  pen.p.FillPolygon(star, Fill::Radial(pen.At(c.x, c.y), r * pen.s, tones.light, tones.base));
}

// A heater shield, flat top and pointed foot.
void ShieldShape(const IconPen& pen, Vec2 c, float h, const Tones& face, const Tones& rim) {
  // Every offset from `c` is multiplied by `k`, so the outlines for 1 and 0.8 share one centre and
  // the gap between them becomes the rim. For h = 0.56 at c.y = 0.5 the full outline runs from
  // about 0.24 down to 0.78.
  const auto outline = [&](float k) {
    std::vector<Vec2> shape;
    const float w = h * 0.82f * k, top = c.y - h * 0.46f * k;
    shape.push_back({c.x - w / 2, top});
    shape.push_back({c.x + w / 2, top});
    for (int i = 0; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8;
      // The side narrows with the square of `t`, slowly at first and then quickly: halfway it
      // still has 0.75 of its half width, and at t = 1 both sides meet in the foot.
      shape.push_back({c.x + w / 2 * (1 - t * t), top + h * k * (0.42f + 0.54f * t)});
    }
    // Climbs back up the left side, starting at 7 because the foot, t = 1, is already in the list.
    for (int i = 7; i >= 0; --i) {
      const float t = static_cast<float>(i) / 8;
      shape.push_back({c.x - w / 2 * (1 - t * t), top + h * k * (0.42f + 0.54f * t)});
    }
    return shape;
  };
  // Both outlines are in fractions. InkedPolygon scales the outer one, while the inner one goes to
  // the painter directly and must pass through Scaled first.
  pen.InkedPolygon(outline(1), pen.Down(c.y - h / 2, rim.light, c.y + h / 2, rim.edge));
  pen.p.FillPolygon(Scaled(pen, outline(0.8f)), pen.Down(c.y - h / 2, face.light, c.y + h / 2, face.base));
}

void Frame(const IconPen& pen) { pen.Rim(0.03f); }

// ---- Passive skills -------------------------------------------------------

void SkillCrit(const IconPen& pen) {
  Medal(pen);
  // The burst with its ink reaches 0.3 + 0.035 = 0.335 from the centre, inside the blue face's
  // 0.375, so the gold ring stays clear.
  Burst(pen, {0.5f, 0.5f}, 0.3f, kRed);
  pen.Bang({0.5f, 0.5f}, 0.34f);
  Frame(pen);
}

// The arrow stands left of the middle to make room for the percent sign, whose left dot reaches
// only to about 0.59, clear of the shaft that ends at 0.52.
void SkillUpgrade(const IconPen& pen) {
  Medal(pen);
  const Vec2 arrow[] = {{0.42f, 0.2f}, {0.66f, 0.46f}, {0.52f, 0.46f}, {0.52f, 0.74f}, {0.32f, 0.74f}, {0.32f, 0.46f}, {0.18f, 0.46f}};
  pen.InkedPolygon(arrow, pen.Down(0.2f, kGoldTones.light, 0.74f, kGoldTones.base));
  pen.Percent({0.72f, 0.68f}, 0.26f);
  Frame(pen);
}

void SkillBuy(const IconPen& pen) {
  Medal(pen);
  // A price tag hanging aslant.
  const Vec2 tag[] = {{0.24f, 0.22f}, {0.56f, 0.17f}, {0.83f, 0.5f}, {0.5f, 0.83f}, {0.17f, 0.56f}};
  pen.InkedPolygon(tag, pen.Down(0.22f, Color::Hex(0xFFF4DC), 0.76f, Color::Hex(0xE2C79A)));
  pen.p.FillCircle(pen.At(0.32f, 0.3f), 0.045f * pen.s, kInk);
  pen.Percent({0.53f, 0.53f}, 0.32f);
  Frame(pen);
}

void SkillCoin(const IconPen& pen) {
  Medal(pen);
  pen.Coin({0.46f, 0.48f}, 0.24f);
  // Drawn after the coin because the two overlap: the coin reaches x = 0.7 and the plus begins
  // left of that.
  pen.Plus({0.72f, 0.7f}, 0.22f);
  Frame(pen);
}

void SkillDamage(const IconPen& pen) {
  Medal(pen);
  // The burst goes under the bullet and is centred on its tip: the bullet's top is 0.56 - 0.44 / 2
  // = 0.34, the burst's own y.
  Burst(pen, {0.5f, 0.34f}, 0.16f, {Color::Hex(0xFFF0A0), Color::Hex(0xFF8436), Color::Hex(0xC2521F)});
  Bullet(pen, {0.5f, 0.56f}, 0.44f);
  Frame(pen);
}

// ---- Boosters -------------------------------------------------------------

void BoosterDamage(const IconPen& pen) {
  // This booster and the next two share a layout: the symbol is shifted up and to the left, and
  // the "x2" is painted over its lower right at the same spot, so a change to one should be
  // matched in the others.
  Hexagon(pen);
  Bullet(pen, {0.44f, 0.46f}, 0.5f);
  pen.TimesTwo({0.68f, 0.7f}, 0.24f);
  Frame(pen);
}

void BoosterFireRate(const IconPen& pen) {
  Hexagon(pen);
  Bolt(pen, {0.46f, 0.46f}, 0.54f);
  pen.TimesTwo({0.68f, 0.7f}, 0.24f);
  Frame(pen);
}

void BoosterCoin(const IconPen& pen) {
  Hexagon(pen);
  pen.Coin({0.44f, 0.44f}, 0.22f);
  pen.TimesTwo({0.68f, 0.7f}, 0.24f);
  Frame(pen);
}

// The only booster without an "x2", so its shield sits in the middle. It borrows the medal's blues
// for the face and the gold tones for the rim.
void BoosterShield(const IconPen& pen) {
  Hexagon(pen);
  ShieldShape(pen, {0.5f, 0.5f}, 0.56f, kMedal, {kGoldTones.light, kGoldTones.base, kGoldTones.edge});
  const std::vector<Vec2> star = pen.Star({0.5f, 0.47f}, 0.13f, 0.06f);
  pen.p.FillPolygon(star, Color::White());
  Frame(pen);
}

// ---- Collected skills -----------------------------------------------------

void SkillFreeze(const IconPen& pen) {
  Tile(pen, {Color::Hex(0xBFEFFF), Color::Hex(0x5BC0EB), Color::Hex(0x1F6E9A)});
  // Three strokes through the centre, 60 degrees apart, make the six arms. The first runs straight
  // down from (0.5, 0.2) to (0.5, 0.8).
  for (int i = 0; i < 3; ++i) {
    const float a = kPi / 2 + static_cast<float>(i) * kPi / 3;
    const Vec2 d{std::cos(a) * 0.3f, std::sin(a) * 0.3f};
    pen.InkedLine(Vec2{0.5f, 0.5f} - d, Vec2{0.5f, 0.5f} + d, 0.07f, Color::White());
  }
  for (int i = 0; i < 6; ++i) {
    const float a = kPi / 2 + static_cast<float>(i) * kPi / 3;
    const Vec2 tip{0.5f + std::cos(a) * 0.2f, 0.5f + std::sin(a) * 0.2f};
    // Two twigs leave each arm 0.2 from the centre, turned 0.6 radians (about 34 degrees) to
    // either side of its direction and 0.1 long.
    for (float side : {-0.6f, 0.6f}) {
      const Vec2 twig{tip.x + std::cos(a + side) * 0.1f, tip.y + std::sin(a + side) * 0.1f};
      pen.p.Line(pen.At(tip.x, tip.y), pen.At(twig.x, twig.y), 0.05f * pen.s, Color::White());
    }
    // Each inked stroke laid its dark rim across the white of the ones before it. Painting all six
    // half arms again in plain white clears the crossing.
    pen.p.Line(pen.At(0.5f, 0.5f), pen.At(0.5f + std::cos(a) * 0.3f, 0.5f + std::sin(a) * 0.3f), 0.07f * pen.s, Color::White());
  }
  Frame(pen);
}

void SkillSlow(const IconPen& pen) {
  Tile(pen, {Color::Hex(0xB8F0C8), Color::Hex(0x3FAE6A), Color::Hex(0x1E6A3A)});
  // An hourglass, its sand half run.
  const Vec2 glass[] = {{0.3f, 0.24f}, {0.7f, 0.24f}, {0.54f, 0.5f}, {0.7f, 0.76f}, {0.3f, 0.76f}, {0.46f, 0.5f}};
  pen.InkedPolygon(glass, Color::Hex(0xEAF6FF));
  // The sand goes straight to the painter, so its points are pixels already. Its top corners keep
  // just inside the glass: 0.12 from the middle at y = 0.36, where the glass is about 0.126 wide
  // on each side.
  const Vec2 sandTop[] = {pen.At(0.38f, 0.36f), pen.At(0.62f, 0.36f), pen.At(0.5f, 0.48f)};
  const Vec2 sandBottom[] = {pen.At(0.5f, 0.58f), pen.At(0.64f, 0.74f), pen.At(0.36f, 0.74f)};
  pen.p.FillPolygon(sandTop, kGoldTones.base);
  pen.p.FillPolygon(sandBottom, kGoldTones.base);
  // The wooden caps come last, so that they cover the flat ends of the glass at 0.24 and 0.76.
  for (float y : {0.22f, 0.78f}) pen.InkedLine({0.24f, y}, {0.76f, y}, 0.08f, Color::Hex(0xB0703A));
  Frame(pen);
}

void SkillFireball(const IconPen& pen) {
  Tile(pen, {Color::Hex(0xFFD08A), Color::Hex(0xE86A2A), Color::Hex(0x8A2E14)});
  // A ball of fire falling from the upper right, its flame streaming behind.
  const Vec2 flame[] = {{0.44f, 0.38f}, {0.84f, 0.14f}, {0.62f, 0.4f}, {0.9f, 0.34f}, {0.64f, 0.54f}, {0.6f, 0.66f}};
  pen.InkedPolygon(flame, pen.Down(0.14f, Color::Hex(0xFFF0A0), 0.66f, Color::Hex(0xFF8436)));
  // This ink disc hides the root of the flame, whose three nearest points lie within its 0.23
  // radius. The ball on top is 0.2, which leaves a dark ring of 0.03.
  pen.p.FillCircle(pen.At(0.42f, 0.58f), 0.23f * pen.s, kInk);
  pen.p.FillCircle(pen.At(0.42f, 0.58f), 0.2f * pen.s,
                   Fill::Radial(pen.At(0.38f, 0.54f), 0.22f * pen.s, Color::Hex(0xFFF6C8), Color::Hex(0xF0524A)));
  Frame(pen);
}

void SkillMissile(const IconPen& pen) {
  Tile(pen, {Color::Hex(0xD6DCE4), Color::Hex(0x7A8796), Color::Hex(0x3A4452)});
  // A rocket climbing to the upper right, fins and flame.
  const Vec2 u{0.7071f, -0.7071f}, v{0.7071f, 0.7071f};
  const Vec2 c{0.5f, 0.5f};
  const auto at = [&](float along, float across) { return c + u * along + v * across; };
  const Vec2 fins[] = {at(-0.18f, -0.16f), at(-0.04f, -0.07f), at(-0.04f, 0.07f), at(-0.18f, 0.16f), at(-0.26f, 0)};
  pen.InkedPolygon(fins, Color::Hex(0xF0524A));
  const Vec2 flame[] = {at(-0.22f, -0.06f), at(-0.42f, 0), at(-0.22f, 0.06f)};
  pen.InkedPolygon(flame, Color::Hex(0xFFC22E));
  // The body is painted after the fins and the flame to cover where they join it. Its shading runs
  // down the icon, not along the rocket, so the light still comes from above.
  const Vec2 body[] = {at(-0.22f, -0.08f), at(0.16f, -0.08f), at(0.34f, 0), at(0.16f, 0.08f), at(-0.22f, 0.08f)};
  pen.InkedPolygon(body, pen.Down(0.2f, Color::White(), 0.8f, Color::Hex(0xA9B4BF)));
  pen.p.FillCircle(pen.At(at(0.06f, 0).x, at(0.06f, 0).y), 0.04f * pen.s, Color::Hex(0x3C94F0));
  Frame(pen);
}

// ---- The shield -----------------------------------------------------------

void ShieldCrest(const IconPen& pen) {
  // The shield is its own ground here, reaching from about 0.11 down to 0.92 of the side, so no
  // badge is painted beneath it.
  ShieldShape(pen, {0.5f, 0.5f}, 0.84f, kSteel, {Color::Hex(0xC2CAD6), Color::Hex(0x7C8799), Color::Hex(0x3E4350)});
  // A tower of stone on it: the rampart it stands for.
  const Vec2 tower[] = {{0.36f, 0.3f}, {0.42f, 0.3f}, {0.42f, 0.36f}, {0.47f, 0.36f}, {0.47f, 0.3f}, {0.53f, 0.3f}, {0.53f, 0.36f},
                        {0.58f, 0.36f}, {0.58f, 0.3f}, {0.64f, 0.3f}, {0.64f, 0.68f}, {0.36f, 0.68f}};
  // A thinner rim than the pen's default 0.035, so the ink does not close the battlements, whose
  // gaps are only 0.05 wide.
  pen.InkedPolygon(tower, pen.Down(0.3f, Color::Hex(0xFFF4DC), 0.68f, Color::Hex(0xC9B28A)), 0.025f);
  pen.p.FillRoundedRect(0.46f * pen.s, 0.52f * pen.s, 0.08f * pen.s, 0.16f * pen.s, 0.04f * pen.s, kInk);
  Frame(pen);
}

// The array takes its length from the list, so a new icon needs only its function and a line here.
constexpr std::array kBadgeIcons{
    IconRecipe{"skill_icon_crit", SkillCrit},       IconRecipe{"skill_icon_upgrade", SkillUpgrade},
    IconRecipe{"skill_icon_buy", SkillBuy},         IconRecipe{"skill_icon_coin", SkillCoin},
    IconRecipe{"skill_icon_damage", SkillDamage},   IconRecipe{"booster_damage", BoosterDamage},
    IconRecipe{"booster_fire_rate", BoosterFireRate}, IconRecipe{"booster_coin", BoosterCoin},
    IconRecipe{"booster_shield", BoosterShield},    IconRecipe{"skill_freeze", SkillFreeze},
    IconRecipe{"skill_slow", SkillSlow},            IconRecipe{"skill_fireball", SkillFireball},
    IconRecipe{"skill_missile", SkillMissile},      IconRecipe{"shield_icon", ShieldCrest},
};

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const IconRecipe> BadgeIcons() { return kBadgeIcons; }

}  // namespace Tavrin::Plumeward::Icons
