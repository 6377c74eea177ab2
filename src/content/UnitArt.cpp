/*
 * Paints the unit pictures in code and keeps them for the life of the program. A public lookup
 * clamps the level, checks its static cache and on a miss paints an Image, which Make turns into a
 * sprite with its pivot. Drawing is done in image pixels with y down; hand, feet and muzzle points
 * are converted to world units with y up, measured from the same pivot as the sprite, so callers
 * can attach parts by them. Guns go through GunPaint, which lets the same drawing code serve both
 * the sprite in play and the tilted icon.
 */
#include "content/UnitArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward::UnitArt {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;

constexpr Color kInk = Color::Hex(0x2A1E14);
constexpr float kRim = 2.5f;
constexpr Color kSkin = Color::Hex(0xF2C192);

// A k above 1 lightens and below 1 darkens; alpha is kept. The cap matters for pale colours: the
// energy tunic's red is 232/255 = 0.91, and times 1.3 it would reach 1.18.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// Keeps a level usable as an index into the twelve-entry tables: -1 gives 0, and 12 or more gives
// 11.
int Clamped(int level) { return std::clamp(level, 0, kLevelCount - 1); }

// Takes the pivot in image pixels, counted from the top left, and turns it into fractions counted
// from the bottom. The body's {56, 80} in a 120 by 132 image becomes about {0.47, 0.39}. The size
// is read first because the image is moved away in the call.
SpriteRef Make(const std::string& name, Image image, Vec2 pivotPixel, float pixelsPerUnit = kPixelsPerUnit) {
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  return Engine::TextureStore::Main().CreateSprite("unit/" + name, std::move(image), pixelsPerUnit,
                                                   {pivotPixel.x / w, 1 - pivotPixel.y / h});
}

// ---- The warrior ----------------------------------------------------------

struct Uniform {
  const char* name;
  Color tunic, trim, hat;
  int hatKind;  // 0 leather cap, 1 tricorn, 2 steel helmet, 3 visor helmet
};

// Ordered by era: WarriorOf picks the entry at level / 3, so levels 0 to 2 wear the first and 9 to
// 11 the last.
constexpr std::array<Uniform, 4> kUniforms{{
    {"wood", Color::Hex(0x4F86C6), Color::Hex(0x8B5A2B), Color::Hex(0x8B5A2B), 0},
    {"powder", Color::Hex(0x2E5AAC), Color::Hex(0xF2C14E), Color::Hex(0x23325E), 1},
    {"steel", Color::Hex(0x4E7A3A), Color::Hex(0xC9CFD6), Color::Hex(0x5F6E52), 2},
    {"energy", Color::Hex(0xE8EEF6), Color::Hex(0x35D0E8), Color::Hex(0xF4F7FB), 3},
}};

constexpr int kBodyW = 120, kBodyH = 132;
constexpr Vec2 kBodyPivot{56, 80};  // middle of the body, where the object stands
// Hand and feet are pixels of the upright pose. One pair serves all four frames, so changing the
// arm or boots in Warrior means changing these too.
constexpr Vec2 kHand{84, 82};
constexpr Vec2 kFeet{60, 121};

