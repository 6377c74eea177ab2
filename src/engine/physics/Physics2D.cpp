/*
 * Runs the 2D physics world: Box2D moves bodies and resolves solid contacts, while a ColliderTree
 * answers queries and finds trigger pairs for TriggerContacts. Components enter and leave through
 * the Add and Remove methods, which keep the Box2D objects, the tree and the service's lists in
 * agreement. Between steps, transform watches queue what changed, and SyncFromTransforms carries
 * it into the world. Each step syncs, lets Box2D simulate, writes moved bodies back to their
 * transforms, then updates and delivers trigger contacts. A collider's fixture sits on its
 * object's body if that is in the world, otherwise on a static body of its own.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/PhysicsAccess.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerContacts.h"

namespace Tavrin::Engine {
namespace {

ColliderState& StateOf(Collider2D& c) { return PhysicsAccess::State(c); }

// A mirrored object has a negative scale, but shapes need sizes: -2 counts as 2.
Vec3 AbsoluteScale(const Transform& t) {
  Vec3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

// Relies on CreateFixture having stored the collider's address in the fixture's user data.
Collider2D& ColliderOf(b2Fixture* f) { return *reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Removes in constant time by moving the last entry into the gap, so order is not kept. Removing
// index 1 from A, B, C, D leaves A, D, C, and setIndex tells D that it is now at 1.
template <class T>
void SwapRemove(std::vector<T*>& list, int index, auto setIndex) {
  auto i = static_cast<size_t>(index);
  list[i] = list.back();
  setIndex(*list[i], index);
  list.pop_back();
}

}  // namespace

// Solid contacts obey the collision matrix and never join two colliders of one
// object. Box2D calls it inside its step: it only reads.
class Physics2D::SolidFilter : public b2ContactFilter {
 public:
  explicit SolidFilter(const Physics2D& physics) : m_physics(physics) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D& ca = ColliderOf(a);
    const Collider2D& cb = ColliderOf(b);
    return &ca.gameObject() != &cb.gameObject() &&
           m_physics.LayersCollide(ca.gameObject().layer(), cb.gameObject().layer());
  }

 private:
  const Physics2D& m_physics;
};

Physics2D::Physics2D(Application& app)
    : SingleService(app, "Physics2D"),
      m_filter(std::make_unique<SolidFilter>(*this)),
      m_world(std::make_unique<b2World>(b2Vec2(0, 0))),
      m_tree(std::make_unique<ColliderTree>()),
      m_triggers(std::make_unique<TriggerContacts>(*this)) {
  // The world keeps just the pointer, so the filter has to live as long as the world steps.
  m_world->SetContactFilter(m_filter.get());
  // Every layer collides with every layer until IgnoreLayerCollision clears bits.
  m_collides.fill(~0u);
  m_colliders.reserve(1024);
  m_bodies.reserve(256);
}

Physics2D::~Physics2D() {
  Retire();
  // The application's objects outlive the service: leave them out of a world
  // that is going, with nothing to call.
  m_triggers->Clear();
  for (Collider2D* c : m_colliders) {
    ColliderState& s = StateOf(*c);
    c->transform().RemoveWatch(s.watch);
    s.syncChanges = 0;
    s.proxyId = s.index = -1;
    // Fixtures and bodies are only forgotten here, not destroyed one by one: they go with the
    // world that owns them.
    s.fixture = nullptr;
    s.staticBody = nullptr;
    s.body = nullptr;
  }
  for (Rigidbody2D* rb : m_bodies) {
    rb->transform().RemoveWatch(rb->m_watch);
    rb->m_syncQueued = false;
    // The velocity lives in the Box2D body while there is one. Saved in the component, it is what
    // AddBody starts a new body with.
    b2Vec2 v = rb->m_body->GetLinearVelocity();
    rb->m_velocity = {v.x, v.y};
    rb->m_body = nullptr;
    rb->m_index = -1;
    rb->m_colliders.clear();
  }
}

Physics2D* Physics2D::Require(const char* call) {
  Physics2D* current = Current();
  if (!current) Log::Error("Physics2D.", call, ": no physics service exists");
  return current;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  // Looks for the service itself and turns to Require only for the error message.
  if (Physics2D* p = Current()) return p->m_tree->Raycast(origin, direction, distance, mask);
  Require("Raycast");
  return {};
}

void Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit2D>& hits) {
  // Cleared before the check, so that without a service the caller gets an empty list and not the
  // results of an earlier call.
  hits.clear();
  if (Physics2D* p = Require("RaycastAll")) p->m_tree->RaycastAll(origin, direction, distance, mask, hits);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  Physics2D* p = Require("OverlapCircle");
  return p ? p->m_tree->OverlapCircle(center, radius, mask) : nullptr;
}

void Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& found) {
  found.clear();
  if (Physics2D* p = Require("OverlapCircleAll")) p->m_tree->OverlapCircleAll(center, radius, mask, found);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Physics2D* p = Require("IgnoreLayerCollision");
  if (!p) return;
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Error("Physics2D.IgnoreLayerCollision: layers ", layerA, " and ", layerB, " are not both in 0..31");
    return;
  }
  // Writes one direction of the rule; both are needed to keep the matrix symmetric. Ignoring
  // layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
  auto set = [&](int i, int j) {
    uint32_t bit = 1u << j;
    auto& row = p->m_collides[static_cast<size_t>(i)];
    row = ignore ? row & ~bit : row | bit;
  };
  set(layerA, layerB);
  set(layerB, layerA);
  // Contacts and pairs that exist were admitted under the old rule and have to be looked at again.
  p->RulesChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  Physics2D* p = Require("GetIgnoreLayerCollision");
  // An index outside 0..31 collides with nothing and so reads as ignored; without a service the
  // answer is false.
  return p && !p->LayersCollide(layerA, layerB);
}

bool Physics2D::LayersCollide(int layerA, int layerB) const {
  return ValidLayer(layerA) && ValidLayer(layerB) &&
         (m_collides[static_cast<size_t>(layerA)] >> layerB & 1u) != 0;
}

bool Physics2D::CanTouchAsTriggers(const Collider2D& a, const Collider2D& b) const {
  // Uses the layers as last synced, which are also the ones the tree files the colliders under, so
  // a layer change takes effect for both at the same sync.
  return (a.isTrigger() || b.isTrigger()) && &a.gameObject() != &b.gameObject() &&
         LayersCollide(PhysicsAccess::State(a).layer, PhysicsAccess::State(b).layer);
}

int Physics2D::triggerPairCount() const { return m_triggers->PairCount(); }

void Physics2D::SyncTransforms() {
  // Lets a query see transforms changed since the last sync. Trigger contacts still wait for the
  // step.
  if (Physics2D* p = Require("SyncTransforms")) p->SyncFromTransforms();
}

// The order matters. Box2D must start from the placements game code has set, and bodies must be
// read back before UpdatePairs and Update so that triggers are tested where the step left them.
// The step number rises before Deliver, so a collider moved during delivery is marked for the next
// step.
void Physics2D::OnPhysicsStep(float dt) {
  SyncFromTransforms();
  m_world->Step(dt, kVelocityIterations, kPositionIterations);
  ReadBackBodies();
  m_tree->UpdatePairs(*m_triggers, m_collides);
  m_triggers->Update(*m_tree, m_step);
  ++m_step;  // every collider counts as unmoved again
  m_triggers->Deliver();
}

// Storing the step number spares resetting a flag on each collider: a mark made in step 41 no
// longer matches once m_step is 42.
void Physics2D::MarkMoved(ColliderState& s) const { s.movedInStep = m_step; }

// --- colliders ---

void Physics2D::AddCollider(Collider2D& c) {
  ColliderState& s = StateOf(c);
  ++s.incarnation;
  s.index = static_cast<int>(m_colliders.size());
  m_colliders.push_back(&c);
  s.layer = c.gameObject().layer();
  if (!ValidLayer(s.layer))
    Log::Error("Physics2D: '", c.gameObject().name(), "' is on layer ", s.layer,
               ", outside 0..31: its ", PhysicsAccess::KindName(c), " meets nothing");
  s.scale = AbsoluteScale(c.transform());
  PhysicsAccess::BuildShape(c, s.scale.XY(), s.shape);
  Rigidbody2D* rb = c.GetComponent<Rigidbody2D>();
  // A Rigidbody2D that is not in the world has no m_body; the collider is then static until
  // AddBody attaches it.
  if (rb && rb->m_body) {
    s.body = rb;
    rb->m_colliders.push_back(&c);
    // The synced position and rotation are not set here, as they are not read while a body leads.
    // Detach fills them in when the body goes.
    s.xf = rb->m_body->GetTransform();
  } else {
    Vec2 p = c.transform().position().XY();
    s.syncedPosition = p;
    s.syncedRotation = c.transform().rotationZ();
    s.xf.Set({p.x, p.y}, s.syncedRotation * kDegToRad);
  }
  // Needs shape, body and placement to be set: it copies the shape and puts a static body at s.xf.
  CreateFixture(c);
  s.shape.Get().ComputeAABB(&s.aabb, s.xf, 0);
  // Add reads the layer, shape, box and placement from the state, so all of them have to be ready.
  s.proxyId = m_tree->Add(c, s);
  MarkMoved(s);
  c.transform().AddWatch(s.watch);
}

void Physics2D::RemoveCollider(Collider2D& c) {
  ColliderState& s = StateOf(c);
  // Goes first, while s.body still tells it whose mass to restore.
  DestroyFixture(c);
  if (s.body) {
    std::erase(s.body->m_colliders, &c);
    s.body = nullptr;
  }
  m_tree->Remove(s.proxyId);
  s.proxyId = -1;
  c.transform().RemoveWatch(s.watch);
  if (s.syncChanges != 0) {
    // A queued pointer would otherwise be visited by the next sync, with no proxy left to update.
    std::erase(m_syncColliders, &c);
    s.syncChanges = 0;
  }
  SwapRemove(m_colliders, s.index, [](Collider2D& moved, int i) { StateOf(moved).index = i; });
  // After SwapRemove, not before: if this collider was the last entry, the callback has just
  // written its old index back.
  s.index = -1;
  // Last, as it runs game code: the collider is already out.
  m_triggers->Remove(c);
}

void Physics2D::RebuildCollider(Collider2D& c) {
  ColliderState& s = StateOf(c);
  // A Box2D fixture holds its own copy of the shape, so a changed shape needs a new fixture.
  DestroyFixture(c);
  PhysicsAccess::BuildShape(c, s.scale.XY(), s.shape);
  CreateFixture(c);
  m_tree->Refresh(s.proxyId, s);
  m_tree->Touch(s.proxyId);  // a trigger that became solid, or back, pairs anew
  // The placement is the same, but this recomputes the box for the new shape and hands it to the
  // tree. It has to follow Refresh, which may have joined the tree with the old box.
  Place(c, s.xf);
}

void Physics2D::CreateFixture(Collider2D& c) {
  // Triggers have no fixture: Box2D never sees them, and the tree alone finds their contacts.
  if (c.isTrigger()) return;
  ColliderState& s = StateOf(c);
  b2Body* body;
  if (s.body) {
    body = s.body->m_body;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = s.xf.p;
    def.angle = s.xf.q.GetAngle();
    body = s.staticBody = m_world->CreateBody(&def);
  }
  // Box2D keeps a thin skin round polygons so stacked bodies rest stably.
  ColliderShape solid = s.shape;
  // Set on a copy, so that the shape in the state, which queries and triggers test, keeps its
  // exact outline.
  if (auto* box = std::get_if<b2PolygonShape>(&solid.geometry)) box->m_radius = b2_polygonRadius;
  b2FixtureDef fd;
  fd.shape = &solid.Get();
  fd.density = 0;  // a body's mass is its own setting
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // Box2D clones the shape, so the local copy may go. With density 0 it also leaves the body's
  // mass alone, so nothing needs restoring here as it does in DestroyFixture.
  s.fixture = body->CreateFixture(&fd);
  // Left to rest while it had no solid collider: awake as a new body would be.
  if (s.body && body->GetType() == b2_kinematicBody) body->SetAwake(true);
}

// Does nothing for a trigger, which has neither fixture nor static body, so callers need not ask
// first.
void Physics2D::DestroyFixture(Collider2D& c) {
  ColliderState& s = StateOf(c);
  if (s.fixture) {
    b2Body* body = s.fixture->GetBody();
    body->DestroyFixture(s.fixture);
    s.fixture = nullptr;
    if (s.body) ApplyBodyType(*s.body);  // Box2D resets the mass when a fixture goes
  }
  if (s.staticBody) {
    m_world->DestroyBody(s.staticBody);
    s.staticBody = nullptr;
  }
}

// Updates the state and the tree, but no Box2D body: the caller has already moved that, or it is
// where it should be.
void Physics2D::Place(Collider2D& c, const b2Transform& xf) {
  ColliderState& s = StateOf(c);
  // Taken before s.xf is overwritten. The tree stretches the fat box along it, so that steady
  // movement outgrows the box less often.
  b2Vec2 displacement = xf.p - s.xf.p;
  s.xf = xf;
  s.shape.Get().ComputeAABB(&s.aabb, xf, 0);
  m_tree->Move(s.proxyId, s, displacement);
  MarkMoved(s);
}

void Physics2D::PlaceFromTransform(Collider2D& c) {
  ColliderState& s = StateOf(c);
  const Transform& t = c.transform();
  Vec2 p = t.position().XY();
  float rotation = t.rotationZ();
  bool turned = rotation != s.syncedRotation;
  // An exact comparison is enough, as it only asks whether the transform still reads as it did
  // last time.
  if (p == s.syncedPosition && !turned) return;
  s.syncedPosition = p;
  s.syncedRotation = rotation;
  // A walk without a turn keeps the rotation: no sine and cosine again.
  b2Transform xf({p.x, p.y}, turned ? b2Rot(rotation * kDegToRad) : s.xf.q);
  // The fixture follows its static body, so without this solid contacts would stay at the old
  // place while queries moved on.
  if (s.staticBody) s.staticBody->SetTransform(xf.p, rotation * kDegToRad);
  Place(c, xf);
}

void Physics2D::CheckLayer(Collider2D& c) {
  ColliderState& s = StateOf(c);
  int layer = c.gameObject().layer();
  if (layer == s.layer) return;
  s.layer = layer;
  if (!ValidLayer(layer))
    Log::Error("Physics2D: '", c.gameObject().name(), "' moved to layer ", layer, ", outside 0..31: its ",
               PhysicsAccess::KindName(c), " meets nothing");
  // Makes Box2D ask SolidFilter again about contacts it already holds.
  if (s.fixture) s.fixture->Refilter();
  m_tree->Refresh(s.proxyId, s);
  m_tree->Touch(s.proxyId);
  MarkMoved(s);
}

void Physics2D::RulesChanged() {
  // Visits every collider in the world, so changing a rule costs more the more there are.
  for (Collider2D* c : m_colliders) {
    ColliderState& s = StateOf(*c);
    if (s.fixture) s.fixture->Refilter();
    m_tree->Touch(s.proxyId);
    MarkMoved(s);
  }
}

// --- bodies ---

void Physics2D::ApplyBodyType(Rigidbody2D& rb) {
  b2Body* body = rb.m_body;
  body->SetType(rb.m_type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_dynamicBody);
  // Box2D takes a mass for dynamic bodies alone, so the others stop here.
  if (rb.m_type != RigidbodyType2D::Dynamic) {
    RestIfIdle(*body);
    return;
  }
  // Comes after SetType, because a change of type makes Box2D recompute the mass from the
  // fixtures, and theirs have density 0.
  b2MassData mass{rb.m_mass, b2Vec2(0, 0), 0};
  body->SetMassData(&mass);
}

// A kinematic body without velocity or a solid collider gives Box2D nothing to
// do, but awake it is an island of its own each step (with its clock reads).
// Asleep it costs nothing; Box2D wakes it when given a velocity, and a solid
// collider wakes it here (CreateFixture). Moving its transform keeps it asleep,
// as it should: nothing of Box2D's touches it.
void Physics2D::RestIfIdle(b2Body& body) {
  const b2Vec2 v = body.GetLinearVelocity();
  if (body.GetType() == b2_kinematicBody && !body.GetFixtureList() && v.x == 0 && v.y == 0) body.SetAwake(false);
}

void Physics2D::AddBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  Vec2 p = t.position().XY();
  float rotation = t.rotationZ();
  b2BodyDef def;
  // A starting value; ApplyBodyType sets the real type and mass below.
  def.type = b2_dynamicBody;
  def.position.Set(p.x, p.y);
  def.angle = rotation * kDegToRad;
  def.linearVelocity.Set(rb.m_velocity.x, rb.m_velocity.y);
  // Contacts push a body but do not turn it, which is why ReadBackBodies compares and writes back
  // the position alone.
  def.fixedRotation = true;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.m_body = m_world->CreateBody(&def);
  ApplyBodyType(rb);
  rb.m_syncedPosition = rb.m_bodyPosition = p;
  rb.m_syncedRotation = rotation;
  rb.m_index = static_cast<int>(m_bodies.size());
  m_bodies.push_back(&rb);
  rb.transform().AddWatch(rb.m_watch);
  // Colliders that entered the world before the body are static so far and move over now. Those
  // that enter later find the body in AddCollider.
  const auto& components = rb.gameObject().components();
  for (size_t i = 0; i < components.size(); ++i)
    if (auto* c = dynamic_cast<Collider2D*>(components[i].get()); c && c->isInWorld()) Attach(*c, rb);
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
  b2Vec2 v = rb.m_body->GetLinearVelocity();
  rb.m_velocity = {v.x, v.y};
  while (!rb.m_colliders.empty()) Detach(*rb.m_colliders.back());
  // The colliders had to be detached first: destroying a body frees its fixtures, and Detach still
  // works on both.
  m_world->DestroyBody(rb.m_body);
  rb.m_body = nullptr;
  rb.transform().RemoveWatch(rb.m_watch);
  if (rb.m_syncQueued) {
    std::erase(m_syncBodies, &rb);
    rb.m_syncQueued = false;
  }
  SwapRemove(m_bodies, rb.m_index, [](Rigidbody2D& moved, int i) { moved.m_index = i; });
  rb.m_index = -1;
}

void Physics2D::Attach(Collider2D& c, Rigidbody2D& rb) {
  ColliderState& s = StateOf(c);
  // A fixture cannot change bodies, so it is destroyed and made again. While s.body is still null
  // this also removes the static body.
  DestroyFixture(c);
  s.body = &rb;
  rb.m_colliders.push_back(&c);
  CreateFixture(c);
  Place(c, rb.m_body->GetTransform());
}

// Back to a static collider, where its transform is.
void Physics2D::Detach(Collider2D& c) {
  ColliderState& s = StateOf(c);
  // Before s.body is cleared, so that the mass of the body left behind is restored.
  DestroyFixture(c);
  std::erase(s.body->m_colliders, &c);
  s.body = nullptr;
  // Records where the body left the collider. CreateFixture puts the static body there, and
  // PlaceFromTransform then moves it only if the transform reads differently.
  s.syncedPosition = {s.xf.p.x, s.xf.p.y};
  s.syncedRotation = s.xf.q.GetAngle() * kRadToDeg;
  CreateFixture(c);
  PlaceFromTransform(c);
}

// --- the step ---

void ColliderWatch::OnTransformChanged(uint8_t changes) {
  if (Physics2D* p = Physics2D::Current()) p->QueueSync(collider, changes);
}

// A body goes by its position and rotation alone.
void Rigidbody2D::Watch::OnTransformChanged(uint8_t changes) {
  if (Physics2D* p = Physics2D::Current(); p && (changes & TransformChange::kPlacement)) p->QueueSync(body);
}

void Physics2D::QueueSync(Collider2D& c, uint8_t changes) {
  ColliderState& s = StateOf(c);
  // Zero bits mean not queued, so a collider that moves and then scales is listed once, with both
  // bits set.
  if (s.syncChanges == 0) m_syncColliders.push_back(&c);
  s.syncChanges |= changes;
}

void Physics2D::QueueSync(Rigidbody2D& rb) {
  if (rb.m_syncQueued) return;
  rb.m_syncQueued = true;
  m_syncBodies.push_back(&rb);
}

// Only what changed is visited: a pool of idle objects, or a crowd standing
// still, costs nothing here.
void Physics2D::SyncFromTransforms() {
  // The list is swapped out before the walk, so a change reported during the sync goes into the
  // other list and does not disturb the iteration. Bodies go first: a collider rebuilt afterwards
  // for a new scale then uses the placement its body has just given it.
  m_syncingBodies.swap(m_syncBodies);
  for (Rigidbody2D* rb : m_syncingBodies) {
    rb->m_syncQueued = false;
    SyncBody(*rb);
  }
  m_syncingBodies.clear();
  m_syncingColliders.swap(m_syncColliders);
  for (Collider2D* c : m_syncingColliders) {
    ColliderState& s = StateOf(*c);
    uint8_t changes = s.syncChanges;
    // Cleared before the sync, so that a change made during it is queued again and not lost.
    s.syncChanges = 0;
    SyncCollider(*c, changes);
  }
  m_syncingColliders.clear();
}

void Physics2D::SyncBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  Vec2 p = t.position().XY();
  float rotation = t.rotationZ();
  // ReadBackBodies writes transforms too, which also fires the watch. Matching the recorded values
  // here keeps the service from treating its own write as a move by game code.
  if (p == rb.m_syncedPosition && rotation == rb.m_syncedRotation) return;
  rb.m_body->SetTransform({p.x, p.y}, rotation * kDegToRad);
  rb.m_syncedPosition = rb.m_bodyPosition = p;
  rb.m_syncedRotation = rotation;
  for (Collider2D* c : rb.m_colliders) Place(*c, rb.m_body->GetTransform());
}

void Physics2D::SyncCollider(Collider2D& c, uint8_t changes) {
  ColliderState& s = StateOf(c);
  if (changes & TransformChange::kLayer) CheckLayer(c);
  if (changes & TransformChange::kScale)
    if (Vec3 scale = AbsoluteScale(c.transform()); !(scale == s.scale)) {
      // Stored first, as RebuildCollider builds the shape with s.scale.
      s.scale = scale;
      RebuildCollider(c);
    }
  // With a body, SyncBody has placed the collider already; its own transform has no say.
  if (!s.body && (changes & TransformChange::kPlacement)) PlaceFromTransform(c);
}

void Physics2D::ReadBackBodies() {
  for (Rigidbody2D* rb : m_bodies) {
    b2Body* body = rb->m_body;
    b2Vec2 bp = body->GetPosition();
    // Bodies that did not move are skipped, which leaves their transforms and tree boxes
    // untouched.
    if (Vec2{bp.x, bp.y} == rb->m_bodyPosition) continue;
    Transform& t = rb->transform();
    // Box2D knows no depth, so the object's z is carried over.
    t.SetPosition({bp.x, bp.y, t.position().z});
    // Two records are kept because a position may read back from the transform slightly rounded:
    // this one is compared with Box2D's value, the synced one with the transform's.
    rb->m_bodyPosition = {bp.x, bp.y};
    // Kept as the transform reads it back, so the next sync sees no move.
    rb->m_syncedPosition = t.position().XY();
    for (Collider2D* c : rb->m_colliders) Place(*c, body->GetTransform());
  }
}

}  // namespace Tavrin::Engine
