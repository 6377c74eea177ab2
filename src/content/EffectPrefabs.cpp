/*
 * Builds the combat effects as scene objects: a root that carries the playback, the sound and, for
 * some, camera shake or damage, with a child sprite for each moving piece. RegisterEffectPrefabs
 * hands the Build functions to the prefab library; each takes an empty root, lets EffectPieces add
 * the playback, describes its pieces as tracks and attaches the sound through Feel. Tracks are
 * plain values that a recipe may alter and add again, since Add and Burst work on copies. Each
 * Build function holds one static crowd that its copies share. Sorting orders decide which piece
 * covers which, with smoke or dust lowest.
 */
#include "content/EffectPrefabs.h"

#include <cmath>
#include <string>

#include "combat/effects/EffectPlayback.h"
#include "combat/effects/ExplosionController.h"
#include "combat/effects/VFXController.h"
#include "content/ArtScatter.h"
#include "content/EffectArt.h"
#include "content/GameLayers.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
using SpriteRef = EffectSprites::SpriteRef;

// Keeps the colour and drops only the alpha, so a piece tinted white at both ends fades out
// without changing hue on the way.
Color Fade(Color c) { return {c.r, c.g, c.b, 0}; }

// Builds an effect's pieces, its copies sharing `crowd`; `size` scales every
// track's reach and sprites alike, for an effect its user shows at another
// scale.
class EffectPieces {
 public:
  // Adds the playback to the root at once, so a root gets one EffectPieces and all its pieces go
  // through that. The playback is given the crowd's address, which is why the recipes keep their
  // crowds in static variables: a crowd has to outlive the copies that point at it.
  EffectPieces(SceneObject& root, EffectCrowd& crowd, float size = 1)
      : m_root(root), m_playback(root.AddComponent<EffectPlayback>()), m_size(size) {
    root.SetLayer(GameLayer::Effect);
    m_playback->SetCrowd(&crowd);
  }

  // Makes a child with its own renderer, scales the track and hands both to the playback. The
  // track comes by value, so the scaling touches this piece alone and the caller can add the same
  // track again. Distances, fall and sprite scales take the size; times, angles and spin don't, so
  // a resized effect keeps its pace.
  void Add(const char* name, const SpriteRef& sprite, int order, EffectTrack track) {
    SceneObject* piece = SceneObject::Create(name, &m_root.transform());
    piece->SetLayer(GameLayer::Effect);
    auto* renderer = piece->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName("Effect");
    renderer->sortingOrder = order;
    track.from = track.from * m_size;
    track.to = track.to * m_size;
    track.fall *= m_size;
    track.scaleFrom = track.scaleFrom * m_size;
    track.scaleTo = track.scaleTo * m_size;
    m_playback->AddPiece(renderer, track);
  }

