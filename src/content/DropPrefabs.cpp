/*
 * Turns a pool key into a recipe that builds the matching drop, and registers the recipes under
 * their prefab names. DropRecipe looks up the key and the drop's amounts once and captures them;
 * each build then runs BuildDrop, which adds the pick-up animation first and the collectable after
 * it. The animation is a set of sprite pieces, each with its own track, played by one
 * EffectPlayback. Drops of one kind share a crowd counter.
 */
#include "content/DropPrefabs.h"

#include <array>
#include <string>

#include "combat/effects/EffectPlayback.h"
#include "content/DropArt.h"
#include "content/EffectArt.h"
#include "content/GameLayers.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/BundleReward.h"
#include "progression/ChestCollectable.h"
#include "progression/CoinCollectable.h"
#include "progression/CollectableTableSO.h"
#include "progression/SkillCollectable.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;
using SpriteRef = DropSprites::SpriteRef;

enum class DropKind { Coin, Chest, Skill };

// Ties the key used to find the recipe and the amounts to the name used in the prefab library. The
// views point at string literals, so they stay valid for the whole run.
struct DropRecipeEntry {
  std::string_view poolKey;
  std::string_view prefab;
  DropKind kind;
};

constexpr std::array<DropRecipeEntry, 3> kDrops{{
    {"coin_drop", "CoinDrop", DropKind::Coin},
    {"chest_drop", "ChestDrop", DropKind::Chest},
    {"skill_drop", "SkillDrop", DropKind::Skill},
}};

// Makes one child with its own renderer and hands it to the playback with its track. The layer is
// set here for each piece, apart from the root's.
void AddPiece(SceneObject& root, EffectPlayback& playback, const char* name, const SpriteRef& sprite, int order,
              const EffectTrack& track) {
  SceneObject* piece = SceneObject::Create(name, &root.transform());
  piece->SetLayer(GameLayer::Effect);
  auto* renderer = piece->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSortingLayerName("Effect");
  renderer->sortingOrder = order;
  playback.AddPiece(renderer, track);
}

// Pick-ups of one kind playing at once from which a new one is light, without
// its twinkles (and from twice as many without its flash): a stream of coins
// from a crowd reads the same.
constexpr int kPickUpCrowd = 12;

// The drop pops up out of the body, hangs a moment and fades as it rises on,
// over a flash of its own colour and two twinkles.
void BuildPickUp(SceneObject& root, const SpriteRef& look, Color light, EffectCrowd& crowd) {
  auto* playback = root.AddComponent<EffectPlayback>();
  // The playback is given a pointer to the crowd, so the crowd has to outlive the drop; BuildDrop
  // passes static ones.
  playback->SetCrowd(&crowd);
  const EffectSprites& fx = EffectArt();
  EffectTrack glow;
  glow.life = 0.35f;
  glow.from = glow.to = {0, 0.35f, 0};
  glow.scaleFrom = {0.3f, 0.3f};
  glow.scaleTo = {1.3f, 1.3f};
  glow.tintFrom = {light.r, light.g, light.b, 0.85f};
  glow.tintTo = {light.r, light.g, light.b, 0};
  // The flash goes only in the denser crowd, from 24 at once, while the twinkles with detail 1 go
  // from 12. The body sets no detail, as it is the part that has to stay.
  glow.detail = 2;
  AddPiece(root, *playback, "Glow", fx.glow, 50, glow);
  EffectTrack body;
  // The longest track, and so the length of the whole pick-up: the flash ends at 0.35 and the
  // second twinkle at 0.18 + 0.3 = 0.48.
  body.life = 0.62f;
  body.from = {0, 0.3f, 0};
  body.to = {0, 1.15f, 0};
  body.scaleFrom = {0.55f, 0.55f};
  body.scaleTo = {1, 1};
  body.scaleEase = Ease::OutBack;
  body.tintFrom = Color::White();
  body.tintTo = {1, 1, 1, 0};
  // Keeps the drop solid for most of its rise: halfway through, 0.5 to the fourth power is about
  // 0.06, so the alpha is still near 0.94.
  body.tintEase = Ease::InQuart;
  AddPiece(root, *playback, "Look", look, 55, body);
  const Vec3 twinkles[] = {{-0.3f, 0.55f, 0}, {0.28f, 0.8f, 0}};
  for (int i = 0; i < 2; ++i) {
    EffectTrack twinkle;
    twinkle.delay = 0.08f + 0.1f * static_cast<float>(i);
    twinkle.life = 0.3f;
    twinkle.from = twinkles[i];
    twinkle.to = twinkles[i] + Vec3{0, 0.25f, 0};
    twinkle.scaleFrom = {0.05f, 0.05f};
    twinkle.scaleTo = {0.3f, 0.3f};
    twinkle.scaleEase = Ease::OutBack;
    twinkle.spin = 90;
    twinkle.tintFrom = Color::White();
    twinkle.tintTo = {light.r, light.g, light.b, 0};
    twinkle.detail = 1;
    AddPiece(root, *playback, "Twinkle", fx.star, 56, twinkle);
  }
}