// One drawing: `bob` lifts the body, `lean` tips it back (a shot's recoil).
void Warrior(Painter& p, const Uniform& u, float bob, float lean) {
  // Shifts a point left in proportion to its height above y = 120, then up by bob. With lean 5 the
  // head centre at y = 50 moves 5 * 70 / 60 = 5.8 pixels back, while a point at 120 stays put.
  const auto at = [&](float x, float y) { return Vec2{x - lean * (120 - y) / 60, y - bob}; };
  const Color boot = Color::Hex(0x4A3222);
  // The far leg and arm, in shade.
  p.Line(at(50, 104), {46, 118}, 10, Shade(u.tunic, 0.6f));
  // The boots and lower leg ends skip at(), so the feet stay planted while the body bobs and
  // leans.
  p.FillEllipse({50, 121}, {10, 5}, Shade(boot, 0.8f));
  p.Line(at(44, 80), at(36, 96), 8, Shade(u.tunic, 0.7f));
  // Body and belt.
  const Vec2 c = at(56, 88);
  // The gradient's centre sits up and left of the body's, which puts the light on that side; the
  // head does the same.
  p.FillEllipse(c, {26, 24}, Fill::Radial(c - Vec2{8, 10}, 32, Shade(u.tunic, 1.3f), u.tunic));
  p.FillRect(c.x - 25, c.y + 4, 50, 6, u.trim);
  p.FillRoundedRect(c.x - 5, c.y + 2, 10, 10, 2, Color::Hex(0xF2C14E));
  // Near leg.
  p.Line(at(62, 106), {66, 118}, 10, Shade(u.tunic, 0.85f));
  p.FillEllipse({70, 121}, {11, 5}, boot);
  // Head.
  const Vec2 h = at(60, 50);
  // Face and hat are placed relative to h, so they move with the head as one piece and need no
  // at() of their own.
  p.FillCircle(h, 22, Fill::Radial(h - Vec2{6, 8}, 28, Color::Hex(0xFFDDB8), kSkin));
  p.FillCircle(h + Vec2{10, -2}, 6, Color::White());
  p.FillCircle(h + Vec2{12, -1}, 3.2f, Color::Hex(0x201810));
  p.FillEllipse(h + Vec2{21, 5}, {4, 3.5f}, Shade(kSkin, 0.88f));
  p.Line(h + Vec2{8, 12}, h + Vec2{16, 11}, 2.5f, kInk);
  p.FillCircle(h + Vec2{2, 8}, 4, Color::Hex(0xF29A8A, 0.6f));
  // Hats come after the face so that they cover the top of the head. The drawing order is the
  // depth order throughout, from the far limbs to the hat.
  switch (u.hatKind) {
    case 0: {  // leather cap with a feather
      p.FillEllipse(h + Vec2{-2, -12}, {22, 12}, u.hat);
      p.FillRect(h.x - 22, h.y - 12, 44, 5, Shade(u.hat, 0.8f));
      const Vec2 feather[] = {h + Vec2{-14, -18}, h + Vec2{-34, -34}, h + Vec2{-20, -14}};
      p.FillPolygon(feather, Color::Hex(0xE8E0C8));
      break;
    }
    case 1: {  // tricorn with a gold rim and cockade
      const Vec2 hat[] = {h + Vec2{-28, -10}, h + Vec2{-8, -34}, h + Vec2{20, -30}, h + Vec2{28, -12}, h + Vec2{0, -18}};
      p.FillPolygon(hat, u.hat);
      p.Line(h + Vec2{-28, -10}, h + Vec2{0, -18}, 3, u.trim);
      p.Line(h + Vec2{0, -18}, h + Vec2{28, -12}, 3, u.trim);
      p.FillCircle(h + Vec2{4, -22}, 5, Color::Hex(0xD8343B));
      break;
    }
    case 2: {  // steel helmet with goggles
      p.FillEllipse(h + Vec2{-1, -10}, {25, 16}, Fill::Linear(h - Vec2{0, 26}, Shade(u.hat, 1.4f), h, u.hat));
      p.FillRect(h.x - 27, h.y - 8, 54, 5, Shade(u.hat, 0.75f));
      p.FillCircle(h + Vec2{8, -12}, 6, Color::Hex(0x9FD6E8));
      p.FillCircle(h + Vec2{-6, -12}, 6, Color::Hex(0x9FD6E8));
      p.Line(h + Vec2{-12, -12}, h + Vec2{14, -12}, 2, Color::Hex(0x3A3A3A));
      break;
    }
    default: {  // white helmet with a glowing visor and antenna
      p.FillEllipse(h + Vec2{-1, -6}, {26, 22}, Fill::Linear(h - Vec2{0, 28}, Color::White(), h + Vec2{0, 14}, u.hat));
      p.FillRoundedRect(h.x - 2, h.y - 10, 26, 12, 6, Fill::Linear(h, Color::Hex(0x9FF4FF), h + Vec2{24, 0}, u.trim));
      p.Line(h + Vec2{-10, -26}, h + Vec2{-16, -40}, 2.5f, Color::Hex(0xB8C2CC));
      p.FillCircle(h + Vec2{-16, -41}, 4, u.trim);
      break;
    }
  }
  // Outline is given no shape and works on what is already painted, so it has to follow the last
  // part.
  p.Outline(kRim, kInk);
}

WarriorFrames MakeWarrior(const Uniform& u) {
  // Paints one frame on its own canvas. The name must differ per uniform and frame, as in
  // "unit/warrior/wood/idle0", since it is the sprite's name in the texture store.
  const auto draw = [&](const char* frame, float bob, float lean) {
    Image image(kBodyW, kBodyH);
    Painter painter(image);
    Warrior(painter, u, bob, lean);
    return Make(std::string("warrior/") + u.name + "/" + frame, std::move(image), kBodyPivot);
  };
  WarriorFrames frames;
  // Idle is a rise of 2.5 pixels and back.
  frames.idle = {draw("idle0", 0, 0), draw("idle1", 2.5f, 0)};
  // Shooting starts at the full recoil of 5 and eases to 2, so the kick is seen at once.
  frames.shoot = {draw("shoot0", 0, 5), draw("shoot1", 1, 2)};
  // Pixels from the pivot to world units, with y turned upward. The hand gives (84 - 56) / 82 =
  // 0.34 and (80 - 82) / 82 = -0.02; the feet give 0.05 and -0.5.
  const auto world = [](Vec2 pixel) {
    return Vec2{(pixel.x - kBodyPivot.x) / kPixelsPerUnit, (kBodyPivot.y - pixel.y) / kPixelsPerUnit};
  };
  frames.hand = world(kHand);
  frames.feet = world(kFeet);
  return frames;
}