  // `count` pieces flung from `center` over the arc from `fromDegrees` through
  // `spanDegrees`, each `near` out at the start and about `far` out at the end,
  // turned to face the way it flies. The track's own from and to drift them
  // all alike (smoke rising); sizes and timings differ a little piece to piece.
  // Every other one is of detail 1 and every other of the rest of detail 2,
  // so a light play flings half as many and the lightest a quarter.
  void Burst(const char* name, const SpriteRef& sprite, int order, int count, const EffectTrack& track, Vec3 center,
             float fromDegrees, float spanDegrees, float near, float far) {
    for (int i = 0; i < count; ++i) {
      // The arc is cut into `count` equal slots and each piece sits at the middle of its slot,
      // shifted by 0.35 of a slot times the scatter. With 6 pieces from 105 over 150 degrees a
      // slot is 25 degrees wide, and the first piece flies at 117.5 before scatter.
      const float degrees = fromDegrees + spanDegrees * (static_cast<float>(i) + 0.5f + 0.35f * ArtScatter(i, order)) /
                                              static_cast<float>(count);
      const float radians = degrees * Engine::kDegToRad;
      const Vec3 way{std::cos(radians), std::sin(radians), 0};
      // One factor for both ends of the track, so a piece drawn larger stays larger for its whole
      // life. Each trait asks for scatter with its own offset from `order`, so that distance,
      // life, delay and size don't all vary together.
      const float size = 1 + 0.25f * ArtScatter(i, order + 4);
      EffectTrack t = track;
      t.from = center + way * near + track.from;
      // Pieces start exactly `near` out and only the end distance is scattered. The track's own
      // drift is added unrotated: smoke with a `to` of 0.45 up rises by that much whichever way it
      // was flung.
      t.to = center + way * (far * (1 + 0.25f * ArtScatter(i, order + 1))) + track.to;
      t.scaleFrom = track.scaleFrom * size;
      t.scaleTo = track.scaleTo * size;
      t.angle += degrees;
      t.life = track.life * (1 + 0.2f * ArtScatter(i, order + 2));
      // Adding 1 keeps the extra delay from going below zero as long as the scatter is no less
      // than -1, so no piece starts ahead of its burst.
      t.delay = track.delay + 0.02f * (ArtScatter(i, order + 3) + 1);
      // Only a track of detail 0 is thinned here; one that names its own detail passes it on to
      // its pieces. Of 10 pieces, numbers 1, 3, 5, 7 and 9 get detail 1, 2 and 6 get detail 2, and
      // 0, 4 and 8 stay at 0, so pieces go from all round the arc.
      if (track.detail == 0 && i % 2 == 1) t.detail = 1;
      if (track.detail == 0 && i % 4 == 2) t.detail = 2;
      Add(name, sprite, order, t);
    }
  }

 private:
  SceneObject& m_root;
  EffectPlayback* m_playback;
  float m_size;
};

// Fall, spin, angle, detail and the eases keep EffectTrack's defaults until the caller sets them
// on the returned value.
EffectTrack Track(float delay, float life, Vec3 from, Vec3 to, Vec2 scaleFrom, Vec2 scaleTo, Color tintFrom,
                  Color tintTo) {
  EffectTrack t;
  t.delay = delay;
  t.life = life;
  t.from = from;
  t.to = to;
  t.scaleFrom = scaleFrom;
  t.scaleTo = scaleTo;
  t.tintFrom = tintFrom;
  t.tintTo = tintTo;
  return t;
}

Vec2 Even(float s) { return {s, s}; }

struct Shake {
  float seconds, amount, decrease;
};

// The effect's sound, and its camera shake if it has one.
void Feel(SceneObject& root, std::string_view sound, const Shake* shake = nullptr) {
  auto* vfx = root.AddComponent<VFXController>();
  vfx->m_sounds = {std::string(sound)};
  if (!shake) return;
  vfx->m_useCamShake = true;
  vfx->m_shakeDur = shake->seconds;
  vfx->m_shakeFreq = shake->amount;
  vfx->m_shakeAmp = shake->decrease;
}

// World units the camera strays by, fading out linearly.
constexpr Shake kBomberShake{0.35f, 0.16f, 1};
constexpr Shake kMissileShake{0.22f, 0.08f, 1};

// The ring sprite's rim lies this far out at scale 1.
constexpr float kRingRimAtScale1 = 0.54f;
// The scale at which the explosion's wave ends. BuildMissileBlastEffect divides by it to fit the
// wave to the damage radius, so the wave's track has to go on using this constant.
constexpr float kShockWaveScale = 3.6f;

// A gun shows its muzzle effect at 0.4 of the prefab's size (GunVisual), and
// the flash should still reach about a unit's width past the muzzle.
constexpr float kMuzzleSize = 0.9f / 0.4f;

// Plays of one effect running at once from which a new one is light (see
// EffectCrowd): above what the busiest moments of the real levels reach, so
// a level looks as made and only a bigger crowd thins out. Each effect's
// recipe keeps its crowd, shared by all its copies.
constexpr int kHitCrowd = 16;
constexpr int kMuzzleCrowd = 16;
// Used by two recipes, but each has its own crowd of this size: bombers' blows don't count towards
// the missiles' limit, nor the other way round.
constexpr int kBlowCrowd = 6;
constexpr int kEnemyCrowd = 10;  // appearing or dying at once
constexpr int kFireballCrowd = 8;

}  // namespace

