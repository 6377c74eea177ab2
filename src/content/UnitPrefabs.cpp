/*
 * Assembles the unit and bullet prefabs out of UnitArt's pictures and the game's components.
 * Registration walks the shop's guns and stores two recipes for each, with the gun's place in the
 * list as its level; objects are built when a recipe runs. A unit and its bullet are tied together
 * by the gun's id, from which the prefab names and the pool key are made. Art and speed are
 * clamped to the last drawn level, so a longer gun list still works.
 */
#include "content/UnitPrefabs.h"

#include <array>
#include <algorithm>
#include <cctype>
#include <memory>

#include "board/GunNumberUI.h"
#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "combat/guns/GunBonusReceiver.h"
#include "combat/guns/GunController.h"
#include "combat/guns/GunVisual.h"
#include "combat/guns/Projectile.h"
#include "content/EnemyArt.h"
#include "content/GameLayers.h"
#include "content/UnitArt.h"
#include "data/stats/GunShopSO.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/GlyphText.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

// Used both as state names and as clip names, which must match for a state to find its clip.
constexpr std::string_view kIdle = "Idle", kShoot = "Shoot";
// Slow stones and bolts, then powder, then beams.
constexpr std::array<float, UnitArt::kLevelCount> kBulletSpeeds{11, 14, 15, 17, 14, 18, 20, 22, 15, 26, 18, 24};
constexpr Vec3 kDragOffset{0, 0.9f, 0};  // the unit shows above the finger
// The plate under the boots, inside the view on the outer battle column; its
// digits about 0.3 world units tall.
constexpr Vec3 kLabelAt{0.1f, -0.5f, 0};
// The digits are a child of the plate, so the scales multiply: 0.72 * 1.8 = 1.3. The plate itself
// comes out at 88 / 82 * 0.72 = 0.77 units wide.
constexpr float kPlateScale = 0.72f, kDigitScale = 1.8f;

// Units of one era share a controller, since their body frames are the same: levels 3, 4 and 5 all
// get "Unit1". It is built at first request and const afterwards.
std::shared_ptr<const AnimatorController> ControllerOf(int level) {
  static std::array<std::shared_ptr<const AnimatorController>, 4> made;
  const size_t era = static_cast<size_t>(std::clamp(level, 0, UnitArt::kLevelCount - 1) / 3);
  if (made[era]) return made[era];
  const UnitArt::WarriorFrames& art = UnitArt::WarriorOf(level);
  auto c = std::make_shared<AnimatorController>();
  c->name = "Unit" + std::to_string(era);
  AnimatorLayer layer;
  for (std::string_view state : {kIdle, kShoot}) layer.states.push_back({std::string(state), std::string(state), 1, ""});
  c->layers.push_back(std::move(layer));
  AnimationClip idle;
  idle.name = kIdle;
  idle.length = 0.9f;
  idle.frames = art.idle;
  c->animationClips.push_back(std::move(idle));
  AnimationClip shoot;
  shoot.name = kShoot;
  // Two frames in 0.24 seconds make a quick kick, against 0.9 for the slow idle.
  shoot.length = 0.24f;
  shoot.frames = art.shoot;
  c->animationClips.push_back(std::move(shoot));
  made[era] = std::move(c);
  return made[era];
}

SpriteRenderer* Sprite(Transform& parent, const char* name, std::shared_ptr<const Engine::Sprite> sprite, int order,
                       std::string_view layer = "Gameplay") {
  auto* renderer = SceneObject::Create(name, &parent)->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetSortingLayerName(layer);
  renderer->sortingOrder = order;
  return renderer;
}

GunNumberUI* Label(Transform& parent) {
  SceneObject* label = SceneObject::Create("Level", &parent);
  label->transform().SetLocalPosition(kLabelAt);
  label->transform().SetLocalScale({kPlateScale, kPlateScale, 1});
  auto* number = label->AddComponent<GunNumberUI>();
  auto* plate = label->AddComponent<SpriteRenderer>();
  plate->SetSprite(UnitArt::LevelPlate());
  plate->SetSortingLayerName("Gameplay");
  number->canvas = plate;
  SceneObject* digits = SceneObject::Create("Digits", &label->transform());
  digits->transform().SetLocalScale({kDigitScale, kDigitScale, 1});
  auto* text = digits->AddComponent<GlyphText>();
  text->glyphSet = EnemyArt::DamageGlyphs();
  text->sortingLayerName = "Gameplay";
  text->SetColor(Color::Hex(0xFFE9A8));
  // Made after the plate, so they draw over it at the same order.
  text->Reserve(3);
  // The digits hang under the plate's object, so moving or scaling the label carries both.
  number->m_numberTxt = text;
  return number;
}