// ---- The guns -------------------------------------------------------------

// Every gun image has its grip here; the barrel points to +x.
constexpr Vec2 kGrip{26, 44};
// With the grip at y = 44, a gun has 44 pixels above it and 40 below, rim included. The Gatling's
// crank knob reaches lowest, to 28 + 4 = 32.
constexpr int kGunH = 84;

// Draws in a gun's own pixels (grip at the origin, barrel to +x), placed at
// `o`, scaled by `s` and turned by the unit vector `u` (an icon tilts it).
struct GunPaint {
  Painter& p;
  Vec2 o = kGrip;
  float s = 1;
  Vec2 u{1, 0};
  // Turns the point by u, scales it, then moves it to o. For the icon's -32 degrees u is about
  // {0.85, -0.53}, so {10, 0} at scale 1 lands 8.5 right and 5.3 up. u must have length 1, or
  // positions would grow while the widths from R did not.
  Vec2 At(float x, float y) const { return {o.x + s * (u.x * x - u.y * y), o.y + s * (u.y * x + u.x * y)}; }
  float R(float r) const { return r * s; }
  void Rect(float x, float y, float w, float h, float r, const Fill& f) {
    // The straight path ignores u.x, so it relies on u being exactly {1, 0} whenever u.y is 0, as
    // the default is.
    if (u.y == 0) {
      p.FillRoundedRect(o.x + s * x, o.y + s * y, s * w, s * h, s * r, f);
      return;
    }
    // Turned: the rounded outline as a polygon.
    r = std::min(r, std::min(w, h) / 2);
    std::vector<Vec2> outline;
    // Centres of the corner arcs, clockwise on screen from the top right. The order must match the
    // angles below, or the outline crosses itself.
    const Vec2 corners[] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i <= 4; ++i) {
        // Five points a corner, 22.5 degrees apart, with -90 pointing up because y runs down.
        // Corner 2 at i = 2 gives -90 + 180 + 45 = 135 degrees, the middle of the bottom left arc.
        // With r = 0 the five points fall together and the corner is sharp.
        const float a = (-90 + 90 * static_cast<float>(c) + 22.5f * static_cast<float>(i)) * Engine::kDegToRad;
        outline.push_back(At(corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)));
      }
    p.FillPolygon(outline, f);
  }
  void Circle(float x, float y, float r, const Fill& f) { p.FillCircle(At(x, y), R(r), f); }
  void Stroke(float x0, float y0, float x1, float y1, float t, const Fill& f) { p.Line(At(x0, y0), At(x1, y1), R(t), f); }
  // A gradient between two heights of the gun. Its ends pass through At, so the shading turns with
  // the gun in an icon.
  Fill Down(float y0, Color a, float y1, Color b) const { return Fill::Linear(At(0, y0), a, At(0, y1), b); }
  Fill Glow(float x, float y, float r, Color inner, Color outer) const { return Fill::Radial(At(x, y), R(r), inner, outer); }
  template <size_t N>
  void Poly(const std::array<Vec2, N>& points, const Fill& f) {
    // The points are moved into a copy because the caller's array is const and stays in the gun's
    // own pixels.
    std::array<Vec2, N> moved;
    for (size_t i = 0; i < N; ++i) moved[i] = At(points[i].x, points[i].y);
    p.FillPolygon(moved, f);
  }
};

const Color kWood = Color::Hex(0x9C6234), kDarkWood = Color::Hex(0x6B3F1F), kBrass = Color::Hex(0xE0B040),
            kSteel = Color::Hex(0xA9B4BF), kBlued = Color::Hex(0x4A5866);

// Each returns the muzzle, in pixels from the grip.
Vec2 Slingshot(GunPaint& g) {
  g.Stroke(0, 8, 2, -6, 7, kWood);
  g.Stroke(2, -6, -4, -22, 6, kWood);
  g.Stroke(2, -6, 12, -20, 6, kWood);
  g.Stroke(-4, -22, 14, -12, 2.5f, Color::Hex(0xD94F3D));
  g.Stroke(12, -20, 14, -12, 2.5f, Color::Hex(0xD94F3D));
  g.Circle(15, -12, 5, Color::Hex(0x9A9A9A));
  return {18, -12};
}

