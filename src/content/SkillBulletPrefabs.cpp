/*
 * Builds the two skill bullets, a fireball and a homing missile, and registers them as prefabs.
 * BulletBody gives both the same layer, trigger circle and lifetime; each builder then adds its
 * own controller with speeds and hit pool, and hangs the pictures on as child objects through
 * Piece. Only the root carries physics and scripts, so the pictures can be moved, turned or scaled
 * without changing what the bullet touches.
 */
#include "content/SkillBulletPrefabs.h"

#include <string>

#include "combat/skills/FireballController.h"
#include "combat/skills/HomingMissleController.h"
#include "content/EffectArt.h"
#include "content/GameLayers.h"
#include "content/SkillBulletArt.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AutoDestroy.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

// A light missile answers its steering within about 0.4 s.
constexpr float kMissileMass = 0.4f;

// Adds one picture as a child of the bullet. `order` stacks the pieces within the "Effect" layer,
// higher in front: the fireball's trail is 40, its glow 41 and the ball 42.
SpriteRenderer* Piece(SceneObject& root, const char* name, std::shared_ptr<const Sprite> sprite, int order,
                      Vec3 at, float degrees, Vec3 scale, Color tint = Color::White()) {
  SceneObject* piece = SceneObject::Create(name, &root.transform());
  piece->SetLayer(GameLayer::SkillBullet);
  piece->transform().SetLocalPosition(at);
  piece->transform().SetLocalEulerAngles({0, 0, degrees});
  piece->transform().SetLocalScale(scale);
  auto* renderer = piece->AddComponent<SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetSortingLayerName("Effect");
  renderer->sortingOrder = order;
  renderer->color = tint;
  return renderer;
}

void BulletBody(SceneObject& root, RigidbodyType2D type, float radius) {
  root.SetLayer(GameLayer::SkillBullet);
  auto* body = root.AddComponent<Rigidbody2D>(type);
  // Mass matters only for a body driven by forces; a kinematic one does not respond to them, so
  // the fireball is left without.
  if (type == RigidbodyType2D::Dynamic) body->SetMass(kMissileMass);
  root.AddComponent<CircleCollider2D>(radius)->SetIsTrigger(true);
  auto* lifetime = root.AddComponent<AutoDestroy>();
  // Switches the bullet off instead of destroying it, so that its pool can hand it out again.
  lifetime->disableOnly = true;
  lifetime->delay = kSkillBulletLifetime;
}

}  // namespace

void BuildFireball(SceneObject& root) {
  BulletBody(root, RigidbodyType2D::Kinematic, 0.2f);
  auto* fireball = root.AddComponent<FireballController>();
  fireball->m_minSpeed = 9;
  fireball->m_maxSpeed = 13;
  fireball->m_hitPoolKey = std::string(kFireballHitPool);
  const EffectSprites& art = EffectArt();
  // The flame trails behind: the ball flies along its +x.
  Piece(root, "Trail", art.flame, 40, {-0.34f, 0, 0}, 180, {0.8f, 0.7f, 1}, Color::Hex(0xFFB070, 0.9f));
  // The tint's alpha of 0.55 keeps the glow see-through, and at scale 0.9 against the ball's 0.42
  // it is there to show around the ball.
  Piece(root, "Glow", art.glow, 41, {}, 0, {0.9f, 0.9f, 1}, Color::Hex(0xFF9A3A, 0.55f));
  Piece(root, "Ball", art.fireball, 42, {}, 0, {0.42f, 0.42f, 1});
}

// Flies nose first along its local +y, unlike the fireball, which flies along +x. That is why the
// flame is turned by -90 degrees here and by 180 there.
void BuildHomingMissile(SceneObject& root) {
  BulletBody(root, RigidbodyType2D::Dynamic, 0.15f);
  // Drawn gliding between the 50 Hz steps that push it.
  root.transform().SetInterpolate(true);
  auto* missile = root.AddComponent<HomingMissleController>();
  missile->m_minSpeed = 9;
  missile->m_maxSpeed = 13;
  missile->m_hitPoolKey = std::string(kMissileHitPool);
  const EffectSprites& art = EffectArt();
  // The exhaust points back down the missile's tail (local -y).
  Piece(root, "Exhaust", art.flame, 40, {0, -0.44f, 0}, -90, {0.5f, 0.5f, 1});
  Piece(root, "Body", SkillBulletArt::Missile(), 41, {}, 0, {1, 1, 1});
}

void RegisterSkillBulletPrefabs() {
  PrefabLibrary::Register(std::string(kFireballPrefab), BuildFireball);
  PrefabLibrary::Register(std::string(kHomingMissilePrefab), BuildHomingMissile);
}

}  // namespace Tavrin::Plumeward
