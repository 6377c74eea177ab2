/*
 * Draws the screens' own icons, one function each, with a table at the end that pairs them with
 * their names. Pictures such as the chest or the shop bag are stacked from plain shapes, later
 * ones covering the joins of earlier ones, and finish with the pen's Rim, which inks the whole
 * outline at once. Button signs are inked shape by shape instead, mostly through Sign. Where
 * strokes of one sign meet, the ink of all of them goes down before the white, so that they merge
 * into one figure.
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
constexpr Color kWhite = Color::White();

// Button signs are white, rimmed in ink, so they read on any button colour.
void Sign(const IconPen& pen, std::span<const Vec2> shape) { pen.InkedPolygon(shape, kWhite, 0.04f); }

// The pen's coin has no ink of its own, so the rim is added here. Its dark lower disc reaches
// further down than the face reaches up, which the centre at 0.48 makes up for: it spans about
// 0.09 to 0.93, leaving room for a rim of 0.035.
void Coin(const IconPen& pen) {
  pen.Coin({0.5f, 0.48f}, 0.42f);
  pen.Rim(0.035f);
}

void Chest(const IconPen& pen) {
  auto& p = pen.p;
  const float s = pen.s;
  const Color wood = Color::Hex(0xB0703A), dark = Color::Hex(0x6E4422);
  // Body, then the rounded lid over it.
  p.FillRoundedRect(0.1f * s, 0.44f * s, 0.8f * s, 0.44f * s, 0.06f * s, pen.Down(0.44f, Color::Hex(0xC98650), 0.88f, dark));
  p.FillRoundedRect(0.1f * s, 0.18f * s, 0.8f * s, 0.32f * s, 0.14f * s, pen.Down(0.18f, Color::Hex(0xE0A068), 0.5f, wood));
  // The dark seam lies over the lid's lower edge, which ends at 0.5, and so has to follow both
  // wooden parts.
  p.FillRect(0.1f * s, 0.45f * s, 0.8f * s, 0.05f * s, Color::Hex(0x4A2C14));
  // The straps come after the seam, so they run unbroken from the lid's top at 0.18 to the chest's
  // foot at 0.88.
  for (float x : {0.2f, 0.72f})
    p.FillRect(x * s, 0.18f * s, 0.08f * s, 0.7f * s, pen.Down(0.18f, kGoldTones.light, 0.88f, kGoldTones.edge));
  // The lock plate.
  p.FillRoundedRect(0.41f * s, 0.38f * s, 0.18f * s, 0.22f * s, 0.04f * s, pen.Down(0.38f, kGoldTones.light, 0.6f, kGoldTones.base));
  // Keyhole: a disc with a narrow slot that starts at the disc's centre, so the two join without a
  // gap.
  p.FillCircle(pen.At(0.5f, 0.47f), 0.03f * s, kInk);
  p.FillRect(0.49f * s, 0.47f * s, 0.02f * s, 0.07f * s, kInk);
  pen.Gloss(0.16f, 0.2f, 0.68f, 0.1f);
  pen.Rim();
}

void Quest(const IconPen& pen) {
  auto& p = pen.p;
  const float s = pen.s;
  const Color paper = Color::Hex(0xFFF4DC), shade = Color::Hex(0xE2C79A);
  // A scroll: the sheet between two rolls, lines of writing and a wax seal.
  p.FillRect(0.2f * s, 0.16f * s, 0.6f * s, 0.68f * s, pen.Down(0.16f, paper, 0.84f, shade));
  // Each roll is centred on one end of the sheet and hides its cut edge. The rolls are also wider
  // than the sheet, 0.76 against 0.6.
  for (float y : {0.16f, 0.84f})
    p.FillRoundedRect(0.12f * s, (y - 0.06f) * s, 0.76f * s, 0.12f * s, 0.06f * s, pen.Down(y - 0.06f, paper, y + 0.06f, Color::Hex(0xC9A66E)));
  for (int i = 0; i < 4; ++i) {
    const float y = 0.32f + 0.1f * static_cast<float>(i);
    // The fourth line stops at 0.5 to leave room for the seal, whose left edge is at 0.66 - 0.1 =
    // 0.56.
    p.Line(pen.At(0.28f, y), pen.At(i == 3 ? 0.5f : 0.72f, y), 0.035f * s, Color::Hex(0x8A6A4A));
  }
  p.FillCircle(pen.At(0.66f, 0.68f), 0.1f * s, Color::Hex(0xA8302E));
  // The lighter disc is shifted up and left by 0.01, which leaves the dark edge a little thicker
  // at the lower right.
  p.FillCircle(pen.At(0.65f, 0.67f), 0.065f * s, Color::Hex(0xE0524A));
  pen.Rim();
}

// The shackle is a whole ring, and the body, painted after it from y = 0.42 down, hides its lower
// part so that only the arch shows. The other order would lay the ring over the body.
void Lock(const IconPen& pen) {
  auto& p = pen.p;
  const float s = pen.s;
  const Color steel = Color::Hex(0xA9B4BF);
  // The shackle, then the body over its feet.
  p.StrokeCircle(pen.At(0.5f, 0.38f), 0.2f * s, 0.09f * s, steel);
  p.FillRoundedRect(0.18f * s, 0.42f * s, 0.64f * s, 0.46f * s, 0.08f * s, pen.Down(0.42f, kGoldTones.light, 0.88f, kGoldTones.edge));
  p.FillCircle(pen.At(0.5f, 0.6f), 0.07f * s, kInk);
  // These corners are in pixels, since they go straight to the painter. The slot widens from 0.06
  // to 0.12 and starts inside the round hole above it.
  const Vec2 slot[] = {pen.At(0.47f, 0.62f), pen.At(0.53f, 0.62f), pen.At(0.56f, 0.76f), pen.At(0.44f, 0.76f)};
  p.FillPolygon(slot, kInk);
  pen.Gloss(0.24f, 0.45f, 0.52f, 0.1f);
  pen.Rim();
}

void StarOn(const IconPen& pen) {
  // The centre is below the middle because a star reaches further up than down: the top tip is at
  // 0.08 and the two lowest at about 0.91, so the figure as a whole looks centred.
  const std::vector<Vec2> star = pen.Star({0.5f, 0.54f}, 0.46f, 0.21f);
  pen.p.FillPolygon(star, pen.Down(0.1f, kGoldTones.light, 0.9f, kGoldTones.base));
  const std::vector<Vec2> inner = pen.Star({0.5f, 0.56f}, 0.26f, 0.12f);
  // At an alpha of 0.6 the gold shading beneath still shows through the pale inner star.
  pen.p.FillPolygon(inner, Color::Hex(0xFFF6C8, 0.6f));
  pen.Rim();
}

// An empty star: a light outline round a solid slate middle, so a missing star
// differs by shape, not just by colour, and still shows on a dark panel.
void StarOff(const IconPen& pen) {
  std::vector<Vec2> ring = pen.Star({0.5f, 0.54f}, 0.46f, 0.21f);
  // Outline and hole become one polygon for the even-odd rule. Each loop returns to its own first
  // point, so the path crosses from outline to hole and back along the same line and adds no area.
  // Without the repeated points a wedge would be filled or cut between the two.
  ring.push_back(ring.front());
  const std::vector<Vec2> hole = pen.Star({0.5f, 0.555f}, 0.28f, 0.125f);
  ring.insert(ring.end(), hole.begin(), hole.end());
  ring.push_back(hole.front());
  pen.p.FillPolygon(ring, pen.Down(0.1f, Color::Hex(0xE4E7EF), 0.9f, Color::Hex(0xA3A9BB)));
  // The hole has its own points, so this fill matches the cut edge exactly.
  pen.p.FillPolygon(hole, pen.Down(0.2f, Color::Hex(0x6C7391), 0.9f, Color::Hex(0x4E5470)));
  pen.Rim();
}

void Pause(const IconPen& pen) {
  // The bars cover 0.26 to 0.42 and 0.58 to 0.74, mirrored about the middle. The gap of 0.16
  // leaves 0.08 clear between their ink rims of 0.04.
  for (float x : {0.26f, 0.58f}) {
    const Vec2 bar[] = {{x, 0.2f}, {x + 0.16f, 0.2f}, {x + 0.16f, 0.8f}, {x, 0.8f}};
    Sign(pen, bar);
  }
}

void Settings(const IconPen& pen) {
  // A gear with eight teeth and a hole through its middle.
  std::vector<Vec2> gear;
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    // Four points make a tooth, so there are 32, each 11.25 degrees apart. The shift of half a
    // step puts points 0 and 1 at -5.6 and +5.6 degrees, which centres the first tooth on the x
    // axis.
    const float a = 2 * kPi * (static_cast<float>(i) - 0.5f) / static_cast<float>(teeth * 4);
    // Points 0 and 1 of each four lie on the tooth's tip, 2 and 3 in the gap after it.
    const float r = (i % 4 == 0 || i % 4 == 1) ? 0.44f : 0.33f;
    gear.push_back(pen.At(0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r));
  }
  const float rim = std::max(2.0f, 0.04f * pen.s);
  // The ink is laid while the list holds only the gear's outline. Once the hole is appended, the
  // same loop would also draw the joining line between the two.
  for (size_t i = 0; i < gear.size(); ++i) pen.p.Line(gear[i], gear[(i + 1) % gear.size()], 2 * rim, kInk);
  gear.push_back(gear.front());
  const std::vector<Vec2> hole = pen.Ring({0.5f, 0.5f}, 0.13f);
  gear.insert(gear.end(), hole.begin(), hole.end());
  gear.push_back(hole.front());
  pen.p.FillPolygon(gear, kWhite);
  // Comes after the white fill, so the full line of twice the rim shows, half over the gear and
  // half in the hole.
  pen.p.StrokeCircle(pen.At(0.5f, 0.5f), 0.13f * pen.s, 2 * rim, kInk);
}

void Home(const IconPen& pen) {
  const Vec2 house[] = {{0.5f, 0.12f}, {0.9f, 0.5f}, {0.78f, 0.5f}, {0.78f, 0.86f}, {0.22f, 0.86f}, {0.22f, 0.5f}, {0.1f, 0.5f}};
  Sign(pen, house);
  // The door ends at 0.86, level with the foot of the house, so it meets the ink rim there.
  pen.p.FillRoundedRect(0.41f * pen.s, 0.58f * pen.s, 0.18f * pen.s, 0.28f * pen.s, 0.04f * pen.s, kInk);
}

// A thick arc from `from` to `to` degrees (y down) with an arrow head at its end.
void ArcArrow(const IconPen& pen, float from, float to) {
  // The arc is drawn as short straight lines about this centre. With y down, growing angles turn
  // clockwise on the screen, so Replay's -60 to 215 is a clockwise sweep of 275 degrees.
  const Vec2 c{0.5f, 0.52f};
  const float r = 0.3f;
  const auto point = [&](float deg) {
    const float a = deg * kPi / 180;
    return Vec2{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
  };
  const float rim = std::max(2.0f, 0.04f * pen.s);
  const float end = to * kPi / 180, dir = to > from ? 1.0f : -1.0f;
  // `tip` is the end of the arc and the middle of the head's base; the head's point lies 0.2
  // further along the tangent. `dir` flips the tangent when `to` is below `from`. For 215 degrees
  // the arc ends near (0.25, 0.35) and the head points up and to the right.
  const Vec2 tip = point(to), tangent{-std::sin(end) * dir, std::cos(end) * dir}, out{std::cos(end), std::sin(end)};
  const Vec2 head[] = {tip + out * 0.16f, tip + tangent * 0.2f, tip - out * 0.16f};
  for (int pass = 0; pass < 2; ++pass) {
    const float width = 0.13f * pen.s + (pass == 0 ? 2 * rim : 0);
    const Color color = pass == 0 ? kInk : kWhite;
    for (int i = 0; i < 24; ++i) {
      const float a0 = from + (to - from) * static_cast<float>(i) / 24, a1 = from + (to - from) * static_cast<float>(i + 1) / 24;
      pen.p.Line(pen.At(point(a0).x, point(a0).y), pen.At(point(a1).x, point(a1).y), width, color);
    }
    // The head goes between the ink arc and the white arc. The white shaft then runs over the ink
    // at the head's base, and no dark line parts the two.
    if (pass == 0) {
      pen.InkedPolygon(head, kWhite, 0.04f);
    }
  }
  const Vec2 inner[] = {pen.At(head[0].x, head[0].y), pen.At(head[1].x, head[1].y), pen.At(head[2].x, head[2].y)};
  pen.p.FillPolygon(inner, kWhite);
}

void Replay(const IconPen& pen) { ArcArrow(pen, -60, 215); }

void Next(const IconPen& pen) {
  const Vec2 arrow[] = {{0.16f, 0.38f}, {0.5f, 0.38f}, {0.5f, 0.16f}, {0.86f, 0.5f}, {0.5f, 0.84f}, {0.5f, 0.62f}, {0.16f, 0.62f}};
  Sign(pen, arrow);
}

// Next with each x replaced by 1 - x, so 0.86 becomes 0.14. A change to one arrow belongs in the
// other too.
void Prev(const IconPen& pen) {
  const Vec2 arrow[] = {{0.84f, 0.38f}, {0.5f, 0.38f}, {0.5f, 0.16f}, {0.14f, 0.5f}, {0.5f, 0.84f}, {0.5f, 0.62f}, {0.84f, 0.62f}};
  Sign(pen, arrow);
}

void Music(const IconPen& pen) {
  // Two notes under one beam.
  const Vec2 beam[] = {{0.36f, 0.24f}, {0.8f, 0.14f}, {0.8f, 0.26f}, {0.36f, 0.36f}};
  const float rim = std::max(2.0f, 0.04f * pen.s);
  for (int pass = 0; pass < 2; ++pass) {
    // A line's thickness counts both sides, so it takes `grow` twice, while the note heads are
    // sized from their centre and take it once. The ink is then equally wide around both.
    const float grow = pass == 0 ? rim : 0;
    const Color color = pass == 0 ? kInk : kWhite;
    // The second note is the first moved by 0.38 to the right and 0.1 up, stem and head alike.
    pen.p.Line(pen.At(0.39f, 0.3f), pen.At(0.39f, 0.72f), 0.07f * pen.s + 2 * grow, color);
    pen.p.Line(pen.At(0.77f, 0.2f), pen.At(0.77f, 0.62f), 0.07f * pen.s + 2 * grow, color);
    pen.p.FillEllipse(pen.At(0.3f, 0.74f), Vec2{0.12f, 0.09f} * pen.s + Vec2{grow, grow}, color);
    pen.p.FillEllipse(pen.At(0.68f, 0.64f), Vec2{0.12f, 0.09f} * pen.s + Vec2{grow, grow}, color);
    // The beam is inked between the passes, so the white stems of the second pass cover its rim
    // where they meet it.
    if (pass == 0) pen.InkedPolygon(beam, kWhite, 0.04f);
  }
  std::vector<Vec2> inner;
  for (const Vec2 point : beam) inner.push_back(pen.At(point.x, point.y));
  pen.p.FillPolygon(inner, kWhite);
}

void Sound(const IconPen& pen) {
  const Vec2 speaker[] = {{0.12f, 0.38f}, {0.28f, 0.38f}, {0.5f, 0.18f}, {0.5f, 0.82f}, {0.28f, 0.62f}, {0.12f, 0.62f}};
  Sign(pen, speaker);
  const float rim = std::max(2.0f, 0.04f * pen.s);
  // Both waves are inked before either is white. They are 0.14 apart and each inked band reaches
  // 0.075 from its middle, so the bands merge into one dark ground.
  for (int pass = 0; pass < 2; ++pass)
    for (float r : {0.16f, 0.3f})
      for (int i = 0; i < 12; ++i) {
        // Each wave spans -45 to 45 degrees in 12 pieces of 7.5 degrees, opening to the right of
        // the speaker.
        const float a0 = (-45 + 90 * static_cast<float>(i) / 12) * kPi / 180, a1 = (-45 + 90 * static_cast<float>(i + 1) / 12) * kPi / 180;
        pen.p.Line(pen.At(0.52f + std::cos(a0) * r, 0.5f + std::sin(a0) * r), pen.At(0.52f + std::cos(a1) * r, 0.5f + std::sin(a1) * r),
                   0.07f * pen.s + (pass == 0 ? 2 * rim : 0), pass == 0 ? kInk : kWhite);
      }
}

void Check(const IconPen& pen) {
  const Vec2 tick[] = {{0.1f, 0.52f}, {0.26f, 0.36f}, {0.42f, 0.52f}, {0.76f, 0.16f}, {0.92f, 0.32f}, {0.42f, 0.84f}};
  // Green instead of the signs' white, so it inks its own shape rather than going through Sign.
  pen.InkedPolygon(tick, pen.Down(0.16f, Color::Hex(0x8BE36B), 0.84f, Color::Hex(0x2E8A2C)), 0.04f);
}

void Close(const IconPen& pen) {
  pen.InkedLine({0.22f, 0.22f}, {0.78f, 0.78f}, 0.16f, kWhite);
  pen.InkedLine({0.22f, 0.78f}, {0.78f, 0.22f}, 0.16f, kWhite);
  // The second stroke's ink cut across the first one. Painting the first again without ink
  // restores the white crossing.
  pen.p.Line(pen.At(0.22f, 0.22f), pen.At(0.78f, 0.78f), 0.16f * pen.s, kWhite);
}

void Shop(const IconPen& pen) {
  auto& p = pen.p;
  const float s = pen.s;
  // A shopping bag with a coin stamped on it.
  p.StrokeCircle(pen.At(0.5f, 0.3f), 0.16f * s, 0.06f * s, Color::Hex(0x8A4E26));
  const Vec2 bag[] = {pen.At(0.16f, 0.34f), pen.At(0.84f, 0.34f), pen.At(0.9f, 0.9f), pen.At(0.1f, 0.9f)};
  p.FillPolygon(bag, pen.Down(0.34f, Color::Hex(0xFFB467), 0.9f, Color::Hex(0xC2521F)));
  pen.Gloss(0.2f, 0.37f, 0.6f, 0.1f);
  // The coin brings no ink, and the final Rim follows the outline of the whole icon, so the coin
  // reads as a stamp on the bag.
  pen.Coin({0.5f, 0.64f}, 0.17f);
  pen.Rim();
}

void Booster(const IconPen& pen) {
  auto& p = pen.p;
  const float s = pen.s;
  // A potion: a round flask of glowing brew with a cork.
  p.FillRoundedRect(0.4f * s, 0.08f * s, 0.2f * s, 0.12f * s, 0.03f * s, Color::Hex(0xB0703A));
  p.FillRect(0.41f * s, 0.18f * s, 0.18f * s, 0.2f * s, Color::Hex(0xDDEAF5));
  p.FillCircle(pen.At(0.5f, 0.6f), 0.3f * s, Color::Hex(0xDDEAF5));
  // The brew is smaller than the flask and set 0.02 lower, so the glass shows 0.04 wide at the
  // sides but only 0.02 at the bottom.
  p.FillCircle(pen.At(0.5f, 0.62f), 0.26f * s, pen.Lit({0.5f, 0.62f}, 0.26f, {Color::Hex(0xF0C8FF), Color::Hex(0x9362E8), Color::Hex(0x5C3AA6)}));
  p.FillRect(0.26f * s, 0.42f * s, 0.48f * s, 0.12f * s, Color::Hex(0xDDEAF5));
  for (const Vec2 bubble : {Vec2{0.42f, 0.66f}, Vec2{0.58f, 0.58f}, Vec2{0.52f, 0.76f}})
    p.FillCircle(pen.At(bubble.x, bubble.y), 0.035f * s, Color::Hex(0xFFFFFF, 0.7f));
  // Taller than wide, so the pen rounds it by half of 0.12 and it becomes an upright streak down
  // the left of the glass.
  pen.Gloss(0.3f, 0.38f, 0.12f, 0.3f);
  pen.Rim();
}

void Ad(const IconPen& pen) {
  auto& p = pen.p;
  const float s = pen.s;
  // A screen playing a video.
  p.FillRoundedRect(0.08f * s, 0.2f * s, 0.84f * s, 0.6f * s, 0.1f * s, pen.Down(0.2f, Color::Hex(0x7CC8FF), 0.8f, Color::Hex(0x2357A8)));
  // The dark screen is inset by 0.07 on all four sides, which leaves the blue casing as an even
  // frame.
  p.FillRoundedRect(0.15f * s, 0.27f * s, 0.7f * s, 0.46f * s, 0.06f * s, pen.Down(0.27f, Color::Hex(0x3A4A66), 0.73f, Color::Hex(0x1E2630)));
  const Vec2 play[] = {{0.42f, 0.36f}, {0.64f, 0.5f}, {0.42f, 0.64f}};
  pen.InkedPolygon(play, kWhite, 0.02f);
  // The stand begins at about 0.83, just under the casing's edge at 0.8. The rim of 0.05 around
  // both is wider than that gap, so ink joins them.
  p.Line(pen.At(0.36f, 0.86f), pen.At(0.64f, 0.86f), 0.06f * s, Color::Hex(0x2357A8));
  pen.Rim();
}

// The names are the keys the icons go by, and the array's length follows from the list.
constexpr std::array kScreenIcons{
    IconRecipe{"coin", Coin},         IconRecipe{"chest", Chest},     IconRecipe{"quest", Quest},
    IconRecipe{"lock", Lock},         IconRecipe{"star_on", StarOn},  IconRecipe{"star_off", StarOff},
    IconRecipe{"pause", Pause},       IconRecipe{"settings", Settings}, IconRecipe{"home", Home},
    IconRecipe{"replay", Replay},     IconRecipe{"next", Next},       IconRecipe{"prev", Prev},
    IconRecipe{"music", Music},       IconRecipe{"sound", Sound},     IconRecipe{"check", Check},
    IconRecipe{"shop", Shop},         IconRecipe{"booster", Booster}, IconRecipe{"ad", Ad},
    IconRecipe{"close", Close},
};

}  // namespace

// Refers to the constant table itself, which lives as long as the program, so nothing is copied.
std::span<const IconRecipe> ScreenIcons() { return kScreenIcons; }

}  // namespace Tavrin::Plumeward::Icons