void BuildHitEffect(SceneObject& root) {
  static EffectCrowd crowd{kHitCrowd};
  const EffectSprites& art = EffectArt();
  EffectPieces fx(root, crowd);
  EffectTrack dust = Track(0.02f, 0.3f, {-0.05f, 0, 0}, {-0.25f, 0.12f, 0}, Even(0.18f), Even(0.42f),
                           Color::Hex(0xE8D8C0, 0.7f), Color::Hex(0xC8B8A0, 0));
  // This puff has detail 2 and the next one detail 1, so a light play still shows this one and the
  // lightest shows neither.
  dust.detail = 2;
  fx.Add("Dust", art.puff, 20, dust);
  dust.to = {-0.2f, -0.1f, 0};
  dust.delay = 0.05f;
  dust.detail = 1;
  fx.Add("Dust", art.puff, 20, dust);
  fx.Add("Glow", art.glow, 25,
         Track(0, 0.16f, {}, {}, Even(0.3f), Even(0.9f), Color::Hex(0xFFE9A0, 0.9f), Color::Hex(0xFF9A3A, 0)));
  // The sparks fly over 105 to 255 degrees, 75 either side of 180, which is local -x.
  EffectTrack spark = Track(0, 0.2f, {}, {}, {0.7f, 0.9f}, {0.25f, 0.45f}, Color::Hex(0xFFF2B0),
                            Color::Hex(0xFF8A2A, 0));
  spark.fall = 0.08f;
  // Back against the shot, the way chips fly off a struck surface.
  fx.Burst("Spark", art.spark, 28, 6, spark, {}, 105, 150, 0.05f, 0.55f);
  EffectTrack flash = Track(0, 0.1f, {}, {}, Even(0.25f), Even(0.7f), Color::White(), Color::Hex(0xFFF3C0, 0));
  flash.angle = 15;
  flash.spin = 30;
  fx.Add("Flash", art.star, 30, flash);
  Feel(root, EffectSound::Hit);
}

void BuildMuzzleEffect(SceneObject& root) {
  const EffectSprites& art = EffectArt();
  static EffectCrowd crowd{kMuzzleCrowd};
  // At this size the flame's end at 0.45 becomes about 1.01 on the prefab and 0.405 once the gun
  // shows it at 0.4, so the lengths below come out at nine tenths of what they say.
  EffectPieces fx(root, crowd, kMuzzleSize);
  EffectTrack smoke = Track(0.03f, 0.32f, {0.3f, 0, 0}, {0.75f, 0.18f, 0}, Even(0.14f), Even(0.4f),
                            Color::Hex(0xDDDDDD, 0.55f), Color::Hex(0xBBBBBB, 0));
  smoke.detail = 2;
  fx.Add("Smoke", art.puff, 20, smoke);
  smoke.to = {0.6f, -0.05f, 0};
  smoke.delay = 0.05f;
  smoke.detail = 1;
  fx.Add("Smoke", art.puff, 20, smoke);
  fx.Add("Glow", art.glow, 25,
         Track(0, 0.1f, {0.15f, 0, 0}, {0.2f, 0, 0}, Even(0.4f), Even(0.7f), Color::Hex(0xFFD27A, 0.8f),
               Color::Hex(0xFFB040, 0)));
  fx.Add("Flame", art.flame, 30,
         Track(0, 0.08f, {0.3f, 0, 0}, {0.45f, 0, 0}, {0.6f, 0.7f}, {0.95f, 1.0f}, Color::White(),
               Fade(Color::White())));
  fx.Add("Flash", art.star, 31,
         Track(0, 0.06f, {0.05f, 0, 0}, {0.05f, 0, 0}, Even(0.35f), Even(0.55f), Color::Hex(0xFFF6D0),
               Color::Hex(0xFFF6D0, 0)));
  Feel(root, EffectSound::Shot);
}