Vec2 Crossbow(GunPaint& g) {
  g.Rect(-14, -6, 58, 9, 3, g.Down(-6, Shade(kWood, 1.25f), 3, kWood));
  g.Stroke(-6, 2, -12, 12, 8, kDarkWood);
  g.Stroke(40, -2, 34, -24, 4, kDarkWood);
  g.Stroke(40, -2, 34, 20, 4, kDarkWood);
  // Both string halves meet at x = 14, behind the bow at 34 to 40, so the crossbow looks drawn;
  // the bolt starts from that point.
  g.Stroke(34, -24, 14, -2, 1.5f, Color::Hex(0xE8E0C8));
  g.Stroke(34, 20, 14, -2, 1.5f, Color::Hex(0xE8E0C8));
  g.Stroke(14, -3, 52, -3, 3, Color::Hex(0xC9A06A));
  const std::array<Vec2, 3> tip{{{52, -7}, {60, -3}, {52, 1}}};
  g.Poly(tip, kSteel);
  return {60, -3};
}

Vec2 Flintlock(GunPaint& g) {
  const std::array<Vec2, 4> grip{{{-8, -8}, {8, -8}, {2, 14}, {-12, 12}}};
  g.Poly(grip, g.Down(-8, Shade(kWood, 1.2f), 14, kDarkWood));
  g.Rect(-2, -11, 50, 8, 3, g.Down(-11, Shade(kSteel, 1.2f), -3, kBlued));
  g.Rect(10, -12, 5, 10, 1, kBrass);
  g.Rect(40, -12, 5, 10, 1, kBrass);
  g.Stroke(-4, -10, -8, -18, 4, kBlued);
  g.Stroke(2, -4, 8, 2, 3, kBrass);
  // The barrel ends at -2 + 50 = 48 and is centred on y = -7; the muzzle lies 2 pixels ahead of
  // it.
  return {50, -7};
}

Vec2 Musket(GunPaint& g) {
  const std::array<Vec2, 4> stock{{{-24, -4}, {20, -8}, {22, 2}, {-24, 14}}};
  g.Poly(stock, g.Down(-8, Shade(kWood, 1.25f), 14, kWood));
  g.Rect(14, -10, 82, 7, 3, g.Down(-10, Shade(kSteel, 1.25f), -3, kBlued));
  for (float x : {30.0f, 58.0f, 84.0f}) g.Rect(x, -11, 5, 9, 1, kBrass);
  g.Stroke(2, -8, -2, -16, 4, kBlued);
  g.Stroke(96, -10, 110, -9, 2.5f, Color::Hex(0xE0E6EA));
  // The muzzle is the barrel's end, 14 + 82 = 96, and not the tip of the thin bayonet stroke that
  // runs on to 110.
  return {96, -7};
}

Vec2 Blunderbuss(GunPaint& g) {
  const std::array<Vec2, 4> stock{{{-22, -4}, {16, -8}, {18, 2}, {-22, 14}}};
  g.Poly(stock, g.Down(-8, Shade(kDarkWood, 1.5f), 14, kDarkWood));
  g.Rect(12, -11, 54, 9, 3, g.Down(-11, Shade(kBrass, 1.2f), -2, Shade(kBrass, 0.75f)));
  // The bell widens from 11 pixels to 32. Its mouth spans -22 to 10, so its middle, -6, is the
  // muzzle's height.
  const std::array<Vec2, 4> bell{{{62, -12}, {84, -22}, {84, 10}, {62, -1}}};
  g.Poly(bell, Fill::Linear(g.At(62, 0), kBrass, g.At(84, 0), Color::Hex(0xFFE08A)));
  g.Rect(80, -22, 5, 32, 2, Shade(kBrass, 0.7f));
  g.Stroke(0, -8, -4, -17, 4, kBlued);
  return {84, -6};
}

Vec2 Revolver(GunPaint& g) {
  const std::array<Vec2, 4> grip{{{-8, -6}, {8, -6}, {4, 16}, {-10, 14}}};
  g.Poly(grip, g.Down(-6, Color::Hex(0xB5472F), 16, Color::Hex(0x6E2A1C)));
  g.Rect(-6, -16, 30, 14, 4, g.Down(-16, Color::Hex(0xE6ECF2), -2, kSteel));
  g.Circle(12, -9, 9, g.Glow(9, -12, 11, Color::White(), kSteel));
  // Three chambers, 120 degrees apart, on a circle of 4.5 around the drum's centre {12, -9}. Move
  // the drum and these must move too.
  for (float a : {0.0f, 120.0f, 240.0f})
    g.Circle(12 + 4.5f * std::cos(a * Engine::kDegToRad), -9 + 4.5f * std::sin(a * Engine::kDegToRad), 2, kBlued);
  g.Rect(22, -15, 44, 7, 3, g.Down(-15, Color::Hex(0xF2F6FA), -8, kSteel));
  g.Rect(60, -18, 4, 4, 1, kSteel);
  g.Stroke(-6, -16, -11, -22, 4, kSteel);
  return {66, -12};
}

