#pragma once
// Trigger contacts: the pairs of colliders whose boxes overlap and may touch as
// triggers, which of them touch, and the enter and exit calls that follow.
// Internal to src/engine/physics; Physics2D.h states the rules the game sees.
#include <cstdint>
#include <vector>

namespace Tavrin::Engine {

class Collider2D;
class ColliderTree;
class Physics2D;

class TriggerContacts {
 public:
  explicit TriggerContacts(const Physics2D& physics) : m_physics(physics) {}

  // ColliderTree::UpdatePairs callback: two colliders' boxes began to overlap.
  void AddPair(void* colliderA, void* colliderB);
  // Re-tests the pairs with a side that moved or changed in `step` (its
  // movedInStep), and queues a call for each pair that began or stopped
  // touching. No game code runs here.
  void Update(const ColliderTree& tree, uint64_t step);
  // Calls the queued exits, then the queued enters, in pair order.
  void Deliver();
  // The collider leaves the world: its pairs end, and the other side of each one
  // it touched hears the exit before this returns.
  void Remove(Collider2D& collider);
  // Forgets every pair without a call (the service goes away).
  void Clear();

  int PairCount() const { return static_cast<int>(m_pairs.size()); }

 private:
  struct Pair {
    Collider2D* a;  // created before b
    Collider2D* b;
    uint64_t serialA, serialB;
    bool touching = false;
    bool heardA = false, heardB = false;  // enter delivered to that side
  };
  struct Side {
    Collider2D* collider;
    uint32_t incarnation;
  };
  struct Exit {
    Side a, b;
    bool toA, toB;
  };
  struct Enter {
    Side a, b;
  };
  struct Notice {
    Side to;
    Collider2D* leaving;
  };

  static Side SideOf(Collider2D& c);
  static bool InWorld(const Side& s);
  // In the world and not on its way out: only such a side hears calls.
  static bool Hears(const Side& s);
  std::vector<Pair>::iterator LowerBound(uint64_t serialA, uint64_t serialB);
  Pair* Find(const Collider2D& a, const Collider2D& b);
  // Calls every live component of self's object while `valid` holds.
  template <class Valid>
  static void Call(Collider2D& self, Collider2D& other, bool enter, Valid valid);

  const Physics2D& m_physics;
  std::vector<Pair> m_pairs;  // ordered by the creation of a, then of b
  std::vector<Exit> m_exits;
  std::vector<Enter> m_enters;
  std::vector<Notice> m_notices;  // exits owed by colliders leaving the world
  bool m_flushingNotices = false;
};

}  // namespace Tavrin::Engine