namespace {

// Adds only the pieces; sound, shake and damage are left to the two callers. From the back the
// orders run smoke 10 and 12, fire from 30, wave 35, debris 36, sparks 38 and flash 40.
void ExplosionPieces(SceneObject& root, EffectCrowd& crowd, float size) {
  const EffectSprites& art = EffectArt();
  EffectPieces fx(root, crowd, size);
  EffectTrack ring = Track(0.08f, 0.95f, {}, {0, 0.45f, 0}, {0.45f, 0.4f}, {1.05f, 0.9f}, Color::Hex(0x9C8A7A, 0.9f),
                           Color::Hex(0x6E6258, 0));
  fx.Burst("Smoke Ring", art.puff, 10, 10, ring, {}, 0, 360, 0.4f, 1.9f);
  for (float side : {-1.0f, 1.0f})
    fx.Add("Smoke Column", art.puff, 12,
           Track(0.15f, 1.0f, {0, 0.1f, 0}, {0.15f * side, 1.4f, 0}, Even(0.5f), Even(1.3f),
                 Color::Hex(0x6A5F58, 0.8f), Color::Hex(0x6A5F58, 0)));
  struct Ball {
    Vec3 at;
    float delay, size;
  };
  const Ball balls[] = {{{0, 0, 0}, 0, 1.5f},
                        {{-0.3f, 0.25f, 0}, 0.03f, 1.1f},
                        {{0.28f, 0.18f, 0}, 0.05f, 1.0f},
                        {{0.05f, -0.25f, 0}, 0.07f, 1.1f}};
  // The four balls take orders 30 to 33. A sixth would reach the shock wave's 35.
  int order = 30;
  for (const Ball& b : balls) {
    // Each ball drifts outwards while it rises: the one at (-0.3, 0.25) ends at (-0.48, 0.6). It
    // grows from a quarter of its size, and the InCubic tint set below keeps it near white for
    // much of its life before it reddens and fades.
    EffectTrack fire = Track(b.delay, 0.55f, b.at, b.at * 1.6f + Vec3{0, 0.2f, 0}, Even(b.size * 0.25f),
                             Even(b.size), Color::White(), Color::Hex(0xB03A18, 0));
    fire.tintEase = Ease::InCubic;
    fire.spin = 40;
    fx.Add("Fireball", art.fireball, order++, fire);
  }
  EffectTrack wave = Track(0, 0.32f, {}, {}, Even(0.3f), Even(kShockWaveScale), Color::Hex(0xFFF4D8, 0.9f),
                           Color::Hex(0xFFD8A0, 0));
  wave.tintEase = Ease::Linear;
  fx.Add("Shock Wave", art.ring, 35, wave);
  // Chips are thrown from -10 to 190 degrees, the upper half and a little below it on both sides,
  // and the fall brings them down. The InQuart tint keeps them solid until late, so they are seen
  // to drop before they fade.
  EffectTrack debris = Track(0, 0.85f, {}, {}, Even(1.3f), Even(1.0f), Color::White(), Fade(Color::White()));
  debris.fall = 1.6f;
  debris.spin = 540;
  debris.moveEase = Ease::OutQuad;
  debris.tintEase = Ease::InQuart;
  fx.Burst("Debris", art.shard, 36, 8, debris, {}, -10, 200, 0.1f, 2.0f);
  EffectTrack spark = Track(0, 0.35f, {}, {}, {1.2f, 1.2f}, {0.4f, 0.6f}, Color::Hex(0xFFF3B0),
                            Color::Hex(0xFF7020, 0));
  spark.fall = 0.2f;
  fx.Burst("Spark", art.spark, 38, 10, spark, {}, 0, 360, 0.2f, 2.2f);
  EffectTrack flash = Track(0, 0.14f, {}, {}, Even(0.6f), Even(3.4f), Color::White(), Color::Hex(0xFFF0C0, 0));
  flash.moveEase = Ease::OutQuad;
  fx.Add("Flash", art.glow, 40, flash);
}

}  // namespace

