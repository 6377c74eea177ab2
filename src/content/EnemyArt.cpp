/*
 * Paints the five enemy kinds from code and turns the pictures into sprites, along with the health
 * bar and the damage digits. FramesOf makes a kind's frames on first request and keeps them:
 * MakeFrames sets a Pose for each picture, Draw opens an image, and the kind's own function, found
 * through the ArtOf table, paints the body through a Pen. The Pen shifts and scales the
 * coordinates, so PaintIcon can use the same functions on a caller's painter. Kinds face left,
 * towards smaller x, and are painted from back to front, with the dark outline put on after the
 * body.
 */
#include "content/EnemyArt.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/render/Painter.h"
#include "engine/render/TextureStore.h"
#include "screens/GlyphText.h"

namespace Tavrin::Plumeward::EnemyArt {
namespace {

using Engine::Color;
using Engine::Fill;
using Engine::Image;
using Engine::Painter;
using Engine::Vec2;

constexpr Color kInk = Color::Hex(0x2A1E14);
// In the kind's own pixels; Pen::Outline scales it, so an icon's rim thins along with its body.
constexpr float kRim = 2.5f;

// A painter whose drawing is shifted by `origin`, so a kind drawn in its own
// coordinates gets room around it for the blows that reach past its body, and
// scaled by `scale` (an icon fits a kind to its square).
class Pen {
 public:
  // Keeps a reference to the painter, so a Pen must not outlive it. `origin` is in the painter's
  // pixels and isn't scaled: with scale 0.5 and origin (10, 10), the point (40, 60) lands on (30,
  // 40).
  Pen(Painter& painter, Vec2 origin, float scale = 1) : m_p(painter), m_o(origin), m_s(scale) {}

  void FillRect(float x, float y, float w, float h, const Fill& f) {
    m_p.FillRect(x * m_s + m_o.x, y * m_s + m_o.y, w * m_s, h * m_s, f);
  }
  void FillRoundedRect(float x, float y, float w, float h, float r, const Fill& f) {
    m_p.FillRoundedRect(x * m_s + m_o.x, y * m_s + m_o.y, w * m_s, h * m_s, r * m_s, f);
  }
  void FillCircle(Vec2 c, float r, const Fill& f) { m_p.FillCircle(At(c), r * m_s, f); }
  void FillEllipse(Vec2 c, Vec2 r, const Fill& f) { m_p.FillEllipse(At(c), r * m_s, f); }
  void Line(Vec2 a, Vec2 b, float t, const Fill& f) { m_p.Line(At(a), At(b), t * m_s, f); }
  template <size_t N>
  void FillPolygon(const Vec2 (&points)[N], const Fill& f) {
    std::array<Vec2, N> moved;
    for (size_t i = 0; i < N; ++i) moved[i] = At(points[i]);
    m_p.FillPolygon(moved, f);
  }
  void Outline(float thickness, Color color) { m_p.Outline(thickness * m_s, color); }
  // Gradients for a kind have to be made here and not with Fill::Linear directly: their points are
  // mapped the way the shapes' are, so the shading stays in place on a body that is shifted or
  // scaled.
  Fill Linear(Vec2 a, Color ca, Vec2 b, Color cb) const { return Fill::Linear(At(a), ca, At(b), cb); }
  Fill Radial(Vec2 c, float r, Color inner, Color outer) const { return Fill::Radial(At(c), r * m_s, inner, outer); }

 private:
  Vec2 At(Vec2 p) const { return p * m_s + m_o; }