Vec2 LeverRifle(GunPaint& g) {
  const std::array<Vec2, 5> stock{{{-30, -6}, {6, -9}, {10, 2}, {-6, 4}, {-30, 16}}};
  g.Poly(stock, g.Down(-9, Color::Hex(0xB06A38), 16, Color::Hex(0x70391A)));
  g.Rect(4, -12, 24, 12, 3, g.Down(-12, Shade(kBrass, 1.2f), 0, Shade(kBrass, 0.8f)));
  g.Rect(24, -11, 86, 6, 2, g.Down(-11, Color::Hex(0x6C8296), -5, Color::Hex(0x2E3A46)));
  g.Rect(28, -4, 60, 5, 2, Color::Hex(0x8A4E26));
  g.Rect(22, -22, 40, 7, 3, g.Down(-22, Color::Hex(0x5A6A7A), -15, Color::Hex(0x1E2630)));
  g.Circle(61, -19, 3, Color::Hex(0x7FE0FF));
  // Three strokes joined end to end form the lever's loop under the receiver.
  g.Stroke(6, 2, 2, 12, 3, kBrass);
  g.Stroke(2, 12, 18, 12, 3, kBrass);
  g.Stroke(18, 12, 18, 0, 3, kBrass);
  return {110, -8};
}

Vec2 Gatling(GunPaint& g) {
  g.Rect(-18, -14, 38, 28, 6, g.Down(-14, Shade(kBrass, 1.25f), 14, Shade(kBrass, 0.7f)));
  g.Rect(-26, -2, 12, 18, 3, kDarkWood);
  for (int i = 0; i < 4; ++i) {
    // Barrels 5 tall at a step of 7 start at -13, -6, 1 and 8 and span -13 to 13, which is why the
    // muzzle is at y = 0.
    const float y = -13 + static_cast<float>(i) * 7;
    g.Rect(18, y, 92, 5, 2, g.Down(y, Color::Hex(0x8C99A6), y + 5, Color::Hex(0x33404C)));
  }
  // The bands follow the barrels so that they lie across them, 3 pixels beyond on both sides.
  for (float x : {40.0f, 98.0f}) g.Rect(x, -16, 6, 32, 2, Color::Hex(0x3A4652));
  g.Stroke(-2, 14, -6, 28, 4, kSteel);
  g.Circle(-6, 28, 4, Color::Hex(0xD8343B));
  g.Rect(-10, -24, 20, 10, 3, Color::Hex(0x8C2A22));
  return {110, 0};
}

Vec2 FlakCannon(GunPaint& g) {
  g.Rect(-24, -16, 50, 32, 8, g.Down(-16, Color::Hex(0x8AA05A), 16, Color::Hex(0x4C5E2E)));
  g.Rect(-20, -4, 40, 5, 2, Color::Hex(0xD94F3D));
  g.Rect(22, -12, 86, 14, 5, g.Down(-12, Color::Hex(0x9AAD6A), 2, Color::Hex(0x55683A)));
  // The muzzle brake starts at 104, over the barrel's last 4 pixels up to 108, so no gap shows;
  // its end at 126 is the muzzle.
  g.Rect(104, -16, 22, 22, 4, g.Down(-16, Color::Hex(0x707A80), 6, Color::Hex(0x3A4248)));
  for (float y : {-13.0f, -7.0f, -1.0f}) g.Rect(108, y, 16, 3, 1, Color::Hex(0x1E2428));
  g.Circle(-4, 18, 10, g.Glow(-6, 15, 12, Color::Hex(0xE8C070), Color::Hex(0x9A6A2A)));
  g.Rect(40, -20, 30, 6, 3, Color::Hex(0xD94F3D));
  return {126, -5};
}

Vec2 LaserCarbine(GunPaint& g) {
  const std::array<Vec2, 5> body{{{-24, -12}, {70, -14}, {84, -6}, {70, 4}, {-18, 8}}};
  g.Poly(body, g.Down(-14, Color::White(), 8, Color::Hex(0xB8C6D6)));
  g.Rect(-10, -8, 76, 5, 2, Fill::Linear(g.At(-10, 0), Color::Hex(0x35D0E8), g.At(66, 0), Color::Hex(0xB8FFFF)));
  g.Rect(80, -10, 28, 7, 3, g.Down(-10, Color::Hex(0x5A6A7A), -3, Color::Hex(0x2A3440)));
  g.Circle(110, -6, 6, g.Glow(110, -6, 7, Color::White(), Color::Hex(0x35D0E8)));
  g.Rect(10, -24, 34, 8, 3, g.Down(-24, Color::Hex(0x4A5866), -16, Color::Hex(0x1E2630)));
  g.Circle(42, -20, 3, Color::Hex(0x7FFFD4));
  g.Rect(-6, 4, 10, 14, 3, Color::Hex(0x2A3440));
  // A little inside the lens, whose front is at 110 + 6 = 116, so the beam seems to come out of
  // the glow.
  return {114, -6};
}

