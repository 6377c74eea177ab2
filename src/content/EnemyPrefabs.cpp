/*
 * Builds the game's enemies from a table with one row per kind, along with the health bar and the
 * floating damage text. A lookup by id yields a recipe, a function that fills a bare root object
 * when it is run, so nothing is built before then. One builder serves all kinds, taking sizes from
 * the art and timings from the row; in code they differ only in the weapon. Animator controllers
 * are made once per look and shared by its enemies.
 */
#include "content/EnemyPrefabs.h"

#include <array>
#include <memory>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyAnimEvent.h"
#include "combat/enemies/EnemyBomb.h"
#include "combat/enemies/EnemyBonusReceiver.h"
#include "combat/enemies/EnemyMeleeWeapon.h"
#include "combat/enemies/EnemySkillAffected.h"
#include "combat/enemies/EnemyVisual.h"
#include "combat/enemies/FloatingDamage.h"
#include "combat/enemies/HealthBar.h"
#include "combat/enemies/ShieldDetection.h"
#include "content/EnemyArt.h"
#include "content/GameLayers.h"
#include "data/stats/EnemyStatSO.h"
#include "data/stats/EnemyStatTable.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/CollectableManager.h"
#include "progression/CollectableTableSO.h"
#include "screens/GlyphText.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;
using EnemyArt::EnemyLook;

// Both are views of the string literals in kRecipes, so they stay valid for the whole run; a view
// of a temporary string would dangle.
struct EnemyKind {
  std::string_view id;      // stat record and pool key
  std::string_view prefab;  // prefab name in the pool table
};

// The clip lengths also time the events, since ControllerOf places those as fractions of a clip: a
// shorter attackClip lands the blow sooner. barScale stretches the health bar in width alone.
struct KindRecipe {
  EnemyKind kind;
  EnemyLook look;
  bool bomb;
  float idleClip, walkClip, attackClip;  // seconds
  float barScale;
};

// Rows need distinct looks, because ControllerOf caches by look: a second row with the same one
// would get the first row's clip timings. The table's length is also that cache's size, so each
// look's value must stay below it.
constexpr std::array<KindRecipe, 5> kRecipes{{
    {{"walker", "EnemyWalker"}, EnemyLook::Walker, false, 0.9f, 0.6f, 0.5f, 0.85f},
    {{"runner", "EnemyRunner"}, EnemyLook::Runner, false, 0.7f, 0.36f, 0.4f, 0.7f},
    {{"brute", "EnemyBrute"}, EnemyLook::Brute, false, 1.1f, 0.9f, 0.8f, 1.3f},
    {{"bomber", "EnemyBomber"}, EnemyLook::Bomber, true, 0.8f, 0.5f, 0.5f, 0.85f},
    {{"knight", "EnemyKnight"}, EnemyLook::Knight, false, 1.0f, 0.8f, 0.6f, 1.15f},
}};

// Shared by states and clips, so that each state carries the same name as its clip.
constexpr std::string_view kIdle = "Idle", kWalk = "Walk", kAttack = "Attack", kDead = "Dead";

AnimationClip Clip(std::string_view name, float length, bool loop, std::vector<std::shared_ptr<const Sprite>> frames) {
  AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.loop = loop;
  clip.frames = std::move(frames);
  return clip;
}

// Fills the slot of the recipe's look on the first call and returns the same controller
// afterwards. It must therefore hold nothing that belongs to a single enemy.
std::shared_ptr<const AnimatorController> ControllerOf(const KindRecipe& recipe) {
  static std::array<std::shared_ptr<const AnimatorController>, kRecipes.size()> made;
  auto& controller = made[static_cast<size_t>(recipe.look)];
  if (controller) return controller;
  const EnemyArt::EnemyFrames& art = EnemyArt::FramesOf(recipe.look);
  auto c = std::make_shared<AnimatorController>();
  c->name = std::string(recipe.kind.prefab);
  AnimatorLayer layer;
  for (std::string_view state : {kIdle, kWalk, kAttack, kDead})
    layer.states.push_back({std::string(state), std::string(state), 1, ""});
  c->layers.push_back(std::move(layer));
  c->animationClips.push_back(Clip(kIdle, recipe.idleClip, true, art.idle));
  AnimationClip walk = Clip(kWalk, recipe.walkClip, true, art.walk);
  // For the walker's 0.6 s clip this is 0.06 s into the step; the clip loops, so the event comes
  // round again with each pass.
  walk.events.push_back({recipe.walkClip * 0.1f, "MoveTrigger"});
  c->animationClips.push_back(std::move(walk));
  // Wind-up, raised, the blow held twice as long, recovery: the blow's frame
  // starts at 0.4 of the clip, with its event.
  const auto& a = art.attack;
  // The art must supply at least four attack frames. The five slots are equal: in the walker's 0.5
  // s clip each lasts 0.1 s, a[2] shows from 0.2 to 0.4 s, and the event at 0.42 of the clip falls
  // at 0.21 s, just after the blow appears.
  AnimationClip attack = Clip(kAttack, recipe.attackClip, false, {a[0], a[1], a[2], a[2], a[3]});
  attack.events.push_back({recipe.attackClip * 0.42f, "DealWeaponDamage"});
  c->animationClips.push_back(std::move(attack));
  c->animationClips.push_back(Clip(kDead, 0.5f, false, art.dead));
  controller = std::move(c);
  return controller;
}

