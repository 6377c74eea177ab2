/*
 * Keeps candidate pairs sorted by creation serial and turns changes in their overlap into enter
 * and exit calls. AddPair supplies pairs, Update re-tests them and fills the queues, and Deliver
 * empties the queues into game code, whose handlers may change the pair list. Remove works outside
 * that cycle and sends its exits at once. Queued sides carry an incarnation, so a call can tell
 * that its collider has left since.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderTree.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsAccess.h"

namespace Tavrin::Engine {
namespace {

uint64_t Serial(const Collider2D& c) { return PhysicsAccess::State(c).serial; }

}  // namespace

TriggerContacts::Side TriggerContacts::SideOf(Collider2D& c) { return {&c, PhysicsAccess::State(c).incarnation}; }

// A matching incarnation is needed as well as a proxy: a collider that left and came back is not
// the one the call was queued for.
bool TriggerContacts::InWorld(const Side& s) {
  const ColliderState& state = PhysicsAccess::State(*s.collider);
  return state.proxyId >= 0 && state.incarnation == s.incarnation;
}

bool TriggerContacts::Hears(const Side& s) { return InWorld(s) && !s.collider->isLeaving(); }

// Compares serialA first, then serialB: (3, 9) comes before (4, 5).
std::vector<TriggerContacts::Pair>::iterator TriggerContacts::LowerBound(uint64_t serialA, uint64_t serialB) {
  return std::lower_bound(m_pairs.begin(), m_pairs.end(), std::pair{serialA, serialB},
                          [](const Pair& p, const std::pair<uint64_t, uint64_t>& key) {
                            return std::pair{p.serialA, p.serialB} < key;
                          });
}

TriggerContacts::Pair* TriggerContacts::Find(const Collider2D& a, const Collider2D& b) {
  auto it = LowerBound(Serial(a), Serial(b));
  return it != m_pairs.end() && it->a == &a && it->b == &b ? &*it : nullptr;
}

void TriggerContacts::AddPair(void* colliderA, void* colliderB) {
  auto* a = static_cast<Collider2D*>(colliderA);
  auto* b = static_cast<Collider2D*>(colliderB);
  // The older collider becomes a, so serials reported as (9, 4) or (4, 9) find the same entry.
  if (Serial(*b) < Serial(*a)) std::swap(a, b);
  if (!m_physics.CanTouchAsTriggers(*a, *b)) return;
  auto at = LowerBound(Serial(*a), Serial(*b));
  // A pair already listed keeps its touching and heard flags; a second entry would deliver its
  // enter twice.
  if (at != m_pairs.end() && at->a == a && at->b == b) return;
  m_pairs.insert(at, Pair{a, b, Serial(*a), Serial(*b)});
}

void TriggerContacts::Update(const ColliderTree& tree, uint64_t step) {
  m_exits.clear();
  m_enters.clear();
  size_t kept = 0;
  for (size_t i = 0; i < m_pairs.size(); ++i) {
    Pair p = m_pairs[i];
    const ColliderState& sa = PhysicsAccess::State(*p.a);
    const ColliderState& sb = PhysicsAccess::State(*p.b);
    bool moved = sa.movedInStep == step || sb.movedInStep == step;
    // The rules are asked even when neither side moved, so a pair they no longer allow ends here.
    // Boxes and shapes are tested only after a move; otherwise the last answer stands.
    bool keep = m_physics.CanTouchAsTriggers(*p.a, *p.b) && (!moved || tree.FatBoxesOverlap(sa.proxyId, sb.proxyId));
    bool touching = keep && (moved ? b2TestOverlap(&sa.shape.Get(), 0, &sb.shape.Get(), 0, sa.xf, sb.xf) : p.touching);
    if (p.touching && !touching) {
      // The exit takes the heard flags before they are reset, so a side that never heard the enter
      // hears no exit.
      m_exits.push_back({SideOf(*p.a), SideOf(*p.b), p.heardA, p.heardB});
      p.heardA = p.heardB = false;
    } else if (!p.touching && touching) {
      m_enters.push_back({SideOf(*p.a), SideOf(*p.b)});
    }
    p.touching = touching;
    // Kept pairs slide down over dropped ones, which preserves the sorted order LowerBound relies
    // on.
    if (keep) m_pairs[kept++] = p;
  }
  m_pairs.resize(kept);
}

template <class Valid>
void TriggerContacts::Call(Collider2D& self, Collider2D& other, bool enter, Valid valid) {
  SceneObject& object = self.gameObject();
  // Handlers may add components or take this object out of the world: re-check
  // before each call.
  for (size_t i = 0; i < object.components().size() && valid(); ++i) {
    Component& c = *object.components()[i];
    if (!c.isActiveAndEnabled() || c.IsDestroying()) continue;
    if (enter)
      c.OnTriggerEnter2D(other);
    else
      c.OnTriggerExit2D(other);
  }
}

void TriggerContacts::Deliver() {
  for (const Exit& e : m_exits) {
    // Only the hearing side must still be in the world. If the other leaves first, Remove adds no
    // notice, as touching is already false, so this stays the one exit.
    if (e.toA) Call(*e.a.collider, *e.b.collider, false, [&] { return Hears(e.a); });
    if (e.toB) Call(*e.b.collider, *e.a.collider, false, [&] { return Hears(e.b); });
  }
  for (const Enter& e : m_enters) {
    auto bothIn = [&] { return Hears(e.a) && Hears(e.b); };
    // While both are in the world their pair exists: only leaving ends one here.
    Pair* p = bothIn() ? Find(*e.a.collider, *e.b.collider) : nullptr;
    if (!p) continue;
    // Set before the call: if a handler of a takes b out of the world, Remove must see that a is
    // owed an exit. b, still unheard, then gets no enter.
    p->heardA = true;
    Call(*e.a.collider, *e.b.collider, true, bothIn);
    // Looked up again because handlers may have added or removed pairs, leaving the old pointer
    // dangling.
    p = bothIn() ? Find(*e.a.collider, *e.b.collider) : nullptr;
    if (!p) continue;
    p->heardB = true;
    Call(*e.b.collider, *e.a.collider, true, bothIn);
  }
  m_exits.clear();
  m_enters.clear();
}

void TriggerContacts::Remove(Collider2D& collider) {
  size_t kept = 0;
  for (size_t i = 0; i < m_pairs.size(); ++i) {
    const Pair& p = m_pairs[i];
    if (p.a != &collider && p.b != &collider) {
      m_pairs[kept++] = p;
      continue;
    }
    bool otherHeard = p.a == &collider ? p.heardB : p.heardA;
    if (p.touching && otherHeard) m_notices.push_back({SideOf(p.a == &collider ? *p.b : *p.a), &collider});
  }
  // The list is whole again before any handler runs, since a handler may re-enter Remove.
  m_pairs.resize(kept);
  // A handler below may take more colliders out: their notices join the queue
  // and this loop delivers them in turn.
  if (m_flushingNotices) return;
  m_flushingNotices = true;
  for (size_t i = 0; i < m_notices.size(); ++i) {
    // Copied, because a nested Remove can grow m_notices and move its elements during the call.
    Notice n = m_notices[i];
    Call(*n.to.collider, *n.leaving, false, [&] { return Hears(n.to); });
  }
  m_notices.clear();
  m_flushingNotices = false;
}

void TriggerContacts::Clear() {
  m_pairs.clear();
  m_exits.clear();
  m_enters.clear();
  m_notices.clear();
}

}  // namespace Tavrin::Engine