void BuildExplosionEffect(SceneObject& root) {
  static EffectCrowd crowd{kBlowCrowd};
  ExplosionPieces(root, crowd, 1);
  Feel(root, EffectSound::Explosion, &kBomberShake);
}

void BuildMissileBlastEffect(SceneObject& root) {
  static EffectCrowd crowd{kBlowCrowd};
  // Solves for the size at which the wave's rim ends on the damage radius: 1.6 / (0.54 * 3.6) is
  // about 0.823, so the wave ends at scale 2.96 and its rim at 0.54 * 2.96 = 1.6. The other pieces
  // shrink with it.
  ExplosionPieces(root, crowd, kMissileBlastRadius / (kRingRimAtScale1 * kShockWaveScale));
  Feel(root, EffectSound::Explosion, &kMissileShake);
  // The damage takes its radius from the same constant as the drawing above, so a new value
  // changes both together.
  auto* blast = root.AddComponent<ExplosionController>();
  blast->m_checkingLayer = Engine::LayerMask::Of(GameLayer::Enemy);
  blast->m_damageRadius = kMissileBlastRadius;
}

void BuildAppearEffect(SceneObject& root) {
  static EffectCrowd crowd{kEnemyCrowd};
  const EffectSprites& art = EffectArt();
  EffectPieces fx(root, crowd);
  // Dust kicked up at the feet as the enemy steps out.
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // The puffs come in pairs, one to each side, and `i / 2` relies on integer division to number
    // the pairs 0 to 2. Before scatter they end 0.9, 1.1 and 1.3 from the middle, each pair later
    // and higher than the one before.
    const float reach = 0.45f + 0.1f * static_cast<float>(i / 2) + 0.1f * ArtScatter(i, 5);
    EffectTrack dust = Track(0.08f + 0.03f * static_cast<float>(i / 2), 0.55f, {0.1f * side, -0.55f, 0},
                             {reach * 2 * side, -0.45f + 0.12f * static_cast<float>(i / 2), 0}, Even(0.2f),
                             Even(0.5f), Color::Hex(0xD9C3A0, 0.8f), Color::Hex(0xC2A888, 0));
    dust.detail = i >= 2 ? 1 : i;  // a light play kicks up one puff a side, the lightest one
    fx.Add("Dust", art.puff, 18, dust);
  }
  fx.Add("Portal Glow", art.glow, 19,
         Track(0, 0.5f, {}, {}, {0.3f, 0.8f}, {0.9f, 1.7f}, Color::Hex(0xC8B0FF, 0.7f), Color::Hex(0x9AE8FF, 0)));
  EffectTrack portal = Track(0, 0.45f, {}, {}, {0.1f, 0.9f}, {0.75f, 1.5f}, Color::Hex(0xB89CFF, 0.95f),
                             Color::Hex(0x7FE0FF, 0));
  // OutBack carries the ring a little past its final scale before it settles, so the portal
  // springs open.
  portal.scaleEase = Ease::OutBack;
  fx.Add("Portal", art.ring, 20, portal);
  const Vec3 twinkles[] = {{-0.35f, 0.3f, 0}, {0.3f, -0.1f, 0}, {0.15f, 0.55f, 0}, {-0.2f, -0.3f, 0}};
  for (int i = 0; i < 4; ++i) {
    EffectTrack twinkle = Track(0.05f + 0.05f * static_cast<float>(i), 0.35f, twinkles[i],
                                twinkles[i] + Vec3{0, 0.5f, 0}, Even(0.05f), Even(0.28f), Color::White(),
                                Color::Hex(0xD8F4FF, 0));
    twinkle.scaleEase = Ease::OutBack;
    twinkle.spin = 90;
    // The first twinkle outlasts the other three: a light play keeps it alone and the lightest
    // shows none.
    twinkle.detail = i > 0 ? 1 : 2;
    fx.Add("Twinkle", art.star, 22, twinkle);
  }
  Feel(root, EffectSound::EnemyAppear);
}