// The order follows the pointers handed on: the sprite exists before the animator that draws into
// it, and the enemy and its weapon before the event receiver that is given both.
void BuildEnemy(SceneObject& root, const KindRecipe& recipe, EnemyStatSO* stat, const CollectableGroupSO* drops) {
  const EnemyArt::EnemyFrames& art = EnemyArt::FramesOf(recipe.look);
  const Vec2 size = art.bodyMax - art.bodyMin, center = (art.bodyMin + art.bodyMax) * 0.5f;
  root.SetLayer(GameLayer::Enemy);
  root.SetTag(std::string(GameTag::Enemy));
  // Drawn gliding between the 50 Hz steps that walk it.
  root.transform().SetInterpolate(true);
  root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  auto* box = root.AddComponent<BoxCollider2D>(size);
  // The art measures the box from the object's position, which need not be its middle, so the
  // offset moves the collider onto the drawn body.
  box->SetOffset(center);
  box->SetIsTrigger(true);

  SceneObject* body = SceneObject::Create("Body", &root.transform());
  auto* sprite = body->AddComponent<SpriteRenderer>();
  sprite->SetSprite(art.idle.front());
  sprite->SetSortingLayerName("Gameplay");
  sprite->sortingOrder = EnemyVisual::kBodyOrder;
  auto* anim = root.AddComponent<Animator>();
  anim->SetController(ControllerOf(recipe));
  anim->SetSpriteTarget(sprite);

  // Halfway up the front side of the box. Sensor and weapon both sit here, so their distances
  // count from the body's front edge, whatever the kind's width.
  const Vec3 front{art.bodyMin.x, center.y, 0};
  SceneObject* sensor = SceneObject::Create("ShieldSensor", &root.transform());
  sensor->transform().SetLocalPosition(front);
  auto* detection = sensor->AddComponent<ShieldDetection>();
  detection->m_targetLayer = LayerMask::Of(GameLayer::Shield);
  detection->m_detectDistance = kShieldSenseDistance;

  SceneObject* hand = SceneObject::Create("Weapon", &root.transform());
  hand->transform().SetLocalPosition(front);
  // Held by its base type, so the shared settings and the event receiver below work the same for a
  // bomb and a melee weapon.
  EnemyWeapon* weapon = nullptr;
  if (recipe.bomb) {
    auto* bomb = hand->AddComponent<EnemyBomb>();
    bomb->m_explosionVfxPool = "explosion_vfx";
    weapon = bomb;
  } else {
    weapon = hand->AddComponent<EnemyMeleeWeapon>();
  }
  weapon->shieldLayer = LayerMask::Of(GameLayer::Shield);
  // Longer than the sensor's distance (0.35 against 0.12), so a shield noticed straight ahead is
  // already within reach.
  weapon->searchRadius = kWeaponReach;

  auto* enemy = root.AddComponent<Enemy>();
  enemy->m_stat = stat;
  enemy->m_anim = anim;
  enemy->m_normalLayer = GameLayer::Enemy;
  enemy->m_deadLayer = GameLayer::DeadEnemy;
  // The body's box centred on the spawn point, whatever the kind's height.
  enemy->spawnOffset = {0, -center.y, 0};
  if (drops) root.AddComponent<CollectableManager>()->m_dataSO = drops;
  root.AddComponent<EnemyBonusReceiver>();
  root.AddComponent<EnemySkillAffected>();
  auto* visual = root.AddComponent<EnemyVisual>();
  visual->m_appearVfx = "appear_vfx";
  visual->m_damageTxtPool = "damage_text";
  visual->m_healthBarPool = "health_bar";
  visual->m_deadVfxPool = "death_vfx";
  visual->m_hpBarOffset = {center.x, art.bodyMax.y + 0.12f, 0};
  visual->m_hpBarScale = {recipe.barScale, 1, 1};
  visual->m_body = sprite;
  auto* events = root.AddComponent<EnemyAnimEvent>();
  events->m_enemy = enemy;
  events->m_weapon = weapon;
}

}  // namespace