Vec2 PulseCannon(GunPaint& g) {
  g.Rect(-26, -16, 60, 30, 10, g.Down(-16, Color::Hex(0x9A6AE0), 14, Color::Hex(0x4A2A8A)));
  g.Rect(30, -10, 70, 16, 6, g.Down(-10, Color::Hex(0x6A4AB0), 6, Color::Hex(0x2E1A5E)));
  for (float x : {44.0f, 62.0f, 80.0f}) {
    g.Rect(x, -15, 6, 26, 3, Fill::Linear(g.At(0, -15), Color::Hex(0xFFB8FF), g.At(0, 11), Color::Hex(0xD040E0)));
  }
  // Drawn after the barrel to cover its end at x = 100. The orb reaches 121, and the muzzle at 118
  // is inside it.
  g.Circle(108, -2, 13, g.Glow(104, -6, 15, Color::White(), Color::Hex(0xC050F0)));
  g.Circle(-6, -2, 7, g.Glow(-8, -4, 8, Color::Hex(0xFFE8FF), Color::Hex(0xC050F0)));
  return {118, -2};
}

Vec2 PlasmaLance(GunPaint& g) {
  g.Rect(-30, -8, 44, 14, 6, g.Down(-8, Color::Hex(0xFFE08A), 6, Color::Hex(0xB07A1A)));
  const std::array<Vec2, 4> guard{{{10, -20}, {24, -6}, {24, 2}, {10, 16}}};
  g.Poly(guard, g.Down(-20, Color::Hex(0xFFE08A), 16, Color::Hex(0xA06A10)));
  g.Rect(22, -6, 118, 8, 4, g.Down(-6, Color::Hex(0xF0D0FF), 2, Color::Hex(0x8A3AB0)));
  // Six slanted coils from x = 34 to 114, the last ending at 122, short of the tip that starts at
  // 138.
  for (int i = 0; i < 6; ++i) {
    const float x = 34 + static_cast<float>(i) * 16;
    g.Stroke(x, -10, x + 8, 6, 3, Color::Hex(0xFF5AD0));
  }
  const std::array<Vec2, 3> tip{{{138, -14}, {166, -2}, {138, 10}}};
  g.Poly(tip, Fill::Linear(g.At(138, 0), Color::Hex(0xFF5AD0), g.At(166, 0), Color::White()));
  g.Circle(16, -2, 6, g.Glow(15, -3, 7, Color::White(), Color::Hex(0x35D0E8)));
  return {166, -2};
}

// `width` must hold the 26 pixels left of the grip, the gun's reach and the rim. The plasma lance
// reaches 166, so it needs 192 and a rim out of its 206.
struct GunDrawing {
  const char* name;
  int width;
  Vec2 (*draw)(GunPaint&);
};

// The position is the gun's level. If kLevelCount grows without a new entry here, the array still
// compiles, but its last entries have a null draw that PaintGun would call.
constexpr std::array<GunDrawing, kLevelCount> kGuns{{
    {"slingshot", 60, Slingshot},      {"crossbow", 100, Crossbow},    {"flintlock", 90, Flintlock},
    {"musket", 150, Musket},           {"blunderbuss", 124, Blunderbuss}, {"revolver", 104, Revolver},
    {"lever_rifle", 150, LeverRifle},  {"gatling", 150, Gatling},      {"flak_cannon", 166, FlakCannon},
    {"laser_carbine", 150, LaserCarbine}, {"pulse_cannon", 160, PulseCannon}, {"plasma_lance", 206, PlasmaLance},
}};

// The gun, in play with the fist around its grip over it; returns the muzzle in the gun's pixels.
Vec2 PaintGun(GunPaint& g, const GunDrawing& drawing, bool held) {
  const Vec2 muzzle = drawing.draw(g);
  // The rim scales with the gun, so an icon keeps the proportions of the sprite in play.
  g.p.Outline(g.R(kRim), kInk);
  if (!held) return muzzle;
  // The fist is painted after the gun's rim and then gets a thinner one, so its edge shows against
  // the grip. Icons have returned by now and show no hand.
  g.Circle(0, 2, 9, g.Glow(0, 0, 11, Color::Hex(0xFFDDB8), kSkin));
  g.Stroke(-5, 0, 3, 0, 1.5f, Shade(kSkin, 0.7f));
  g.p.Outline(g.R(1.5f), kInk);
  return muzzle;
}

