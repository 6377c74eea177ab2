/*
 * Builds the effect of a blow on the shield out of sprite pieces, each with a track that sets its
 * timing, path, scale and tint. One flash covers the face, and each of the three lanes gets a puff
 * of dust and five chips. Building just creates the pieces and hands them to EffectPlayback, which
 * runs their tracks; the sound name goes to VFXController. Sorting orders 20, 22 and 24 put the
 * flash under the dust and the dust under the chips.
 */
#include "content/ShieldHitEffect.h"

#include <string>

#include "combat/effects/EffectPlayback.h"
#include "combat/effects/VFXController.h"
#include "content/ArtScatter.h"
#include "content/EffectArt.h"
#include "content/EffectPrefabs.h"
#include "content/GameLayers.h"
#include "content/ShieldPrefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec3;

// Distance from the shield's centre to its front face, on the positive x side where the pieces
// fly.
constexpr float kFace = ShieldLayout::kColliderSize.x / 2;
constexpr float kLanes[] = {-1.5f, 0, 1.5f};  // the lanes, from the shield's centre

void AddPiece(SceneObject& root, EffectPlayback& playback, const char* name, const EffectSprites::SpriteRef& sprite,
              int order, const EffectTrack& track) {
  SceneObject* piece = SceneObject::Create(name, &root.transform());
  piece->SetLayer(GameLayer::Effect);
  auto* renderer = piece->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSortingLayerName("Effect");
  renderer->sortingOrder = order;
  playback.AddPiece(renderer, track);
}

}  // namespace

void BuildShieldHitEffect(SceneObject& root) {
  const EffectSprites& art = EffectArt();
  root.SetLayer(GameLayer::Effect);
  auto* playback = root.AddComponent<EffectPlayback>();
  root.AddComponent<VFXController>()->m_sounds = {std::string(EffectSound::ShieldHit)};

  EffectTrack flash;
  flash.life = 0.16f;
  // Start and end are the same point, so the flash stays put while it widens and fades.
  flash.from = flash.to = {kFace, 0, 0};
  flash.scaleFrom = {0.35f, 5.2f};
  flash.scaleTo = {0.8f, 5.6f};
  flash.tintFrom = Color::Hex(0xFFF6E0, 0.55f);
  flash.tintTo = Color::Hex(0xFFE0B0, 0);
  AddPiece(root, *playback, "Flash", art.glow, 20, flash);

  for (int lane = 0; lane < 3; ++lane) {
    const Vec3 at{kFace + 0.05f, kLanes[lane], 0};
    EffectTrack dust;
    dust.delay = 0.02f;
    dust.life = 0.45f;
    dust.from = at;
    // With a scatter of -1..1 the rise is between 0.04 and 0.2, so the dust drifts upwards in each
    // lane.
    dust.to = at + Vec3{0.45f, 0.12f + 0.08f * ArtScatter(lane, 1), 0};
    dust.scaleFrom = {0.25f, 0.25f};
    dust.scaleTo = {0.75f, 0.75f};
    dust.tintFrom = Color::Hex(0xC9C4BA, 0.75f);
    dust.tintTo = Color::Hex(0xA8A298, 0);
    AddPiece(root, *playback, "Dust", art.puff, 22, dust);
    // Chips fly back towards the lane and drop.
    for (int i = 0; i < 5; ++i) {
      // Numbers the chips 0 to 14 across the lanes, so the lanes don't repeat one another's
      // scatter.
      const int k = lane * 5 + i;
      EffectTrack chip;
      chip.delay = 0.01f * static_cast<float>(i);
      chip.life = 0.5f + 0.1f * ArtScatter(k, 2);
      chip.from = at;
      // The scatter is moved to 0..2 for x, giving 0.5 to 1.1 away from the wall, while y may go
      // either way by up to 0.45.
      chip.to = at + Vec3{0.5f + 0.3f * (ArtScatter(k, 3) + 1), 0.45f * ArtScatter(k, 4), 0};
      chip.fall = 0.6f;
      chip.scaleFrom = {0.6f, 0.6f};
      chip.scaleTo = {0.4f, 0.4f};
      chip.angle = 90 * ArtScatter(k, 5);
      chip.spin = 420 * ArtScatter(k, 6);
      chip.tintFrom = Color::White();
      chip.tintTo = Color::Hex(0xFFFFFF, 0);
      // Holds the chip nearly solid for most of its flight: halfway through, the fade has gone 0.5
      // to the fourth power, about 6 percent.
      chip.tintEase = Engine::Ease::InQuart;
      AddPiece(root, *playback, "Chip", art.shard, 24, chip);
    }
  }
}

}  // namespace Tavrin::Plumeward