// `stat` may be null; the unit is then built in full, but its gun gets no pool key here.
void BuildUnit(SceneObject& root, int level, GunStatSO* stat) {
  const UnitArt::WarriorFrames& warrior = UnitArt::WarriorOf(level);
  const UnitArt::GunLook& look = UnitArt::GunOf(level);
  auto* item = root.AddComponent<NodeItem>();
  item->dragOffset = kDragOffset;
  auto* unit = root.AddComponent<ChickenController>();

  SpriteRenderer* shadow = Sprite(root.transform(), "Shadow", UnitArt::Shadow(), 1);
  // The shadow lies at the boots, about 0.5 below the root, which is the body's pivot.
  shadow->transform().SetLocalPosition({warrior.feet.x, warrior.feet.y, 0});
  SpriteRenderer* body = Sprite(root.transform(), "Body", warrior.idle.front(), 2);
  auto* anim = root.AddComponent<Animator>();
  anim->SetController(ControllerOf(level));
  anim->SetSpriteTarget(body);

  SceneObject* mount = SceneObject::Create("GunMount", &root.transform());
  mount->transform().SetLocalPosition({warrior.hand.x, warrior.hand.y, 0});
  // The mount mirrors x, so inside it the gun points to -x. The sprite's flipX cancels the mirror
  // for the picture, and the barrel still shows toward +x.
  mount->transform().SetLocalScale({-1, 1, 1});
  SceneObject* gunObject = SceneObject::Create("Gun", &mount->transform());
  SpriteRenderer* gunSprite = Sprite(gunObject->transform(), "GunSprite", look.sprite, 3);
  gunSprite->flipX = true;
  SceneObject* point = SceneObject::Create("ShootingPoint", &gunObject->transform());
  // The muzzle's x is negated to undo the mount's mirror. For the flintlock, -0.61 here ends 0.61
  // ahead of the hand. The point's own -1 scale brings its x axis back to +x, so all three signs
  // must change together.
  point->transform().SetLocalPosition({-look.muzzle.x, look.muzzle.y, 0});
  point->transform().SetLocalScale({-1, 1, 1});
  auto* gun = gunObject->AddComponent<GunController>();
  gun->m_stat = stat;
  gun->shootingPoints.emplace_back(point);
  // The same key function must name the pool that holds this gun's bullets, or the gun will not
  // find them.
  if (stat) gun->bulletPoolKey = BulletPoolOf(stat->id);
  gunObject->AddComponent<GunBonusReceiver>();
  auto* visual = gunObject->AddComponent<GunVisual>();
  visual->impactEffectPool = kMuzzleEffectPool;
  visual->yKickback = true;
  unit->gunController = gun;

  // Filled last, once the three renderers exist; the label's plate is not in this list.
  item->spriteRenderers = {shadow, body, gunSprite};
  item->numberGUI = Label(root.transform());
}

void BuildBullet(SceneObject& root, int level) {
  root.SetLayer(GameLayer::Bullet);
  // Kinematic with a trigger: the bullet is moved by code and reports overlaps without pushing
  // what it meets. The radius of 0.05 is the same at every level, however large the picture.
  root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  root.AddComponent<CircleCollider2D>(0.05f)->SetIsTrigger(true);
  auto* bullet = root.AddComponent<Projectile>();
  bullet->targetLayer = LayerMask::Of(GameLayer::Enemy);
  bullet->speed = BulletSpeedOf(level);
  bullet->bodyHitPool = kBulletHitPool;
  Sprite(root.transform(), "Sprite", UnitArt::BulletOf(level), 0, "Effect");
}

}  // namespace

// Drops underscores and raises the letter after each, so "lever_rifle" gives "LeverRifle". Doubled
// underscores add nothing, and an empty id gives an empty name.
std::string CamelCaseOf(std::string_view gunId) {
  std::string name;
  bool upper = true;
  for (char c : gunId) {
    if (c == '_') {
      upper = true;
      continue;
    }
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

std::string UnitPrefabName(std::string_view gunId) { return "BoardItem" + CamelCaseOf(gunId); }
std::string BulletPrefabName(std::string_view gunId) { return "Bullet" + CamelCaseOf(gunId); }
// Keeps the id as written, unlike the prefab names: "bullet_lever_rifle" beside
// "BulletLeverRifle".
std::string BulletPoolOf(std::string_view gunId) { return "bullet_" + std::string(gunId); }

float BulletSpeedOf(int level) {
  return kBulletSpeeds[static_cast<size_t>(std::clamp(level, 0, UnitArt::kLevelCount - 1))];
}

Prefab::Recipe UnitRecipe(int level, GunStatSO* stat) {
  // The lambda keeps the raw pointer, so the stat must live as long as the recipe may run.
  return [level, stat](SceneObject& root) { BuildUnit(root, level, stat); };
}

Prefab::Recipe BulletRecipe(int level) {
  return [level](SceneObject& root) { BuildBullet(root, level); };
}

void RegisterUnitPrefabs(GunShopSO& guns) {
  for (size_t i = 0; i < guns.gunStats.size(); ++i) {
    // A reference, not a copy, because its address goes into the recipe. gunStats must not move or
    // drop its entries after registration.
    GunStatSO& stat = guns.gunStats[i];
    PrefabLibrary::Register(UnitPrefabName(stat.id), UnitRecipe(static_cast<int>(i), &stat));
    PrefabLibrary::Register(BulletPrefabName(stat.id), BulletRecipe(static_cast<int>(i)));
  }
}

}  // namespace Tavrin::Plumeward
