#pragma once
// The 2D physics service, on Box2D 2.4. Whoever sets up the game (the app, a
// test) creates one for its application, which it registers with, and destroys
// it before the application. Components reach it through the static calls
// below. One is in use at a time (SingleService.h); create it before the objects
// whose colliders and bodies it should hold. Without one, a collider or body that becomes live, and
// every query, logs an error and does nothing; once it is gone, colliders and
// bodies are simply out of the world.
//
// Each physics step (frame step 2, after FixedUpdate), in this order:
//   1. transforms moved by game code move their bodies and colliders;
//   2. Box2D moves the bodies (velocity, forces, solid contacts);
//   3. the bodies' positions are written to their transforms;
//   4. trigger contacts are brought up to date with those placements, and then
//      delivered: every exit, then every enter. Game code never runs inside Box2D.
// Queries see the colliders where the last step (or SyncTransforms) put them: a
// transform moved since then is seen at its old place until the next step.
// A query walks only the colliders on the layers of its mask: a crowd on other
// layers costs it nothing, so a narrow mask is the cheap one.
//
// Trigger contacts. Two colliders of different objects touch as triggers while
// their shapes overlap, at least one of them is a trigger and their layers
// collide. How either one moves (velocity, force or transform) does not matter.
// When a contact begins, the live components of both objects hear
// OnTriggerEnter2D(the other collider); when it ends, OnTriggerExit2D. Contacts
// are delivered in the order the pairs' colliders were created, and within a
// contact the collider created first hears first.
// A collider that leaves the world (its object deactivated or destroyed, the
// component disabled or destroyed) ends its contacts at once: the other side of
// each hears OnTriggerExit2D before the SetActive, SetEnabled or destruction
// returns, as a player expects a zone to notice that what was in it is gone; the
// side that leaves hears nothing, its components being disabled. Coming back
// into the world, it enters again after the next step.
//
// Objects on their way out are out. From the Destroy of a collider, of its
// object or of one above it, queries pass over the collider, it begins no
// trigger contact, and neither it nor its object's components hear trigger
// calls; a side that heard its enter still hears the exit when it leaves the
// world at the end of the frame. A component queued for destruction hears no
// trigger calls either. (Deactivated or disabled, it leaves the world at once.)
//
// Physics hears of placement and layer changes from the transforms it watches
// (see TransformWatch): a step costs nothing for colliders that did not move.
//
// Solid contacts follow Box2D: a dynamic body collides with the solid colliders
// of other objects whose layers collide with its own.
//
// The same inputs give the same results on every run: results and calls come in
// creation order, never in the order of an internal tree.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SingleService.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

class b2Body;
class b2World;
struct b2Transform;

namespace Tavrin::Engine {

class Collider2D;
class ColliderTree;
struct ColliderState;
class Rigidbody2D;
class TriggerContacts;

class Physics2D final : public SingleService<Physics2D> {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit Physics2D(Application& app);
  ~Physics2D() override;
  // The first collider on `mask` met by the ray from origin along direction
  // (normalised here) over distance, nearest first. A collider that contains the
  // origin is met at distance 0. A zero direction or a distance of 0 tests the
  // origin point alone (picking what lies under it). Ties go to the collider
  // created first. Triggers are found too.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                              LayerMask mask = LayerMask::Everything());
  // Every collider the same ray meets, nearest first; `hits` is cleared first.
  static void RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                         std::vector<RaycastHit2D>& hits);
  // A collider on `mask` overlapping the circle (the one created first), or null.
  static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::Everything());
  // Every collider on `mask` overlapping the circle, in creation order; `found`
  // is cleared first. Pointers stay valid until the end of the frame.
  static void OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found);

  // The collision matrix: all layers collide until told otherwise. It rules
  // trigger and solid contacts alike; queries go by their own masks.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Applies transforms moved since the last step to bodies and colliders now,
  // so queries see them. Trigger contacts still change only with the next step.
  static void SyncTransforms();

  void OnPhysicsStep(float dt) override;

  int colliderCount() const { return static_cast<int>(m_colliders.size()); }
  int bodyCount() const { return static_cast<int>(m_bodies.size()); }
  // Pairs of colliders close enough to be tested for trigger contact.
  int triggerPairCount() const;

  // For the trigger contacts: whether the two may touch as triggers at all.
  bool CanTouchAsTriggers(const Collider2D& a, const Collider2D& b) const;
  bool LayersCollide(int layerA, int layerB) const;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend struct ColliderWatch;
  class SolidFilter;

  static Physics2D* Require(const char* call);

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  static void ApplyBodyType(Rigidbody2D& body);
  static void RestIfIdle(b2Body& body);

  void Attach(Collider2D& collider, Rigidbody2D& body);
  void Detach(Collider2D& collider);
  void CreateFixture(Collider2D& collider);
  void DestroyFixture(Collider2D& collider);
  void PlaceFromTransform(Collider2D& collider);
  void Place(Collider2D& collider, const b2Transform& xf);
  void CheckLayer(Collider2D& collider);
  void QueueSync(Collider2D& collider, uint8_t changes);
  void QueueSync(Rigidbody2D& body);
  void SyncFromTransforms();
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider, uint8_t changes);
  void ReadBackBodies();
  void RulesChanged();
  void MarkMoved(ColliderState& state) const;

  std::unique_ptr<SolidFilter> m_filter;
  std::unique_ptr<b2World> m_world;
  std::unique_ptr<ColliderTree> m_tree;
  std::unique_ptr<TriggerContacts> m_triggers;
  std::vector<Collider2D*> m_colliders;
  std::vector<Rigidbody2D*> m_bodies;
  // Whose transforms changed since the last sync, in the order they changed.
  std::vector<Collider2D*> m_syncColliders, m_syncingColliders;
  std::vector<Rigidbody2D*> m_syncBodies, m_syncingBodies;
  uint64_t m_step = 1;  // counts trigger updates; a collider moved since the last has this
  std::array<uint32_t, LayerMask::kLayerCount> m_collides;  // bit j of entry i: layers i and j collide
};

}  // namespace Tavrin::Engine