GunLook MakeGun(const GunDrawing& drawing) {
  Image image(drawing.width, kGunH);
  Painter painter(image);
  // The defaults put the grip at kGrip, unscaled and level, which is the pivot the sprite gets
  // below.
  GunPaint paint{painter};
  const Vec2 muzzle = PaintGun(paint, drawing, true);
  GunLook look;
  look.sprite = Make(std::string("gun/") + drawing.name, std::move(image), kGrip);
  // y changes sign because world y points up. The flintlock's {50, -7} becomes about {0.61, 0.09}.
  look.muzzle = {muzzle.x / kPixelsPerUnit, -muzzle.y / kPixelsPerUnit};
  return look;
}

// ---- The bullets ----------------------------------------------------------

SpriteRef MakeBullet(int level) {
  const auto image = [](int w, int h) { return Image(w, h); };
  // A placeholder that the chosen case replaces. A case must size img before making its Painter,
  // which draws into it.
  Image img = image(1, 1);
  switch (level) {
    case 0: {  // a pebble
      img = image(18, 16);
      Painter p(img);
      p.FillEllipse({9, 8}, {7, 6}, Fill::Radial({7, 6}, 8, Color::Hex(0xCFCFCF), Color::Hex(0x7A7A7A)));
      p.Outline(1.5f, kInk);
      break;
    }
    case 1: {  // a bolt
      img = image(46, 12);
      Painter p(img);
      p.Line({6, 6}, {36, 6}, 2.5f, Color::Hex(0xC9A06A));
      const Vec2 tip[] = {{34, 2}, {44, 6}, {34, 10}};
      p.FillPolygon(tip, kSteel);
      const Vec2 fletch[] = {{2, 1}, {12, 6}, {2, 11}};
      p.FillPolygon(fletch, Color::Hex(0xD94F3D));
      p.Outline(1.2f, kInk);
      break;
    }
    case 2:
    case 3:
    case 4: {  // lead balls and pellets, smaller for the scattergun
      // Radii 5, 6 and 4 for levels 2, 3 and 4. The canvas of 2r + 6 (16, 18 and 14) leaves 3
      // pixels around the ball for the rim.
      const float r = level == 2 ? 5.0f : level == 3 ? 6.0f : 4.0f;
      const int s = static_cast<int>(r * 2 + 6);
      img = image(s, s);
      Painter p(img);
      const Vec2 c{s / 2.0f, s / 2.0f};
      p.FillCircle(c, r, Fill::Radial(c - Vec2{1.5f, 1.5f}, r, Color::Hex(0xB8C0C8), Color::Hex(0x3E464E)));
      p.Outline(1.2f, kInk);
      break;
    }
    case 5:
    case 6: {  // brass rounds, the rifle's with a short trail
      img = image(level == 5 ? 22 : 40, 12);
      Painter p(img);
      // The rifle's round starts at 18 to leave room for its trail, which fades in from fully
      // clear at x = 2.
      const float x0 = level == 5 ? 3.0f : 18.0f;
      if (level == 6) p.Line({2, 6}, {x0, 6}, 3, Fill::Linear({2, 6}, Color::Hex(0xFFE08A, 0), {x0, 6}, Color::Hex(0xFFE08A, 0.9f)));
      p.FillRoundedRect(x0, 3, 18, 6, 3, Fill::Linear({x0, 0}, kBrass, {x0 + 18, 0}, Color::Hex(0xFFE8A0)));
      p.Outline(1.2f, kInk);
      break;
    }
    case 7: {  // a tracer
      img = image(48, 10);
      Painter p(img);
      // Shots of light (this one, the laser, the orb and the plasma bolt) get no ink rim, which
      // would harden their soft edges.
      p.Line({4, 5}, {44, 5}, 5, Fill::Linear({4, 5}, Color::Hex(0xFF8A2A, 0), {44, 5}, Color::Hex(0xFFD23F)));
      p.Line({26, 5}, {44, 5}, 2.5f, Color::White());
      break;
    }
    case 8: {  // an explosive shell
      img = image(30, 24);
      Painter p(img);
      p.FillCircle({18, 12}, 10, Fill::Radial({18, 12}, 11, Color::Hex(0xFFF0A0), Color::Hex(0xFF5A1C, 0.9f)));
      p.Line({2, 12}, {10, 12}, 4, Color::Hex(0xFF8A2A, 0.5f));
      p.FillRoundedRect(12, 7, 14, 10, 5, Fill::Linear({12, 0}, Color::Hex(0x6A6A3A), {26, 0}, Color::Hex(0xD94F3D)));
      p.Outline(1.2f, kInk);
      break;
    }
    case 9: {  // a laser beam
      img = image(62, 12);
      Painter p(img);
      // A wide, see-through beam first and the thin bright core over it; the reverse order would
      // tint the core.
      p.Line({4, 6}, {58, 6}, 8, Color::Hex(0x35D0E8, 0.45f));
      p.Line({6, 6}, {56, 6}, 3, Color::Hex(0xC8FFFF));
      break;
    }
    case 10: {  // a pulse orb
      img = image(34, 34);
      Painter p(img);
      p.FillCircle({17, 17}, 15, Color::Hex(0xC050F0, 0.35f));
      p.FillCircle({17, 17}, 10, Fill::Radial({15, 15}, 11, Color::White(), Color::Hex(0xC050F0)));
      break;
    }
    default: {  // a plasma bolt
      img = image(76, 22);
      Painter p(img);
      p.FillEllipse({40, 11}, {34, 9}, Color::Hex(0xFF5AD0, 0.4f));
      p.FillEllipse({46, 11}, {26, 5}, Fill::Linear({20, 0}, Color::Hex(0xFF5AD0), {72, 0}, Color::White()));
      break;
    }
  }
  // Read before img is moved into Make. The pivot at 0.8 of the width puts the bolt's 36.8 pixels
  // in, so 0.18 of its 0.23 world units trail behind the object.
  const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
  // The front of the shot at the object's position: it leaves the muzzle, not behind it.
  return Make("bullet/" + std::to_string(level), std::move(img), {w * 0.8f, h / 2}, kBulletPixelsPerUnit);
}

}  // namespace