void BuildDeathEffect(SceneObject& root) {
  static EffectCrowd crowd{kEnemyCrowd};
  const EffectSprites& art = EffectArt();
  EffectPieces fx(root, crowd);
  EffectTrack smoke = Track(0.02f, 0.6f, {}, {0, 0.25f, 0}, Even(0.35f), Even(0.85f), Color::Hex(0xEEEAF0, 0.95f),
                            Color::Hex(0x9C96A0, 0));
  // The puffs start round a point 0.1 above the root and drift up another 0.25, so the cloud rises
  // as it opens. Of the seven, a light play keeps numbers 0, 2, 4 and 6, the lightest 0 and 4.
  fx.Burst("Smoke", art.puff, 20, 7, smoke, {0, 0.1f, 0}, 10, 360, 0.1f, 0.7f);
  fx.Add("Core Puff", art.puff, 21,
         Track(0, 0.5f, {}, {0, 0.2f, 0}, Even(0.5f), Even(1.1f), Color::Hex(0xFFFFFF, 0.95f),
               Color::Hex(0xB0AAB8, 0)));
  EffectTrack spark = Track(0, 0.3f, {}, {}, {0.8f, 0.9f}, {0.3f, 0.4f}, Color::Hex(0xFFE08A),
                            Color::Hex(0xFF9040, 0));
  fx.Burst("Spark", art.spark, 25, 6, spark, {}, 30, 360, 0.15f, 0.95f);
  EffectTrack wisp = Track(0.1f, 0.55f, {0, 0.2f, 0}, {0, 1.1f, 0}, Even(0.3f), Even(0.15f), Color::White(),
                           Color::Hex(0xBFE6FF, 0));
  wisp.spin = 180;
  wisp.detail = 1;
  fx.Add("Wisp", art.star, 26, wisp);
  fx.Add("Flash", art.glow, 30,
         Track(0, 0.12f, {}, {}, Even(0.4f), Even(1.4f), Color::Hex(0xFFF4D0, 0.95f), Color::Hex(0xFFF4D0, 0)));
  Feel(root, EffectSound::EnemyDeath);
}

void BuildFireballHitEffect(SceneObject& root) {
  static EffectCrowd crowd{kFireballCrowd};
  const EffectSprites& art = EffectArt();
  EffectPieces fx(root, crowd);
  EffectTrack smoke = Track(0.05f, 0.5f, {}, {0, 0.3f, 0}, Even(0.25f), Even(0.6f), Color::Hex(0x8A7A70, 0.8f),
                            Color::Hex(0x6A5F58, 0));
  fx.Burst("Smoke", art.puff, 20, 5, smoke, {}, 20, 360, 0.1f, 0.5f);
  EffectTrack fire = Track(0, 0.35f, {}, {0, 0.15f, 0}, Even(0.2f), Even(0.75f), Color::White(),
                           Color::Hex(0xB03A18, 0));
  fire.tintEase = Ease::InCubic;
  fire.spin = 60;
  fx.Add("Fire", art.fireball, 30, fire);
  EffectTrack ember = Track(0, 0.3f, {}, {}, {0.8f, 0.8f}, {0.3f, 0.4f}, Color::Hex(0xFFE08A), Color::Hex(0xFF6020, 0));
  ember.fall = 0.25f;
  fx.Burst("Ember", art.spark, 32, 6, ember, {}, 0, 360, 0.1f, 0.8f);
  fx.Add("Flash", art.glow, 35,
         Track(0, 0.12f, {}, {}, Even(0.3f), Even(1.3f), Color::Hex(0xFFF0C0, 0.95f), Color::Hex(0xFFC060, 0)));
  Feel(root, EffectSound::FireballHit);
}

// A new effect comes in with a Build function and a row in kEffectRecipes. The names are copied
// into strings because the table holds string_views.
void RegisterEffectPrefabs() {
  for (const EffectRecipe& recipe : kEffectRecipes) Engine::PrefabLibrary::Register(std::string(recipe.prefabName), recipe.build);
}

}  // namespace Tavrin::Plumeward