// The closure refers to its row in kRecipes, which has static storage and so outlives this call.
// The record and drop table are kept as bare pointers and must live as long as the recipe may run.
// An unknown id gives an empty function, to be tested before calling.
Prefab::Recipe EnemyRecipe(std::string_view id, EnemyStatSO* stat, const CollectableGroupSO* drops) {
  for (const KindRecipe& recipe : kRecipes)
    if (recipe.kind.id == id)
      return [&recipe, stat, drops](SceneObject& root) { BuildEnemy(root, recipe, stat, drops); };
  return {};
}

// An unknown id gives a default Prefab rather than a named one with an empty recipe.
Prefab EnemyPrefab(std::string_view id, EnemyStatSO* stat, const CollectableGroupSO* drops) {
  for (const KindRecipe& recipe : kRecipes)
    if (recipe.kind.id == id) return Prefab(std::string(recipe.kind.prefab), EnemyRecipe(id, stat, drops));
  return {};
}

Prefab::Recipe HealthBarRecipe() {
  return [](SceneObject& root) {
    auto* bar = root.AddComponent<HealthBar>();
    SceneObject* back = SceneObject::Create("Back", &root.transform());
    auto* backSprite = back->AddComponent<SpriteRenderer>();
    backSprite->SetSprite(EnemyArt::HealthBarBack());
    backSprite->SetSortingLayerName("Effect");
    backSprite->sortingOrder = 40;
    SceneObject* fill = SceneObject::Create("Fill", &root.transform());
    // The fill's pivot is its left edge, so it starts half a width left of the root: at full it
    // spans -0.38 to 0.38, and a narrower fill keeps its left end in place.
    fill->transform().SetLocalPosition({-EnemyArt::kHealthBarWidth / 2, 0, 0});
    auto* fillSprite = fill->AddComponent<SpriteRenderer>();
    fillSprite->SetSprite(EnemyArt::HealthBarFill());
    fillSprite->SetSortingLayerName("Effect");
    fillSprite->sortingOrder = 41;
    bar->m_fillSprite = fillSprite;
    SceneObject* point = SceneObject::Create("DamagePoint", &root.transform());
    point->transform().SetLocalPosition({0, 0.22f, 0});
    bar->floatingDamagePoint = point;
  };
}

Prefab HealthBarPrefab() { return Prefab("HealthBar", HealthBarRecipe()); }

Prefab::Recipe DamageTextRecipe() {
  return [](SceneObject& root) {
    auto* text = root.AddComponent<GlyphText>();
    text->glyphSet = EnemyArt::DamageGlyphs();
    text->sortingLayerName = "Effect";
    text->sortingOrder = 60;
    // "-1234.5" and a little more, made now so that play makes none.
    text->Reserve(8);
    auto* number = root.AddComponent<FloatingDamage>();
    number->m_damageTxt = text;
    number->color = Color::Hex(0xFFF1C1);
  };
}

Prefab DamageTextPrefab() { return Prefab("DamageText", DamageTextRecipe()); }

// Records and drop tables are looked up once, here, and each recipe keeps the pointers found;
// replacing a record later would not reach the recipes already registered.
void RegisterEnemyPrefabs(EnemyStatTable& stats, const CollectableTableSO& drops) {
  for (const KindRecipe& recipe : kRecipes)
    PrefabLibrary::Register(std::string(recipe.kind.prefab),
                            EnemyRecipe(recipe.kind.id, stats.Find(recipe.kind.id), drops.FindDropTable(recipe.kind.id)));
  PrefabLibrary::Register("HealthBar", HealthBarRecipe());
  PrefabLibrary::Register("DamageText", DamageTextRecipe());
}

}  // namespace Tavrin::Plumeward