const WarriorFrames& WarriorOf(int level) {
  // One slot per era, filled at first request. The frames are held by pointer and not replaced, so
  // the returned reference stays valid until the program ends.
  static std::array<std::unique_ptr<WarriorFrames>, kUniforms.size()> made;
  // Clamping before the division keeps era in 0 to 3: level 5 gives 1 and level 40 gives 3.
  const size_t era = static_cast<size_t>(Clamped(level) / 3);
  auto& frames = made[era];
  if (!frames) frames = std::make_unique<WarriorFrames>(MakeWarrior(kUniforms[era]));
  return *frames;
}

const GunLook& GunOf(int level) {
  static std::array<std::unique_ptr<GunLook>, kLevelCount> made;
  const size_t i = static_cast<size_t>(Clamped(level));
  if (!made[i]) made[i] = std::make_unique<GunLook>(MakeGun(kGuns[i]));
  return *made[i];
}

void PaintGunIcon(Engine::Painter& painter, int level, float scale, Vec2 origin) {
  // Tilted up the diagonal, the long guns keep a readable thickness.
  const float angle = -32 * Engine::kDegToRad;
  // A negative angle tilts the barrel up because image y runs down. This paints straight into the
  // caller's image and caches nothing.
  GunPaint g{painter, origin, scale, {std::cos(angle), std::sin(angle)}};
  PaintGun(g, kGuns[static_cast<size_t>(Clamped(level))], false);
}

SpriteRef BulletOf(int level) {
  static std::array<SpriteRef, kLevelCount> made;
  const size_t i = static_cast<size_t>(Clamped(level));
  // MakeBullet gets the clamped index, so its default case stands for level 11 and those above it.
  if (!made[i]) made[i] = MakeBullet(static_cast<int>(i));
  return made[i];
}

SpriteRef Shadow() {
  static SpriteRef sprite = [] {
    Image image(96, 24);
    Painter p(image);
    // The gradient fades to clear at 44, the ellipse's half width, so the left and right ends have
    // no visible edge.
    p.FillEllipse({48, 12}, {44, 9}, Fill::Radial({48, 12}, 44, Color::Hex(0x000000, 0.35f), Color::Hex(0x000000, 0)));
    return Make("shadow", std::move(image), {48, 12});
  }();
  return sprite;
}

SpriteRef LevelPlate() {
  static SpriteRef sprite = [] {
    Image image(88, 56);
    Painter p(image);
    p.FillRoundedRect(2, 2, 84, 52, 18, Fill::Linear({0, 2}, Color::Hex(0x3A2A1E), {0, 54}, Color::Hex(0x1E140C)));
    // The border goes over the fill along the same outline, covering the fill's edge.
    p.StrokeRoundedRect(2, 2, 84, 52, 18, 5, Color::Hex(0xF2C14E));
    return Make("plate", std::move(image), {44, 28});
  }();
  return sprite;
}

}  // namespace Tavrin::Plumeward::UnitArt