  Painter& m_p;
  Vec2 m_o;
  float m_s;
};

// One drawing of a body: the legs' stride (-1..1, the front foot forward at 1),
// the body lifted by `bob` pixels, the weapon arm pointing at `swing` degrees
// (image space, y down: 90 straight down, 180 towards the shield), and what a
// two-handed carrier holds moved by `carry` pixels.
struct Pose {
  float stride = 0;
  float bob = 0;
  // Read by each kind but the bomber, which holds its barrel with both hands and follows `carry`
  // instead.
  float swing = 110;
  Vec2 carry;
  bool spark = false;  // the bomber's fuse at its brightest
  float lift = 0;      // pixels a foot is raised: the front one when positive, the back one when negative
};

// One signed lift serves both feet, so at most one is off the ground: 8 gives the front foot 8 and
// the back one 0, -8 the other way round.
float FrontLift(const Pose& pose) { return pose.lift > 0 ? pose.lift : 0; }
float BackLift(const Pose& pose) { return pose.lift < 0 ? -pose.lift : 0; }

// With y down, growing angles turn clockwise on screen: 0 points right, 90 down, 180 left and 270
// up. A weapon angle between 180 and 360 is therefore a raised one.
Vec2 Dir(float degrees) {
  const float r = degrees * Engine::kDegToRad;
  return {std::cos(r), std::sin(r)};
}

// y grows downwards, so the bob is subtracted. Feet aren't passed through here: they stay on the
// ground while the hips rise, and the legs stretch between.
Vec2 Up(Vec2 p, float bob) { return {p.x, p.y - bob}; }

// The foot's ellipse is pushed to the left of the ankle, the way the kinds face: with a length of
// 14 it reaches 13.3 in front and 3.5 behind.
void Leg(Pen& p, Vec2 hip, Vec2 foot, float thickness, Color color, float footLength) {
  p.Line(hip, foot, thickness, color);
  p.FillEllipse({foot.x - footLength * 0.35f, foot.y - thickness * 0.25f}, {footLength * 0.6f, thickness * 0.45f}, color);
}

// Factors above 1 lighten, and nothing here clamps the result, so a channel times `k` should stay
// within 1.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The plain goblin: round body, big round head with long ears, a short club.
void Walker(Pen& p, const Pose& pose) {
  const Color skin = Color::Hex(0x7BC043), tunic = Color::Hex(0x8B5A2B), wood = Color::Hex(0x7A4A22);
  const float b = pose.bob;
  const Vec2 hip = Up({62, 90}, b);
  const Vec2 backEar[] = {Up({66, 40}, b), Up({90, 26}, b), Up({72, 54}, b)};
  p.FillPolygon(backEar, Shade(skin, 0.8f));
  // The far leg and arm go on before the body and in a darker skin, so the body covers their upper
  // ends. The legs move against each other: at stride 1 the back foot stands at x 73 and the front
  // one at 51.
  Leg(p, hip, {62 + 11 * pose.stride, 114 - BackLift(pose)}, 9, Shade(skin, 0.6f), 14);
  p.Line(Up({74, 68}, b), Up({82, 86}, b), 8, Shade(skin, 0.75f));
  p.FillEllipse(Up({64, 77}, b), {25, 23}, p.Radial(Up({56, 68}, b), 30, Color::Hex(0xA8D86E), skin));
  p.FillEllipse(Up({64, 88}, b), {23, 11}, tunic);
  Leg(p, hip, {62 - 11 * pose.stride, 114 - FrontLift(pose)}, 9, skin, 14);
  p.FillCircle(Up({52, 47}, b), 21, p.Radial(Up({46, 40}, b), 26, Color::Hex(0x9AD35C), skin));
  const Vec2 frontEar[] = {Up({38, 42}, b), Up({12, 32}, b), Up({34, 56}, b)};
  p.FillPolygon(frontEar, skin);
  p.FillCircle(Up({42, 45}, b), 6.5f, Color::White());
  p.FillCircle(Up({39, 46}, b), 3.2f, Color::Hex(0x201810));
  p.Line(Up({35, 37}, b), Up({49, 40}, b), 3, kInk);
  p.FillEllipse(Up({31, 52}, b), {5, 4}, Shade(skin, 0.8f));
  p.Line(Up({36, 59}, b), Up({48, 61}, b), 2.5f, kInk);
  // A rectangle takes x and y apart, so the bob is subtracted by hand; without it the tooth would
  // stay behind when the head rises.
  p.FillRect(40, 59 - b, 3, 4, Color::White());
  // Arm and club make one straight line: 18 to the hand, 24 more to the middle of the club's head
  // and 8 for its radius, a reach of 50 from the shoulder before the rim.
  const Vec2 shoulder = Up({56, 70}, b), dir = Dir(pose.swing), hand = shoulder + dir * 18;
  p.Line(shoulder, hand, 8, skin);
  p.Line(hand, hand + dir * 20, 7, wood);
  p.FillCircle(hand + dir * 24, 8, Shade(wood, 0.85f));
  p.Outline(kRim, kInk);
}

// Small and lean, leaning into a long stride: hood, scarf, a curved blade.
void Runner(Pen& p, const Pose& pose) {
  const Color hood = Color::Hex(0x6A4C9C), skin = Color::Hex(0xD9A066), scarf = Color::Hex(0xD94F3D);
  const float b = pose.bob;
  const Vec2 hip = Up({58, 64}, b);
  // Sets the knee off the middle of hip and foot, forward and a little up. Without bob, `s` at -1
  // puts the foot at x 41, the middle at 49.5 and the knee at 39.5; at 1 the knee is only 2 ahead
  // of the middle.
  const auto leg = [&](float s, float lift, Color c) {
    const Vec2 foot{58 + 17 * s, 95 - lift};
    const Vec2 knee = (hip + foot) * 0.5f + Vec2{-6 + 4 * s, -3};
    p.Line(hip, knee, 7, c);
    p.Line(knee, foot, 6, c);
    p.FillEllipse({foot.x - 4, foot.y - 1}, {7, 3}, c);
  };
  leg(pose.stride, BackLift(pose), Shade(hood, 0.55f));
  p.Line(Up({50, 46}, b), Up({62, 58}, b), 5, Shade(skin, 0.8f));
  const Vec2 torso[] = {Up({50, 68}, b), Up({64, 64}, b), Up({50, 40}, b), Up({36, 44}, b)};
  p.FillPolygon(torso, hood);
  leg(-pose.stride, FrontLift(pose), Shade(hood, 1.1f));
  // The free end moves by 4 pixels with the stride while the end at the neck doesn't, so the scarf
  // flutters in step with the run.
  const Vec2 tail[] = {Up({50, 40}, b), Up({84, 34 + 4 * pose.stride}, b), Up({80, 42 + 4 * pose.stride}, b), Up({52, 46}, b)};
  p.FillPolygon(tail, scarf);
  p.Line(Up({38, 44}, b), Up({54, 42}, b), 6, scarf);
  p.FillCircle(Up({38, 31}, b), 13, hood);
  const Vec2 peak[] = {Up({40, 18}, b), Up({56, 14}, b), Up({48, 28}, b)};
  p.FillPolygon(peak, hood);
  p.FillEllipse(Up({32, 33}, b), {7, 8}, skin);
  p.FillCircle(Up({29, 32}, b), 2.6f, Color::Hex(0xFFE14D));
  const Vec2 shoulder = Up({42, 47}, b), dir = Dir(pose.swing), hand = shoulder + dir * 14;
  p.Line(shoulder, hand, 5, skin);
  // A vector across the blade, a quarter turn from `dir`. Corners built from the two keep the
  // blade's shape at any swing, and the wider offset on one side gives it its curve.
  const Vec2 side = Dir(pose.swing - 90) * 3;
  const Vec2 blade[] = {hand + side, hand + dir * 18 + side * 1.5f, hand + dir * 22, hand - side};
  p.FillPolygon(blade, Color::Hex(0xCFD8DC));
  p.Outline(kRim, kInk);
}

// Big and square: a blocky body, a small head under a heavy brow, a studded club.
void Brute(Pen& p, const Pose& pose) {
  const Color skin = Color::Hex(0x8C9DB5), cloth = Color::Hex(0x7A5230), wood = Color::Hex(0x6B4423);
  const float b = pose.bob;
  const Vec2 hip = Up({88, 128}, b);
  Leg(p, hip, {88 + 14 * pose.stride, 162 - BackLift(pose)}, 20, Shade(skin, 0.6f), 26);
  p.Line(Up({122, 78}, b), Up({134, 122}, b), 17, Shade(skin, 0.75f));
  // Both gradient points share an x, so the shade runs straight down, and both take the bob, so it
  // moves with the body.
  p.FillRoundedRect(44, 62 - b, 90, 72, 18, p.Linear(Up({0, 62}, b), Color::Hex(0xA9B8CC), Up({0, 134}, b), skin));
  p.FillRoundedRect(56, 84 - b, 52, 34, 12, Shade(skin, 1.1f));
  const Vec2 loin[] = {Up({54, 118}, b), Up({124, 118}, b), Up({114, 142}, b), Up({66, 142}, b)};
  p.FillPolygon(loin, cloth);
  Leg(p, hip, {88 - 14 * pose.stride, 162 - FrontLift(pose)}, 20, skin, 26);
  p.FillRoundedRect(48, 34 - b, 40, 36, 11, skin);
  p.Line(Up({50, 46}, b), Up({76, 48}, b), 6, Shade(skin, 0.6f));
  p.FillCircle(Up({58, 53}, b), 3.2f, Color::Hex(0x161010));
  const Vec2 tusk[] = {Up({52, 66}, b), Up({56, 56}, b), Up({60, 66}, b)};
  p.FillPolygon(tusk, Color::Hex(0xF4EEDC));
  // 32 to the hand and 58 of club reach 90 from the shoulder, further than the box's left edge. At
  // the blow's 172 degrees the tip is near x -23, which the 44 pixels of room on that side take
  // in.
  const Vec2 shoulder = Up({66, 80}, b), dir = Dir(pose.swing), hand = shoulder + dir * 32;
  p.Line(shoulder, hand, 17, skin);
  const Vec2 side = Dir(pose.swing - 90);
  const Vec2 club[] = {hand + side * 5, hand + dir * 46 + side * 13, hand + dir * 58, hand + dir * 46 - side * 13, hand - side * 5};
  p.FillPolygon(club, p.Linear(hand, Shade(wood, 1.2f), hand + dir * 58, wood));
  // The studs spread as the club widens: the rows at 34, 44 and 52 sit 3.6, 6.6 and 9 pixels
  // either side of its middle.
  for (float at : {34.0f, 44.0f, 52.0f})
    for (float across : {-1.0f, 1.0f}) p.FillCircle(hand + dir * at + side * (across * (at - 22) * 0.3f), 3, Color::Hex(0xC9CFD6));
  // Painted over the club's narrow end, so the fist closes round it.
  p.FillCircle(hand, 9, skin);
  p.Outline(kRim, kInk);
}

// A little sapper under a barrel, its fuse lit, held overhead to be hurled.
void Bomber(Pen& p, const Pose& pose) {
  const Color skin = Color::Hex(0xC9B26B), bandana = Color::Hex(0xC8312E), barrel = Color::Hex(0x9C6B3B);
  const float b = pose.bob;
  const Vec2 hip = Up({62, 102}, b);
  Leg(p, hip, {62 + 9 * pose.stride, 124 - BackLift(pose)}, 8, Shade(skin, 0.6f), 12);
  p.FillEllipse(Up({64, 90}, b), {20, 18}, skin);
  p.FillEllipse(Up({66, 94}, b), {19, 10}, Color::Hex(0x4C5B3A));
  Leg(p, hip, {62 - 9 * pose.stride, 124 - FrontLift(pose)}, 8, skin, 12);
  p.FillCircle(Up({58, 66}, b), 16, skin);
  const Vec2 cap[] = {Up({41, 64}, b), Up({44, 52}, b), Up({58, 47}, b), Up({73, 52}, b), Up({75, 63}, b)};
  p.FillPolygon(cap, bandana);
  const Vec2 knot[] = {Up({72, 58}, b), Up({88, 52}, b), Up({86, 64}, b)};
  p.FillPolygon(knot, Shade(bandana, 0.85f));
  p.FillCircle(Up({50, 67}, b), 5, Color::White());
  p.FillCircle(Up({48, 68}, b), 2.5f, Color::Hex(0x201810));
  p.Line(Up({44, 76}, b), Up({54, 78}, b), 2.5f, kInk);
  // Barrel, hands and fuse are all placed from this point, so `carry` moves them together: the
  // blow's (-30, 24) takes it from (62, 30) to (32, 54). The arms start at fixed shoulders and
  // stretch to reach it.
  const Vec2 keg = Up(Vec2{62, 30} + pose.carry, b);
  p.Line(Up({52, 82}, b), keg + Vec2{-10, 12}, 6, skin);
  p.Line(Up({72, 82}, b), keg + Vec2{10, 12}, 6, skin);
  p.FillRoundedRect(keg.x - 21, keg.y - 15, 42, 30, 9, p.Linear(keg - Vec2{0, 15}, Shade(barrel, 1.25f), keg + Vec2{0, 15}, barrel));
  p.FillRect(keg.x - 13, keg.y - 15, 4, 30, Color::Hex(0x5A3A1F));
  p.FillRect(keg.x + 9, keg.y - 15, 4, 30, Color::Hex(0x5A3A1F));
  // The fuse leaves the barrel's front end, where the player sees it burn.
  const Vec2 fuseEnd = keg + Vec2{-30, -12};
  p.Line(keg + Vec2{-20, -4}, fuseEnd, 3, kInk);
  p.Outline(kRim, kInk);
  // The spark glows over the rim.
  const float glow = pose.spark ? 8.0f : 6.0f;
  // Eight rays round the fuse's end. They and the two discs scale with `glow`, so frames that
  // alternate `spark` make the fuse flicker.
  for (float angle = 0; angle < 360; angle += 45)
    p.Line(fuseEnd, fuseEnd + Dir(angle) * glow * 1.3f, 2, Color::Hex(0xFF7B1C));
  p.FillCircle(fuseEnd, glow * 0.6f, Color::Hex(0xFFD23F));
  p.FillCircle(fuseEnd, glow * 0.3f, Color::White());
}

// Armoured: a closed helmet with a plume, plate, a kite shield in front and a
// sword swung over it.
void Knight(Pen& p, const Pose& pose) {
  const Color steel = Color::Hex(0xB8C2CC), dark = Color::Hex(0x6F7C88), gold = Color::Hex(0xF2C14E);
  const float b = pose.bob;
  const Vec2 hip = Up({82, 110}, b);
  Leg(p, hip, {82 + 12 * pose.stride, 142 - BackLift(pose)}, 13, dark, 18);
  const Vec2 shoulder = Up({98, 72}, b), dir = Dir(pose.swing), hand = shoulder + dir * 22;
  p.FillRoundedRect(60, 60 - b, 46, 54, 12, p.Linear(Up({60, 0}, b), Color::Hex(0xDCE3EA), Up({106, 0}, b), steel));
  p.FillRect(60, 100 - b, 46, 6, Color::Hex(0x7A5230));
  // The front leg goes on before the shield, whose point hangs down to y 128 in front of it.
  Leg(p, hip, {82 - 12 * pose.stride, 142 - FrontLift(pose)}, 13, steel, 18);
  const Vec2 plume[] = {Up({76, 30}, b), Up({108, 12}, b), Up({118, 22}, b), Up({98, 34}, b)};
  p.FillPolygon(plume, Color::Hex(0xD8343B));
  p.FillRoundedRect(56, 26 - b, 38, 38, 15, p.Linear(Up({56, 0}, b), Color::Hex(0xE4EAF0), Up({94, 0}, b), steel));
  p.FillRect(56, 41 - b, 22, 5, Color::Hex(0x1C2430));
  p.Line(Up({74, 48}, b), Up({74, 60}, b), 2, dark);
  const Vec2 rim[] = {Up({28, 56}, b), Up({66, 52}, b), Up({68, 96}, b), Up({48, 128}, b), Up({26, 96}, b)};
  p.FillPolygon(rim, gold);
  const Vec2 face[] = {Up({33, 61}, b), Up({62, 58}, b), Up({63, 94}, b), Up({48, 120}, b), Up({31, 94}, b)};
  p.FillPolygon(face, p.Linear(Up({33, 60}, b), Color::Hex(0x4178C8), Up({63, 120}, b), Color::Hex(0x24487F)));
  p.Line(Up({47, 66}, b), Up({48, 112}, b), 4, gold);
  p.Line(Up({35, 80}, b), Up({61, 79}, b), 4, gold);
  // The sword comes over the shield's rim when it strikes.
  p.Line(shoulder, hand, 10, steel);
  // Blade, guard and pommel are all laid out from `dir` and `side`, so they turn as one. The tip
  // is 74 from the shoulder: at the rest angle of 275 it stands about 2 pixels above the box, so
  // even the idle frames need room on top.
  const Vec2 side = Dir(pose.swing - 90);
  p.Line(hand + dir * 8, hand + dir * 52, 6, Color::Hex(0xE8EEF2));
  p.Line(hand + dir * 6 - side * 9, hand + dir * 6 + side * 9, 4, gold);
  p.FillCircle(hand - dir * 3, 4, gold);
  p.Outline(kRim, kInk);
}

struct KindArt {
  const char* name;
  int width, height;
  void (*draw)(Pen&, const Pose&);
  float rest;                      // the weapon arm at rest
  std::array<float, 4> attack;     // wind-up, raised, blow, recovery
  std::array<Vec2, 4> attackCarry; // for the bomber: where the barrel goes
  // Measured in the kind's own box, before any room is added and with y down; MakeFrames turns
  // them into the body's bounds.
  float front, top, feet;          // pixels: the body's leading edge, head and soles
  // How far the body rises in the passing frames of the walk; the idle and attack frames use a
  // share of it.
  float bob;
  Vec2 room;                       // pixels added to the left and above for the blows
};

const KindArt& ArtOf(EnemyLook look) {
  // Rows are picked by the look's numeric value, so they must stay in the enum's order. A new kind
  // needs a row, and a larger count both here and in FramesOf.
  static const std::array<KindArt, 5> kinds{{
      {"walker", 120, 120, Walker, 145, {295, 235, 172, 140}, {}, 28, 26, 116, 3, {34, 6}},
      {"runner", 100, 100, Runner, 125, {300, 250, 178, 150}, {}, 25, 16, 96, 2, {28, 4}},
      {"brute", 170, 170, Brute, 135, {300, 250, 172, 128}, {}, 44, 34, 164, 3, {44, 20}},
      {"bomber", 120, 130, Bomber, 110, {}, {Vec2{14, -4}, Vec2{-2, -8}, Vec2{-30, 24}, Vec2{-14, 10}}, 38, 15, 126, 2, {22, 6}},
      {"knight", 150, 150, Knight, 275, {305, 250, 188, 228}, {}, 27, 26, 146, 2, {12, 16}},
  }};
  return kinds[static_cast<size_t>(look)];
}

SpriteRef Draw(const KindArt& art, const std::string& frame, const Pose& pose) {
  const float width = static_cast<float>(art.width) + art.room.x, height = static_cast<float>(art.height) + art.room.y;
  Image image(static_cast<int>(width), static_cast<int>(height));
  Painter painter(image);
  Pen pen(painter, art.room);
  art.draw(pen, pose);
  // The pivot stays on the middle of the kind's own box, whatever room was added.
  const Vec2 pivot{(art.room.x + art.width / 2.0f) / width, (art.height / 2.0f) / height};
  // The walker's image is 154 by 126 with the room, and its pivot (94 / 154, 60 / 126), about
  // (0.61, 0.48). A kind's frames share one size and pivot, so the body doesn't jump between them.
  // The image is moved away here, so the painter and the pen must be done with it.
  return Engine::TextureStore::Main().CreateSprite("enemy/" + std::string(art.name) + "/" + frame, std::move(image),
                                                   kPixelsPerUnit, pivot);
}

EnemyFrames MakeFrames(EnemyLook look) {
  const KindArt& art = ArtOf(look);
  EnemyFrames frames;
  frames.idle.push_back(Draw(art, "idle0", {0, 0, art.rest, {}, false}));
  // A smaller movement than the walk's: the walker rises 1.8 pixels here against 3 there, and its
  // arm turns by 4 degrees.
  frames.idle.push_back(Draw(art, "idle1", {0, art.bob * 0.6f, art.rest + 4, {0, -1}, true}));
  // Contact, passing with the front foot up, contact the other way, passing
  // with the back foot up.
  const float strides[] = {1, 0, -1, 0}, lifts[] = {0, 8, 0, -8};
  // The odd frames are the passing ones: the stride is 0, the body is at its highest and one foot
  // is 8 pixels up. The arm sways with it, for the walker between 141 and 151 degrees.
  for (int i = 0; i < 4; ++i)
    frames.walk.push_back(Draw(art, "walk" + std::to_string(i),
                               {strides[i], i % 2 ? art.bob : 0, art.rest + (i % 2 ? 6.0f : -4.0f), {}, i % 2 == 0,
                                lifts[i]}));
  // Shares of the bob for wind-up, raised, blow and recovery: the body rises with the weapon and
  // drops to its lowest on the blow.
  const float leans[] = {0.3f, 0.6f, 0, 0.2f};
  for (int i = 0; i < 4; ++i)
    frames.attack.push_back(Draw(art, "attack" + std::to_string(i),
                                 {i == 2 ? -0.4f : 0.2f, art.bob * leans[i], art.attack[static_cast<size_t>(i)],
                                  art.attackCarry[static_cast<size_t>(i)], true}));
  // Shares the first idle sprite instead of painting another, so the idle frames must be in place
  // by now.
  frames.dead.push_back(frames.idle.front());
  // The sprite is centred on the object; y goes up in the world.
  const float cx = art.width / 2.0f, cy = art.height / 2.0f;
  // For the walker, in a box of 120 by 120, x is 28 - 60 = -32 pixels and y is 60 - 116 = -56.
  // Taking y from the centre is what turns the image's downward y into the world's upward one.
  frames.bodyMin = {(art.front - cx) / kPixelsPerUnit, (cy - art.feet) / kPixelsPerUnit};
  // The back edge mirrors the front one, pulled in to 0.8 of it: the walker's body runs from -32
  // to 25.6 pixels across, and up to 60 - 26 = 34.
  frames.bodyMax = {(cx - art.front) / kPixelsPerUnit * 0.8f, (cy - art.top) / kPixelsPerUnit};
  return frames;
}

// Draws a digit, minus or point from strokes whose centre lines keep one stroke's width from the
// edges. At a height of 64 that is 9.6: half the stroke takes 4.8, and the rim of 4.48 just fits
// in the rest. Other characters get no strokes.
Image GlyphImage(char c, int width, int height) {
  Image image(width, height);
  Painter p(image);
  const float w = static_cast<float>(width), h = static_cast<float>(height), t = h * 0.15f;
  const float x0 = t, x1 = w - t, y0 = t, y1 = h - t, xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
  const Color white = Color::White();
  // Stands in for a curve with 14 straight strokes. The angles run clockwise from the right, and
  // the sweep goes from `from` to `to` without wrapping, so an arc that passes 360 is written with
  // a larger end.
  const auto arc = [&](Vec2 c, Vec2 r, float from, float to) {
    const int steps = 14;
    Vec2 last = c + Vec2{r.x * std::cos(from * Engine::kDegToRad), r.y * std::sin(from * Engine::kDegToRad)};
    for (int i = 1; i <= steps; ++i) {
      const float a = (from + (to - from) * static_cast<float>(i) / steps) * Engine::kDegToRad;
      const Vec2 next = c + Vec2{r.x * std::cos(a), r.y * std::sin(a)};
      p.Line(last, next, t, white);
      last = next;
    }
  };
  const float rx = (x1 - x0) / 2, upper = (ym - y0) / 2, lower = (y1 - ym) / 2;
  switch (c) {
    case '0': arc({xm, ym}, {rx, (y1 - y0) / 2}, 0, 360); break;
    case '1':
      p.Line({xm - rx * 0.6f, y0 + t * 0.8f}, {xm + rx * 0.15f, y0}, t, white);
      p.Line({xm + rx * 0.15f, y0}, {xm + rx * 0.15f, y1}, t, white);
      break;
    case '2':
      arc({xm, y0 + upper}, {rx, upper}, 190, 360);
      p.Line({x1, y0 + upper}, {x0, y1}, t, white);
      p.Line({x0, y1}, {x1, y1}, t, white);
      break;
    case '3':
      // 450 is 90 plus a full turn: the arc goes from the left over the top and round to the
      // bottom. An end of 90 would sweep the other way, down the left side.
      arc({xm, y0 + upper}, {rx, upper}, 200, 450);
      arc({xm, ym + lower}, {rx, lower}, 270, 520);
      break;
    case '4':
      p.Line({x1 - rx * 0.4f, y1}, {x1 - rx * 0.4f, y0}, t, white);
      p.Line({x1 - rx * 0.4f, y0}, {x0, ym + lower * 0.5f}, t, white);
      p.Line({x0, ym + lower * 0.5f}, {x1, ym + lower * 0.5f}, t, white);
      break;
    case '5':
      p.Line({x1, y0}, {x0 + rx * 0.2f, y0}, t, white);
      p.Line({x0 + rx * 0.2f, y0}, {x0, ym}, t, white);
      arc({xm, ym + lower * 0.9f}, {rx, lower * 1.1f}, 215, 505);
      break;
    case '6':
      arc({xm + rx * 0.2f, ym + lower * 0.2f}, {rx * 1.1f, (y1 - y0) / 2 + lower * 0.2f}, 200, 280);
      arc({xm, ym + lower}, {rx, lower}, 0, 360);
      break;
    case '7':
      p.Line({x0, y0}, {x1, y0}, t, white);
      p.Line({x1, y0}, {xm - rx * 0.3f, y1}, t, white);
      break;
    case '8':
      arc({xm, y0 + upper}, {rx * 0.85f, upper}, 0, 360);
      arc({xm, ym + lower}, {rx, lower}, 0, 360);
      break;
    case '9':
      arc({xm, y0 + upper}, {rx, upper}, 0, 360);
      p.Line({x1, y0 + upper}, {xm - rx * 0.2f, y1}, t, white);
      break;
    case '-': p.Line({x0, h / 2}, {x1, h / 2}, t, white); break;
    case '.': p.FillCircle({w / 2, y1 - t * 0.2f}, t * 0.75f, white); break;
    default: break;
  }
  p.Outline(h * 0.07f, kInk);
  return image;
}

}  // namespace

const EnemyFrames& FramesOf(EnemyLook look) {
  // One slot for each look. The frames sit on the heap and are never replaced, so a returned
  // reference stays good for as long as the program runs.
  static std::array<std::unique_ptr<EnemyFrames>, 5> made;
  auto& frames = made[static_cast<size_t>(look)];
  if (!frames) frames = std::make_unique<EnemyFrames>(MakeFrames(look));
  return *frames;
}

// Paints straight into the caller's image and keeps nothing. `origin` is where the box's top left
// corner goes, and the room isn't added: what reaches past the box, such as the tip of the
// knight's sword, lands outside it.
void PaintIcon(Engine::Painter& painter, EnemyLook look, float scale, Vec2 origin) {
  const KindArt& art = ArtOf(look);
  Pen pen(painter, origin, scale);
  art.draw(pen, {0, 0, art.rest, {}, true});
}

// Painted on the first call and shared from then on. The trough is inset by 3 pixels all round,
// which leaves 78 by 10 for the fill.
SpriteRef HealthBarBack() {
  static SpriteRef sprite = [] {
    Image image(84, 16);
    Painter p(image);
    p.FillRoundedRect(0, 0, 84, 16, 8, Color::Hex(0x1B1410, 0.85f));
    p.FillRoundedRect(3, 3, 78, 10, 5, Color::Hex(0x4A2A22));
    return Engine::TextureStore::Main().CreateSprite("enemy/hp_back", std::move(image), kPixelsPerUnit);
  }();
  return sprite;
}

// The pivot is the middle of the left end, so scaling the width shortens the bar from the right
// while its left end stays put. It is as high as the trough in HealthBarBack and 2 pixels
// narrower.
SpriteRef HealthBarFill() {
  static SpriteRef sprite = [] {
    Image image(76, 10);
    Painter p(image);
    p.FillRoundedRect(0, 0, 76, 10, 5, Fill::Linear({0, 0}, Color::Hex(0xFF6B57), {0, 10}, Color::Hex(0xD3281E)));
    p.FillRoundedRect(3, 1, 70, 3, 1.5f, Color::Hex(0xFFFFFF, 0.35f));
    return Engine::TextureStore::Main().CreateSprite("enemy/hp_fill", std::move(image), kPixelsPerUnit, {0, 0.5f});
  }();
  return sprite;
}

std::shared_ptr<const GlyphSet> DamageGlyphs() {
  static std::shared_ptr<const GlyphSet> set = [] {
    // Drawn at twice the density they are shown at, for a clean edge.
    constexpr int kHeight = 64;
    constexpr float kDensity = kPixelsPerUnit * 2;
    auto glyphs = std::make_shared<GlyphSet>();
    for (char c : std::string("0123456789-.")) {
      const int width = c == '.' ? 24 : c == '-' ? 34 : 42;
      // Stored under the character's own code. The advance is 6 pixels short of the picture's
      // width, so neighbours overlap at their rims: a digit 42 wide moves on by 36, or 18 at the
      // density it is shown at.
      glyphs->glyphs[static_cast<size_t>(c)] = {
          Engine::TextureStore::Main().CreateSprite(std::string("glyph/") + c, GlyphImage(c, width, kHeight), kDensity),
          (static_cast<float>(width) - 6) / kDensity};
    }
    return glyphs;
  }();
  return set;
}

}  // namespace Tavrin::Plumeward::EnemyArt