void BuildDrop(SceneObject& root, DropKind kind, const CollectableSO* stat, BundleRewardSO& bundle) {
  root.SetLayer(GameLayer::Effect);
  const DropSprites& art = DropArt();
  Collectable* collectable = nullptr;
  switch (kind) {
    case DropKind::Coin: {
      // Static, so all coins count in one crowd that lives until the program ends. Each case has
      // its own, and a stream of coins does not thin out the chests or skills.
      static EffectCrowd coins{kPickUpCrowd};
      BuildPickUp(root, art.coin, Color::Hex(0xFFD04A), coins);
      collectable = root.AddComponent<CoinCollectable>();
      break;
    }
    case DropKind::Chest: {
      static EffectCrowd chests{kPickUpCrowd};
      BuildPickUp(root, art.chest, Color::Hex(0xFFC060), chests);
      // The contents are in place on the root before the chest's collectable is added.
      root.AddComponent<BundleReward>()->m_rewardStat = &bundle;
      collectable = root.AddComponent<ChestCollectable>();
      break;
    }
    case DropKind::Skill: {
      static EffectCrowd skills{kPickUpCrowd};
      BuildPickUp(root, art.orb, Color::Hex(0x8FD8FF), skills);
      collectable = root.AddComponent<SkillCollectable>();
      break;
    }
  }
  // Reached by each case with the collectable set. A new DropKind needs a case of its own, or this
  // line would go through a null pointer.
  collectable->m_stat = stat;
}

}  // namespace

Engine::Prefab::Recipe DropRecipe(std::string_view poolKey, const CollectableTableSO& drops, BundleRewardSO& bundle) {
  for (const DropRecipeEntry& entry : kDrops)
    if (entry.poolKey == poolKey) {
      // Looked up when the recipe is made, not at each build. The recipe keeps this pointer and a
      // reference to the bundle, but not the table itself.
      const CollectableSO* stat = drops.FindCollectable(poolKey);
      const DropKind kind = entry.kind;
      return [kind, stat, &bundle](SceneObject& root) { BuildDrop(root, kind, stat, bundle); };
    }
  // An unknown key gives an empty recipe, which a caller has to test for before running it.
  return {};
}

// Takes its keys from kDrops, so each lookup finds its entry. The recipe for coin_drop, for
// example, is registered as CoinDrop.
void RegisterDropPrefabs(const CollectableTableSO& drops, BundleRewardSO& bundle) {
  for (const DropRecipeEntry& entry : kDrops)
    Engine::PrefabLibrary::Register(std::string(entry.prefab), DropRecipe(entry.poolKey, drops, bundle));
}

}  // namespace Tavrin::Plumeward
