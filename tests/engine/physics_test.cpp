/*
 * Checks the 2D physics service through the calls a game makes: layer masks, ray casts, circle
 * overlaps, trigger enters and exits, and bodies that move or are moved. Most tests build a scene
 * with small helper factories, take whole physics steps and compare the names of objects hit, or a
 * global list of trigger calls, in exact order. A new collider is found by queries at once, while
 * a moved transform waits for the next step or an explicit sync, and a new contact for a step.
 * Near the end a seeded random scene is run and its final state hashed, followed by use without a
 * service and by refused values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/StateHash.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

// Indices far from the game's own layers, so the names never clash with theirs.
constexpr int kEnemyLayer = 20;
// Like the other two indices it lies within 1..31, the range that takes names, and so fits one bit
// of a 32-bit mask.
constexpr int kShieldLayer = 21;
constexpr int kSlotLayer = 22;

// One list for all probes, so the order between the two sides of a contact is checked along with
// the calls themselves.
std::vector<std::string> g_calls;

// Records the trigger calls its object hears as "self>Enter>other".
class TriggerProbe : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Record("Enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Record("Exit", other); }

 private:
  // A contact heard by both sides gives two entries, one from each object's probe. An object
  // without a probe still takes part in contacts but leaves no entry of its own.
  void Record(const char* what, Collider2D& other) {
    g_calls.push_back(gameObject().name() + ">" + what + ">" + other.gameObject().name());
  }
};

class PhysicsTest : public EngineTest {
 protected:
  // Base set-up comes first. The layer names are needed by tests that build masks by name, and the
  // list is cleared so that entries of an earlier test are not compared.
  void SetUp() override {
    EngineTest::SetUp();
    LayerMask::SetLayerName(kEnemyLayer, "TestEnemy");
    LayerMask::SetLayerName(kShieldLayer, "TestShield");
    LayerMask::SetLayerName(kSlotLayer, "TestSlot");
    g_calls.clear();
  }

  // Exactly n physics steps: one per frame of the fixed step.
  void PhysicsSteps(int n = 1) { Step(n, Time::kFixedDeltaTime); }

  // Place and layer are set before a caller adds a collider, so the collider enters the world
  // where it belongs. A move made afterwards would reach queries only at the next step, and many
  // tests query without stepping.
  static SceneObject* Object(const char* name, Vec2 at, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    return o;
  }
  static SceneObject* Circle(const char* name, Vec2 at, float radius, int layer = 0, bool trigger = false) {
    SceneObject* o = Object(name, at, layer);
    o->AddComponent<CircleCollider2D>(radius)->SetIsTrigger(trigger);
    return o;
  }
  static SceneObject* Box(const char* name, Vec2 at, Vec2 size, int layer = 0, bool trigger = false) {
    SceneObject* o = Object(name, at, layer);
    o->AddComponent<BoxCollider2D>(size)->SetIsTrigger(trigger);
    return o;
  }
  // A trigger zone and a probe on it.
  static SceneObject* Zone(const char* name, Vec2 at, Vec2 size, int layer = 0) {
    SceneObject* o = Box(name, at, size, layer, true);
    o->AddComponent<TriggerProbe>();
    return o;
  }
  // A miss becomes "none", so hits and misses compare the same way. A hit whose collider has since
  // been destroyed also reads as a miss.
  static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.collider->gameObject().name() : "none"; }
};

// --- layers and masks ---

TEST(LayerMaskTest, NamesMapToIndicesAndMasks) {
  // These tests run without the physics fixture, so they name the layers themselves.
  ASSERT_TRUE(LayerMask::SetLayerName(kEnemyLayer, "TestEnemy"));
  ASSERT_TRUE(LayerMask::SetLayerName(kShieldLayer, "TestShield"));
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("TestShield"), kShieldLayer);
  EXPECT_EQ(LayerMask::LayerToName(kEnemyLayer), "TestEnemy");
  // An unknown name gives -1 and an index past the end gives an empty string; neither lookup
  // fails.
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  LayerMask mask = LayerMask::GetMask("TestEnemy", "TestShield");
  // Bits 20 and 21: 0x100000 | 0x200000 = 0x300000.
  EXPECT_EQ(mask.value(), (1u << kEnemyLayer) | (1u << kShieldLayer));
  EXPECT_TRUE(mask.Contains(kShieldLayer));
  EXPECT_FALSE(mask.Contains(0));
  // Even the full mask holds no negative index. The range has to be checked before shifting, as a
  // shift by -1 is undefined.
  EXPECT_FALSE(LayerMask::Everything().Contains(-1));
}

TEST(LayerMaskTest, UnknownNameInAMaskIsSkippedWithAWarning) {
  LogCapture log;
  // Only bit 0 from "Default" is left: the misspelled name adds nothing and does not spoil the
  // rest of the mask.
  EXPECT_EQ(LayerMask::GetMask("Default", "Enemmy").value(), 1u);
  EXPECT_TRUE(log.Contains("LayerMask.GetMask: no layer is named 'Enemmy'"));
}

TEST(LayerMaskTest, RefusesBadNames) {
  // Layer 20 must own this name first, or the duplicate-name case below would have nothing to
  // clash with.
  ASSERT_TRUE(LayerMask::SetLayerName(kEnemyLayer, "TestEnemy"));
  struct Case {
    int layer;
    const char* name;
    const char* error;
  };
  const Case cases[] = {
      {0, "Ground", "LayerMask: cannot name layer 0 'Ground': layers 1..31 take names"},
      {32, "Sky", "LayerMask: cannot name layer 32 'Sky': layers 1..31 take names"},
      {5, "", "LayerMask: layer 5 needs a non-empty name"},
      {5, "TestEnemy", "LayerMask: cannot name layer 5 'TestEnemy': layer 20 has that name"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a message logged by an earlier one cannot satisfy a later
    // one.
    LogCapture log;
    EXPECT_FALSE(LayerMask::SetLayerName(c.layer, c.name)) << c.error;
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
  }
  // A refusal must also leave the names as they were: layer 0 keeps "Default" and the contested
  // name still leads to layer 20.
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
  EXPECT_EQ(LayerMask::NameToLayer("TestEnemy"), kEnemyLayer);
}

// --- ray casts ---

TEST_F(PhysicsTest, RayFindsTheNearestColliderOnItsMask) {
  // The farther circle is created first, so creation order alone would give the wrong answer.
  Circle("far", {6, 0}, 0.5f, kEnemyLayer);
  Circle("near", {3, 0}, 0.5f, kEnemyLayer);
  Circle("shield", {1, 0}, 0.5f, kShieldLayer);
  // The direction has length 2 and counts only as a direction. The near circle, centre 3 and
  // radius 0.5, is met at x = 2.5, so the distance is 2.5 and the fraction 2.5 / 10 = 0.25.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10, LayerMask::Of(kEnemyLayer));
  EXPECT_EQ(NameOf(hit), "near");
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  EXPECT_FLOAT_EQ(hit.fraction, 0.25f);
  EXPECT_FLOAT_EQ(hit.point.x, 2.5f);
  EXPECT_FLOAT_EQ(hit.normal.x, -1);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 10)), "shield") << "every layer by default";
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 2, LayerMask::Of(kEnemyLayer))), "none") << "too short";
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {-1, 0}, 10)), "none") << "behind the origin";
}

TEST_F(PhysicsTest, ZeroDirectionPicksTheColliderUnderThePoint) {
  Box("slot0", {0, 0}, {1, 1}, kSlotLayer);
  Box("slot1", {1.5f, 0}, {1, 1}, kSlotLayer);
  Box("decor", {1.5f, 0}, {3, 3}, 0);
  LayerMask slots = LayerMask::Of(kSlotLayer);
  // slot1 spans x from 1 to 2 and slot0 from -0.5 to 0.5. The decor box covers all three points
  // asked about, so only the mask keeps it out of the answers.
  EXPECT_EQ(NameOf(Physics2D::Raycast({1.7f, 0.3f}, {0, 0}, 0.1f, slots)), "slot1");
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.2f, -0.4f}, {0, 0}, 0.1f, slots)), "slot0");
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.75f, 0}, {0, 0}, 0.1f, slots)), "none") << "the gap between slots";
  RaycastHit2D hit = Physics2D::Raycast({1.7f, 0.3f}, {0, 0}, 0.1f, slots);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.point, (Vec2{1.7f, 0.3f}));
}

TEST_F(PhysicsTest, SweptRayHitsAThinTargetThatPointTestsStepOver) {
  // A wall 0.02 thick, and a bullet that moves 0.5 per step across it.
  Box("wall", {2.26f, 0}, {0.02f, 4}, kEnemyLayer);
  LayerMask mask = LayerMask::Of(kEnemyLayer);
  Vec2 before{2, 0}, after{2.5f, 0};
  // Radius 0 makes the overlap a point test. The wall spans x from 2.25 to 2.27, so the points 2.0
  // and 2.5 lie on either side of it, while the ray between them enters at 2.25.
  EXPECT_EQ(Physics2D::OverlapCircle(before, 0, mask), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle(after, 0, mask), nullptr) << "a naive point test misses the wall";
  RaycastHit2D hit = Physics2D::Raycast(before, after - before, 0.5f, mask);
  EXPECT_EQ(NameOf(hit), "wall");
  EXPECT_NEAR(hit.point.x, 2.25f, 1e-5f);
}

TEST_F(PhysicsTest, RayStartingInsideAColliderHitsItAtTheOrigin) {
  Circle("around", {0, 0}, 1, kEnemyLayer);
  Circle("ahead", {3, 0}, 0.5f, kEnemyLayer);
  RaycastHit2D hit = Physics2D::Raycast({0.2f, 0}, {1, 0}, 5);
  EXPECT_EQ(NameOf(hit), "around");
  EXPECT_EQ(hit.distance, 0);
  // Inside a shape no surface was crossed that could give a normal, so the hit carries the reverse
  // of the ray's direction.
  EXPECT_EQ(hit.normal, (Vec2{-1, 0}));
  EXPECT_EQ(NameOf(Physics2D::Raycast({0.2f, 0}, {1, 0}, 0)), "around") << "a ray of no length";
}

TEST_F(PhysicsTest, TiesGoToTheColliderCreatedFirst) {
  SceneObject* first = Box("first", {2, 0}, {1, 1});
  SceneObject* second = Box("second", {2, 0}, {1, 1});
  // Both boxes fill the same place, so distance cannot decide. The rule is checked for a ray here
  // and for a point test in the next line.
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 5)), "first");
  EXPECT_EQ(NameOf(Physics2D::Raycast({2, 0}, {0, 0}, 0)), "first");
  Destroy(first);
  Destroy(second);
  Step();
  // Met at a fraction that, as the length of the ray, the circle test rounds out.
  Circle("firstCircle", {1.2055f, 0.1f}, 0.5f);
  Circle("secondCircle", {1.2055f, 0.1f}, 0.5f);
  // A search that shortens its ray to the best hit so far could lose the twin standing at that
  // very distance. The answer must still be the one created first, whichever is visited first.
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 10)), "firstCircle");
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
  Circle("c", {7, 0}, 0.5f);
  Circle("a", {3, 0}, 0.5f);
  Circle("b2", {5, 0}, 0.5f);
  Circle("b1", {5, 0}, 0.5f, kShieldLayer);
  Circle("off", {5, 3}, 0.5f);
  Circle("inside", {0, 0}, 0.5f);
  // Begins with one stale entry: the call has to replace the contents of the list, not add to
  // them.
  std::vector<RaycastHit2D> hits{RaycastHit2D{}};
  Physics2D::RaycastAll({0, 0}, {1, 0}, 10, LayerMask::Everything(), hits);
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(NameOf(h));
  // "inside" holds the origin and so comes first at distance 0. b2 and b1 are equally far, and b2
  // was created earlier although it comes later by name. "off" stands at y = 3, clear of the ray.
  EXPECT_EQ(names, (std::vector<std::string>{"inside", "a", "b2", "b1", "c"}));
  EXPECT_FLOAT_EQ(hits[1].distance, 2.5f);
  Physics2D::RaycastAll({0, 0}, {1, 0}, 10, LayerMask::Of(kShieldLayer), hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(NameOf(hits[0]), "b1");
}

TEST_F(PhysicsTest, KeptHitReadsEmptyOnceItsColliderIsDestroyed) {
  SceneObject* target = Circle("target", {2, 0}, 0.5f);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 5);
  ASSERT_TRUE(hit);
  Destroy(target);
  Step();
  // The stored hit was not asked to refresh; it turns false by itself because it refers to its
  // collider through a handle.
  EXPECT_FALSE(hit);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5));
}

// --- queries over several layers ---

struct LayerQuery {
  const char* what;
  // Chooses the Physics2D call that Answer makes. The first of each pair gives at most one name,
  // the All form a whole list.
  enum Kind { kRay, kRayAll, kCircle, kCircleAll } kind;
  Vec2 at;
  Vec2 direction;  // rays only
  float length;    // a ray's distance, a circle's radius
  LayerMask mask;
  // Names in the order the call must give them, empty when nothing may be found.
  std::vector<std::string> expected;
};

// Runs the query of one table row and reduces the result to object names, so four calls with
// different result types can be compared in a single loop.
std::vector<std::string> Answer(const LayerQuery& q) {
  std::vector<std::string> names;
  auto add = [&](const Collider2D* c) {
    // A single query that finds nothing ends up here as null and adds no name, which leaves the
    // empty list a miss is expected to give.
    if (c) names.push_back(c->gameObject().name());
  };
  switch (q.kind) {
    case LayerQuery::kRay:
      add(Physics2D::Raycast(q.at, q.direction, q.length, q.mask).collider.Get());
      break;
    case LayerQuery::kRayAll: {
      std::vector<RaycastHit2D> hits;
      Physics2D::RaycastAll(q.at, q.direction, q.length, q.mask, hits);
      for (const RaycastHit2D& h : hits) add(h.collider.Get());
      break;
    }
    case LayerQuery::kCircle:
      add(Physics2D::OverlapCircle(q.at, q.length, q.mask));
      break;
    case LayerQuery::kCircleAll: {
      std::vector<Collider2D*> found;
      Physics2D::OverlapCircleAll(q.at, q.length, q.mask, found);
      for (const Collider2D* c : found) add(c);
      break;
    }
  }
  return names;
}

TEST_F(PhysicsTest, QueriesGiveTheSameAnswersWhateverTheLayersOfTheirMask) {
  // Two circles in one place: a ray from the origin meets both at a fraction
  // that, fed back as the ray's length, the circle test rounds out. The one
  // created first is on the higher layer.
  const Vec2 tie{1.2055f, 0.1f};
  // Layer 22 lies above the enemy layer's 20, so a walk through the layers by index would come to
  // enemyTie first. Creation order has to win over layer order.
  Circle("slotTie", tie, 0.5f, kSlotLayer);
  Circle("enemyTie", tie, 0.5f, kEnemyLayer);
  Box("defaultBox", {3, 0}, {1, 1});
  Circle("shieldAround", {-0.5f, 0}, 0.6f, kShieldLayer);  // holds the origin
  Circle("enemyFar", {6, 0}, 0.5f, kEnemyLayer);
  Box("shieldTie", {6, 0}, {1, 1}, kShieldLayer);  // met as far as enemyFar
  // Queued for destruction with no step after it, so the object still exists. It spans x from 0.4
  // to 0.6, ahead of slotTie on the ray, and queries must pass over it.
  Destroy(Box("slotLeaving", {0.5f, 0}, {0.2f, 1}, kSlotLayer));

  const LayerMask enemy = LayerMask::Of(kEnemyLayer), shield = LayerMask::Of(kShieldLayer),
                  slot = LayerMask::Of(kSlotLayer), fallback = LayerMask::Of(0), all = LayerMask::Everything();
  const Vec2 o{0, 0}, right{1, 0}, none{0, 0};
  using Q = LayerQuery;
  using Names = std::vector<std::string>;
  // Point cases ignore their length: asked at the tie with length 5, the shield layer gives
  // nothing, although shieldTie begins about 4.3 away. The ray from (4, 0) meets enemyFar and
  // shieldTie both at x = 5.5, so creation order decides. Rays that list every hit go by distance
  // first, whereas circle overlaps go by creation order alone.
  const LayerQuery cases[] = {
      {"ray, one layer", Q::kRay, o, right, 10, enemy, {"enemyTie"}},
      {"ray, one layer whose nearest is on its way out", Q::kRay, o, right, 10, slot, {"slotTie"}},
      {"ray, tie across layers to the one created first", Q::kRay, o, right, 10, enemy | slot, {"slotTie"}},
      {"ray, nearest across layers", Q::kRay, o, right, 10, fallback | enemy, {"enemyTie"}},
      {"ray, the default layer alone", Q::kRay, o, right, 10, fallback, {"defaultBox"}},
      {"ray, every layer, from inside a collider", Q::kRay, o, right, 10, all, {"shieldAround"}},
      {"ray, tie across layers, first created walked first", Q::kRay, {4, 0}, right, 10, enemy | shield,
       {"enemyFar"}},
      {"ray, no layer", Q::kRay, o, right, 10, LayerMask(), {}},
      {"point, every layer", Q::kRay, tie, none, 5, all, {"slotTie"}},
      {"point, one layer", Q::kRay, tie, none, 5, enemy, {"enemyTie"}},
      {"point, a layer with nothing there", Q::kRay, tie, none, 5, shield, {}},
      {"point, two layers", Q::kRay, {-0.5f, 0}, none, 5, shield | fallback, {"shieldAround"}},
      {"every hit, every layer", Q::kRayAll, o, right, 10, all,
       Names{"shieldAround", "slotTie", "enemyTie", "defaultBox", "enemyFar", "shieldTie"}},
      {"every hit, two layers", Q::kRayAll, o, right, 10, enemy | shield,
       Names{"shieldAround", "enemyTie", "enemyFar", "shieldTie"}},
      {"every hit at a point", Q::kRayAll, tie, none, 0, all, Names{"slotTie", "enemyTie"}},
      {"circle, every layer", Q::kCircle, {1.2f, 0}, none, 0.1f, all, {"slotTie"}},
      {"circle, one layer", Q::kCircle, {1.2f, 0}, none, 0.1f, enemy, {"enemyTie"}},
      {"circle, a layer with nothing there", Q::kCircle, {1.2f, 0}, none, 0.1f, shield, {}},
      {"circle over one on its way out", Q::kCircle, {0.5f, 0}, none, 0.05f, slot, {}},
      {"every overlap, every layer", Q::kCircleAll, {3, 0}, none, 3, all,
       Names{"slotTie", "enemyTie", "defaultBox", "shieldAround", "enemyFar", "shieldTie"}},
      {"every overlap, two layers", Q::kCircleAll, {3, 0}, none, 3, shield | slot,
       Names{"slotTie", "shieldAround", "shieldTie"}},
      {"every overlap, one layer", Q::kCircleAll, {3, 0}, none, 3, enemy, Names{"enemyTie", "enemyFar"}},
  };
  for (const LayerQuery& q : cases) EXPECT_EQ(Answer(q), q.expected) << q.what;
}

TEST_F(PhysicsTest, LayerChangeMovesAColliderBetweenTheLayersQueriesSee) {
  SceneObject* mover = Circle("mover", {2, 0}, 0.5f, kEnemyLayer);
  Circle("stayer", {4, 0}, 0.5f, kEnemyLayer);
  Circle("guard", {6, 0}, 0.5f, kShieldLayer);
  const LayerMask enemy = LayerMask::Of(kEnemyLayer), shield = LayerMask::Of(kShieldLayer);
  auto ray = [](LayerMask mask) { return NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 10, mask)); };
  // A small circle where the mover stands, so ray casts and overlaps are both checked after each
  // layer change.
  auto under = [](LayerMask mask) {
    Collider2D* c = Physics2D::OverlapCircle({2, 0}, 0.1f, mask);
    return c ? c->gameObject().name() : "none";
  };
  ASSERT_EQ(ray(enemy), "mover");

  mover->SetLayer(kShieldLayer);
  // The layer is changed by a plain setter; the checks come after a step, in which physics has
  // taken the change up.
  PhysicsSteps();
  EXPECT_EQ(ray(enemy), "stayer");
  EXPECT_EQ(ray(shield), "mover");
  EXPECT_EQ(under(enemy), "none");
  EXPECT_EQ(under(shield), "mover");

  {
    LogCapture log;
    // Outside 0..31 no mask bit can name the layer, so the collider drops out of every query, even
    // one over all layers. The object itself lives on and can be found again once it gets a valid
    // layer.
    mover->SetLayer(40);
    PhysicsSteps();
    EXPECT_TRUE(log.Contains("Physics2D: 'mover' moved to layer 40, outside 0..31: its CircleCollider2D meets nothing"));
  }
  EXPECT_EQ(ray(shield), "guard");
  EXPECT_EQ(under(LayerMask::Everything()), "none");

  mover->SetLayer(kEnemyLayer);
  PhysicsSteps();
  EXPECT_EQ(ray(enemy), "mover") << "back where it started";
  EXPECT_EQ(ray(shield), "guard");

  // A layer emptied and filled again.
  mover->SetLayer(kSlotLayer);
  PhysicsSteps();
  // The mover is the only collider on the slot layer, so its destruction leaves that layer empty
  // before the newcomer fills it again.
  Destroy(mover);
  Step();
  Circle("newcomer", {1, 0}, 0.2f, kSlotLayer);
  EXPECT_EQ(ray(LayerMask::Of(kSlotLayer)), "newcomer");
  std::vector<RaycastHit2D> hits;
  Physics2D::RaycastAll({0, 0}, {1, 0}, 10, LayerMask::Everything(), hits);
  std::vector<std::string> names;
  for (const RaycastHit2D& h : hits) names.push_back(NameOf(h));
  // By distance along the ray: the newcomer is met at 0.8, the stayer at 3.5 and the guard at 5.5.
  // The destroyed mover must not appear.
  EXPECT_EQ(names, (std::vector<std::string>{"newcomer", "stayer", "guard"}));
}

// --- circle overlaps ---

TEST_F(PhysicsTest, CircleOverlapListsInCreationOrderWhateverThePlaces) {
  // Created in an order that has nothing to do with where they stand.
  const float xs[] = {3, -2, 0, 4, -4, 1, -1, 2, -3};
  std::vector<std::string> created;
  for (float x : xs) {
    // The cast keeps the names short: -2.0f gives "at-2" rather than "at-2.000000".
    std::string name = "at" + std::to_string(static_cast<int>(x));
    SceneObject* o = SceneObject::Create(name);
    o->transform().SetPosition({x, 0});
    o->AddComponent<CircleCollider2D>(0.3f);
    created.push_back(name);
  }
  std::vector<Collider2D*> found;
  // Radius 5 takes in all nine circles, whose outermost edges are at x = -4.3 and 4.3, so the
  // comparison is about order alone.
  Physics2D::OverlapCircleAll({0, 0}, 5, LayerMask::Everything(), found);
  std::vector<std::string> names;
  for (Collider2D* c : found) names.push_back(c->gameObject().name());
  EXPECT_EQ(names, created);
}

TEST_F(PhysicsTest, CircleOverlapHonoursMasksAndFindsTriggers) {
  Circle("enemyB", {2, 0}, 0.5f, kEnemyLayer);
  Box("enemyA", {-1.2f, 0}, {1, 1}, kEnemyLayer, true);
  Circle("enemyFar", {4, 0}, 0.5f, kEnemyLayer);
  Circle("shield", {0, 1}, 0.5f, kShieldLayer);
  LayerMask enemies = LayerMask::Of(kEnemyLayer);
  std::vector<Collider2D*> found;
  // enemyB begins at x = 1.5 and enemyA, spanning -1.7 to -0.7, comes as near as 0.7, so a radius
  // of 1.6 reaches both. enemyFar begins at 3.5.
  Physics2D::OverlapCircleAll({0, 0}, 1.6f, enemies, found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->gameObject().name(), "enemyB");
  EXPECT_EQ(found[1]->gameObject().name(), "enemyA") << "triggers are found too";
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.6f, enemies)->gameObject().name(), "enemyB");
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, enemies), nullptr);
  // The shield's edge is exactly 0.5 away, so touching counts as overlapping. The same vector is
  // used again and must end with one entry, not three.
  Physics2D::OverlapCircleAll({0, 0}, 0.5f, LayerMask::GetMask("TestEnemy", "TestShield"), found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject().name(), "shield");
}

// --- triggers ---

TEST_F(PhysicsTest, TriggerEnterAndExitReachBothObjectsAfterTheStep) {
  Zone("wall", {0, 0}, {1, 10});
  SceneObject* enemy = Circle("enemy", {2, 0}, 0.4f);
  enemy->AddComponent<TriggerProbe>();
  // At 10 units per second a fixed step of 0.02 s moves it by 0.2: five steps lead from 2.0 to
  // 1.0, and the sixth to 0.8, where the shapes overlap.
  enemy->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic)->SetVelocity({-10, 0});
  PhysicsSteps(5);  // to x = 1.0: the shapes meet once x <= 0.9
  EXPECT_TRUE(g_calls.empty());
  PhysicsSteps();
  // The wall was created first and so hears first, on the enter here and on the exit below.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"wall>Enter>enemy", "enemy>Enter>wall"}));
  EXPECT_NEAR(enemy->transform().position().x, 0.8f, 1e-5f);
  g_calls.clear();
  PhysicsSteps(8);  // to x = -0.8
  EXPECT_TRUE(g_calls.empty()) << "nothing while they keep touching";
  PhysicsSteps();  // to x = -1.0, clear of the wall
  EXPECT_EQ(g_calls, (std::vector<std::string>{"wall>Exit>enemy", "enemy>Exit>wall"}));
}

TEST_F(PhysicsTest, MovingFromOneZoneToAnotherExitsBeforeEntering) {
  Zone("left", {0, 0}, {1, 1});
  Zone("right", {3, 0}, {1, 1});
  // Has neither a body nor a probe: it is moved by its transform, and only the zones write to the
  // list.
  SceneObject* mover = Circle("mover", {0, 0}, 0.1f, 0, true);
  PhysicsSteps();
  // Leaves one zone and lands in the other between two steps, so the exit and the enter fall into
  // the same step and their order can be checked.
  mover->transform().SetPosition({3, 0});
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"left>Enter>mover", "left>Exit>mover", "right>Enter>mover"}));
}

TEST_F(PhysicsTest, WhichPairsTouchAsTriggers) {
  // Blocks one pair of layers only; the table also has pairs that share a layer with it and must
  // still touch.
  Physics2D::IgnoreLayerCollision(kEnemyLayer, kShieldLayer);
  struct Case {
    const char* what;
    bool firstTrigger, secondTrigger;
    int firstLayer, secondLayer;
    bool touches;
  };
  const Case cases[] = {
      {"trigger and solid", true, false, 0, 0, true},
      {"two triggers", true, true, 0, 0, true},
      {"two solids", false, false, 0, 0, false},
      {"layers that ignore each other", true, false, kEnemyLayer, kShieldLayer, false},
      {"a layer with itself", true, true, kEnemyLayer, kEnemyLayer, true},
      {"two layers that collide", true, false, kEnemyLayer, kSlotLayer, true},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    SceneObject* a = Circle("a", {0, 0}, 0.5f, c.firstLayer, c.firstTrigger);
    a->AddComponent<TriggerProbe>();
    // Starts clear of a and is moved to x = 0.6 after a step, less than the radii's sum of 1.0.
    // The contact must therefore come from the move, not from being created in place.
    SceneObject* b = Circle("b", {5, 0}, 0.5f, c.secondLayer, c.secondTrigger);
    PhysicsSteps();
    b->transform().SetPosition({0.6f, 0});  // moved by transform, no body on either
    PhysicsSteps();
    // Only a carries a probe, so an entry in the list means that the pair touched.
    EXPECT_EQ(!g_calls.empty(), c.touches) << c.what;
    Destroy(a);
    Destroy(b);
    // Carries out the destruction, so the next case has its own pair to itself.
    Step();
  }
}

TEST_F(PhysicsTest, TriggerContactsAcrossLayersComeInCreationOrder) {
  Physics2D::IgnoreLayerCollision(kSlotLayer, kShieldLayer);
  Circle("enemy", {0, 0}, 0.5f, kEnemyLayer)->AddComponent<TriggerProbe>();
  SceneObject* zone = Zone("zone", {5, 0}, {2, 2}, kSlotLayer);
  Circle("rock", {0, 0.2f}, 0.5f)->AddComponent<TriggerProbe>();
  Circle("shield", {0, -0.2f}, 0.5f, kShieldLayer)->AddComponent<TriggerProbe>();
  Circle("late", {0.1f, 0}, 0.3f, kEnemyLayer, true)->AddComponent<TriggerProbe>();
  PhysicsSteps();
  // enemy, rock and shield overlap one another but are solid; late is the one trigger among them,
  // so each contact involves it. Pairs are ordered by when their members were created, not by
  // layer.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"enemy>Enter>late", "late>Enter>enemy", "rock>Enter>late",
                                               "late>Enter>rock", "shield>Enter>late", "late>Enter>shield"}));
  g_calls.clear();
  // The zone was made second, between enemy and rock. Within a pair the earlier object hears
  // first, so the zone answers after enemy but before rock and late.
  zone->transform().SetPosition({0, 0});
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"enemy>Enter>zone", "zone>Enter>enemy", "zone>Enter>rock",
                                               "rock>Enter>zone", "zone>Enter>late", "late>Enter>zone"}))
      << "the shield's layer ignores the zone's";

  g_calls.clear();
  // Lifts the rule set at the start of the test. The two already overlap, so their contact must
  // begin at the next step without either moving.
  Physics2D::IgnoreLayerCollision(kSlotLayer, kShieldLayer, false);
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>shield", "shield>Enter>zone"})) << "neither side moved";

  // Two that both move in the step they meet.
  SceneObject* left = Circle("left", {-20, 0}, 0.5f, kEnemyLayer, true);
  SceneObject* right = Circle("right", {20, 0}, 0.5f, kSlotLayer);
  right->AddComponent<TriggerProbe>();
  // Lets a step pass with both far away, so that the placing below is a move for each of them.
  PhysicsSteps();
  g_calls.clear();
  // Height 20 is clear of everything round the origin, so the pair can meet only each other. They
  // end 0.5 apart with radii that add up to 1, and left has no probe, which leaves a single entry.
  left->transform().SetPosition({0, 20});
  right->transform().SetPosition({0.5f, 20});
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"right>Enter>left"}));
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverTouchEachOther) {
  SceneObject* o = Circle("o", {0, 0}, 1, 0, true);
  // Lies over the circle, which is a trigger. On two separate objects this overlap would be a
  // contact.
  o->AddComponent<BoxCollider2D>(Vec2{1, 1});
  o->AddComponent<TriggerProbe>();
  PhysicsSteps(2);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(PhysicsTest, LayerChangeEndsAndBeginsTriggerContacts) {
  // Layer 0 and the shield layer ignore each other, so moving the enemy between the two switches
  // its contact with the zone off and on while it stands still.
  Physics2D::IgnoreLayerCollision(kShieldLayer, 0);
  Zone("zone", {0, 0}, {2, 2});
  SceneObject* enemy = Circle("enemy", {0, 0}, 0.5f);
  PhysicsSteps();
  ASSERT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>enemy"}));
  enemy->SetLayer(kShieldLayer);
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>enemy", "zone>Exit>enemy"}));
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}, 0, LayerMask::Of(kShieldLayer))), "enemy")
      << "queries go by the layer it has now";
  g_calls.clear();
  enemy->SetLayer(0);
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>enemy"})) << "neither side moved";
}

TEST_F(PhysicsTest, SolidColliderTurnedTriggerBeginsToTouch) {
  SceneObject* zone = Box("zone", {0, 0}, {2, 2});
  zone->AddComponent<TriggerProbe>();
  Circle("rock", {0, 0}, 0.5f);
  PhysicsSteps();
  EXPECT_TRUE(g_calls.empty()) << "two solids";
  // Only the trigger flag changes. The shapes overlapped all along, so the contact must begin
  // without a move.
  zone->GetComponent<Collider2D>()->SetIsTrigger(true);
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>rock"}));
}

// --- leaving and coming back ---

TEST_F(PhysicsTest, DeactivatedObjectLeavesAndComesBack) {
  Zone("zone", {0, 0}, {2, 2});
  SceneObject* enemy = Circle("enemy", {0, 0}, 0.5f, kEnemyLayer);
  enemy->AddComponent<TriggerProbe>();
  PhysicsSteps();
  g_calls.clear();

  enemy->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Exit>enemy"}))
      << "at once, to the side that stays; the side that leaves hears nothing";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 0, LayerMask::Of(kEnemyLayer)));
  PhysicsSteps();
  // The contact ended when the object was deactivated, so the step must not report a second exit.
  EXPECT_EQ(g_calls.size(), 1u);

  g_calls.clear();
  enemy->SetActive(true);
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 0}, 0, LayerMask::Of(kEnemyLayer))) << "queries find it at once";
  EXPECT_TRUE(g_calls.empty());
  // Queries found the collider again as soon as it was active, but the new contact waits for this
  // step.
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>enemy", "enemy>Enter>zone"}));
}

TEST_F(PhysicsTest, DestroyedOrDisabledColliderEndsItsContacts) {
  Zone("zone", {0, 0}, {2, 2});
  SceneObject* gone = Circle("gone", {0, 0}, 0.5f);
  SceneObject* disabled = Circle("disabled", {0.5f, 0}, 0.5f);
  PhysicsSteps();
  g_calls.clear();
  // Disabling the collider ends its contact within the call, while Destroy, a few lines on, leaves
  // the contact alone until the frame ends.
  disabled->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Exit>disabled"}));
  Destroy(gone);
  EXPECT_EQ(g_calls.size(), 1u) << "destruction waits for the end of the frame";
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Exit>disabled", "zone>Exit>gone"}));
  // Only the zone's collider is counted: one of the others is destroyed, and the disabled one has
  // left the world though its object lives on.
  EXPECT_EQ(physics->colliderCount(), 1);
}

// A zone that deactivates what leaves it, the way a play-area border does.
class Deactivator : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { other.gameObject().SetActive(false); }
};

// A mine that goes off, and away, when something enters it.
class SelfDeactivator : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { gameObject().SetActive(false); }
};

TEST_F(PhysicsTest, HandlerThatTakesItsOwnObjectAwayLeavesTheOtherSideUntold) {
  SceneObject* mine = Zone("mine", {0, 0}, {1, 1});
  // Comes after the probe that Zone put on the object, so the enter is recorded by the time the
  // mine leaves.
  mine->AddComponent<SelfDeactivator>();
  Circle("walker", {0, 0}, 0.2f)->AddComponent<TriggerProbe>();
  // Two steps, so that an enter or exit arriving late would show up too.
  PhysicsSteps(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"mine>Enter>walker"}))
      << "the walker never heard the enter, so it hears no exit either";
}

TEST_F(PhysicsTest, HandlerThatDeactivatesTheOtherSideStopsItsEnter) {
  SceneObject* zone = Zone("zone", {0, 0}, {2, 2});
  // Also added after the zone's probe. Its handler runs between the zone's enter and the one due
  // to a, and takes a away in that gap.
  zone->AddComponent<Deactivator>();
  SceneObject* a = Circle("a", {0, 0}, 0.2f);
  a->AddComponent<TriggerProbe>();
  PhysicsSteps();
  // The zone heard the enter and then, as its handler took `a` away, the exit;
  // `a` left before its own enter came, so it hears neither.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>a", "zone>Exit>a"}));
  EXPECT_FALSE(a->activeSelf());
}

// A bullet that goes away on the first thing it enters.
class SelfDestroyer : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { Destroy(&gameObject()); }
};

TEST_F(PhysicsTest, ObjectQueuedForDestructionStartsNoFurtherContactInTheStep) {
  Circle("enemy1", {0, 0}, 0.5f)->AddComponent<TriggerProbe>();
  Circle("enemy2", {0.4f, 0}, 0.5f)->AddComponent<TriggerProbe>();
  SceneObject* bullet = Circle("bullet", {5, 0}, 0.1f, 0, true);
  bullet->AddComponent<TriggerProbe>();
  // Added after the bullet's probe, which has recorded its enter by the time Destroy is called.
  // Destroy only queues the bullet, but the contact with enemy2, still to come in the same step,
  // must not begin; the exit for enemy1 follows as the bullet goes.
  bullet->AddComponent<SelfDestroyer>();
  PhysicsSteps();
  bullet->transform().SetPosition({0.2f, 0});  // into both enemies at once
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"enemy1>Enter>bullet", "bullet>Enter>enemy1", "enemy1>Exit>bullet"}))
      << "one enter for the bullet; enemy2 never meets it; enemy1, which heard the enter, hears the exit as it goes";
}

TEST_F(PhysicsTest, ObjectOnItsWayOutIsMissedByQueriesAtOnce) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since none of the lambdas below captures anything.
    void (*takeAway)(SceneObject& parent, SceneObject& target);
  };
  const Case cases[] = {
      {"destroyed", [](SceneObject&, SceneObject& t) { Destroy(&t); }},
      {"its parent destroyed", [](SceneObject& p, SceneObject&) { Destroy(&p); }},
      {"its collider destroyed", [](SceneObject&, SceneObject& t) { Destroy(t.GetComponent<Collider2D>()); }},
      {"deactivated", [](SceneObject&, SceneObject& t) { t.SetActive(false); }},
  };
  LayerMask enemies = LayerMask::Of(kEnemyLayer);
  for (const Case& c : cases) {
    SceneObject* parent = Object("parent", {0, 0});
    SceneObject* target = Circle("target", {2, 0}, 0.5f, kEnemyLayer);
    // Makes the target leave with its parent in the second case. In the others the parent merely
    // cleans it up at the end.
    target->transform().SetParent(&parent->transform());
    SceneObject* behind = Circle("behind", {4, 0}, 0.5f, kEnemyLayer);
    PhysicsSteps();
    // No step follows before the checks, so all the queries below must miss the target while its
    // object may still exist.
    c.takeAway(*parent, *target);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {1, 0}, 10, enemies)), "behind") << c.what;
    EXPECT_EQ(NameOf(Physics2D::Raycast({2, 0}, {0, 0}, 0, enemies)), "none") << c.what;
    std::vector<RaycastHit2D> hits;
    Physics2D::RaycastAll({0, 0}, {1, 0}, 10, enemies, hits);
    ASSERT_EQ(hits.size(), 1u) << c.what;
    EXPECT_EQ(NameOf(hits[0]), "behind") << c.what;
    // The circle reaches x = 3, short of "behind", which begins at 3.5, so only the target could
    // have been found.
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 1, enemies), nullptr) << c.what;
    std::vector<Collider2D*> found;
    // Covers x from 1 to 5 and thus both places; a single result means that the target was passed
    // over.
    Physics2D::OverlapCircleAll({3, 0}, 2, enemies, found);
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found[0]->gameObject().name(), "behind") << c.what;
    // In the second case the parent is already queued, so a second Destroy on a waiting object has
    // to be accepted.
    Destroy(parent);
    Destroy(behind);
    Step();
  }
}

// --- transforms and bodies ---

TEST_F(PhysicsTest, MovedTransformReachesQueriesAtTheNextStep) {
  SceneObject* o = Circle("o", {0, 0}, 0.5f);
  o->transform().SetPosition({5, 0});
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 0}, 0)) << "still where the last step left it";
  PhysicsSteps();
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 0));
  EXPECT_TRUE(Physics2D::Raycast({5, 0}, {0, 0}, 0));
  o->transform().SetPosition({8, 0});
  // Does without a step what the step did above: the collider stands at x = 8 by the next line.
  Physics2D::SyncTransforms();
  EXPECT_TRUE(Physics2D::Raycast({8, 0}, {0, 0}, 0));
}

// Physics hears of moves from the transforms rather than reading every
// placement each step: each way a placement can change must reach it.
TEST_F(PhysicsTest, ColliderFollowsEveryChangeOfItsPlacement) {
  struct Case {
    const char* what;
    // Each change gets the parent at the origin, the child at (1, 0) and a second possible parent
    // at (10, 0).
    void (*change)(Transform& parent, Transform& child, Transform& other);
    Vec2 probe;  // where the child's collider (radius 0.5) now is, and was not before
    int layer;
  };
  // The probe points follow from those places. Turning the parent by 90 degrees swings the child
  // to (0, 1), a scale of 3 puts it at (3, 0), and joining the other parent with its local place
  // kept gives 10 + 1 = 11.
  const Case cases[] = {
      {"moved itself", [](Transform&, Transform& c, Transform&) { c.SetLocalPosition({5, 5, 0}); }, {5, 5}, 0},
      {"parent moved", [](Transform& p, Transform&, Transform&) { p.SetPosition({3, 0, 0}); }, {4, 0}, 0},
      {"parent turned", [](Transform& p, Transform&, Transform&) { p.SetRotationZ(90); }, {0, 1}, 0},
      {"parent scaled", [](Transform& p, Transform&, Transform&) { p.SetLocalScale({3, 3, 1}); }, {3, 0}, 0},
      {"moved under a moved parent", [](Transform&, Transform& c, Transform& o) { c.SetParent(&o, false); },
       {11, 0}, 0},
      {"layer changed", [](Transform&, Transform& c, Transform&) { c.gameObject().SetLayer(kEnemyLayer); },
       {1, 0}, kEnemyLayer},
  };
  for (const Case& c : cases) {
    SceneObject* parent = Object("parent", {0, 0});
    SceneObject* other = Object("other", {10, 0});
    SceneObject* child = Circle("child", {1, 0}, 0.5f);
    child->transform().SetParent(&parent->transform());
    PhysicsSteps();
    LayerMask mask = LayerMask::Of(c.layer);
    // The point must be empty beforehand, or finding the child there afterwards would prove
    // nothing. In the layer case the child already stands there, but not on the layer asked for.
    ASSERT_EQ(NameOf(Physics2D::Raycast(c.probe, {0, 0}, 0, mask)), "none") << c.what;
    c.change(parent->transform(), child->transform(), other->transform());
    PhysicsSteps();
    EXPECT_EQ(NameOf(Physics2D::Raycast(c.probe, {0, 0}, 0, mask)), "child") << c.what;
    Destroy(parent);
    Destroy(other);
    Step();
  }
}

TEST_F(PhysicsTest, BodyMovesItsTransformAndFollowsAMovedTransform) {
  SceneObject* o = Circle("o", {0, 0}, 0.5f);
  o->transform().SetPosition({0, 0, 3});
  auto* rb = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  rb->SetVelocity({10, 20});
  // Ten steps of 0.02 s are 0.2 s, so the velocity (10, 20) leads to (2, 4).
  PhysicsSteps(10);
  EXPECT_NEAR(o->transform().position().x, 2, 1e-4f);
  EXPECT_NEAR(o->transform().position().y, 4, 1e-4f);
  EXPECT_EQ(o->transform().position().z, 3) << "depth is the transform's own";
  EXPECT_TRUE(Physics2D::Raycast({2, 4}, {0, 0}, 0)) << "its collider went with it";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 0));
  // The body takes the new place first and then moves for one step: x is -5 + 10 * 0.02 = -4.8 and
  // y is 0 + 20 * 0.02 = 0.4.
  o->transform().SetPosition({-5, 0, 3});
  PhysicsSteps();
  EXPECT_NEAR(o->transform().position().x, -4.8f, 1e-4f) << "teleported, velocity kept";
  EXPECT_NEAR(rb->position().y, 0.4f, 1e-4f);
}

TEST_F(PhysicsTest, ForcesMoveDynamicBodiesOnly) {
  auto* dynamicBody = Object("d", {0, 0})->AddComponent<Rigidbody2D>();
  dynamicBody->SetMass(2);
  // Box2D recomputes a body's mass when a collider comes or goes: the set mass stays.
  dynamicBody->gameObject().AddComponent<CircleCollider2D>(3.0f)->SetEnabled(false);
  auto* kinematicBody = Object("k", {0, 5})->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  for (int i = 0; i < 50; ++i) {  // one second of steps
    // Applied again before each step. A force of 4 on a mass of 2 adds 2 * 0.02 = 0.04 to the
    // velocity each time, 2 after fifty steps. Had the collider's own mass replaced the set one,
    // the result would differ.
    dynamicBody->AddForce({4, 0});
    kinematicBody->AddForce({4, 0});
    PhysicsSteps();
  }
  EXPECT_NEAR(dynamicBody->velocity().x, 2, 1e-4f) << "a = F / m for one second";
  EXPECT_EQ(kinematicBody->velocity(), Vec2{});
  EXPECT_EQ(dynamicBody->transform().position().y, 0) << "no gravity";
}

// Box2D lets bodies at rest sleep; one that sleeps where it should not misses
// a contact that both sides would miss only asleep.
TEST_F(PhysicsTest, AKinematicBodyComingToRestOverASleepingBallStillPushesIt) {
  auto* ball = Circle("ball", {0, 0}, 0.5f)->AddComponent<Rigidbody2D>();
  PhysicsSteps(50);  // a second at rest: Box2D puts the ball to sleep
  // Spans x from 0.1 to 1.1, while the sleeping ball reaches 0.5. To be clear of the block the
  // ball's centre has to go to about 0.1 - 0.5 = -0.4.
  SceneObject* block = Box("block", {0.6f, 0}, {1, 1});
  block->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  PhysicsSteps(10);
  EXPECT_LT(ball->transform().position().x, -0.4f) << "pushed out of the block";
  EXPECT_EQ(block->transform().position().x, 0.6f) << "a kinematic body is not pushed";
}

TEST_F(PhysicsTest, AKinematicBodyWithoutVelocityOrSolidColliderMovesByTransformAndVelocity) {
  Zone("zone", {3, 0}, {1, 1});
  SceneObject* shot = Circle("shot", {0, 0}, 0.1f, 0, true);
  auto* rb = shot->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  // A second at rest first, so the move by transform and the later velocity must both work on a
  // body that has long been still.
  PhysicsSteps(50);
  shot->transform().SetPosition({3, 0, 0});
  PhysicsSteps();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>shot"})) << "moved by its transform, it meets the zone";
  // Fifty units per second is one unit in a step, from 3 to 4. The zone ends at 3.5, so the shot
  // has left it and the exit comes in the same step.
  rb->SetVelocity({50, 0});
  PhysicsSteps();
  EXPECT_NEAR(shot->transform().position().x, 4, 1e-4f) << "a velocity moves it";
  EXPECT_EQ(g_calls, (std::vector<std::string>{"zone>Enter>shot", "zone>Exit>shot"}));
}

TEST_F(PhysicsTest, SolidWallStopsADynamicBodyAndLetsATriggerThrough) {
  Box("wall", {3, 0}, {1, 4});
  auto* ball = Circle("ball", {0, 0}, 0.5f)->AddComponent<Rigidbody2D>();
  ball->SetVelocity({5, 0});
  // At height 2 it still overlaps the wall, which reaches from -2 to 2, so only being a trigger
  // lets it pass.
  auto* ghost = Circle("ghost", {0, 2}, 0.5f, 0, true)->AddComponent<Rigidbody2D>();
  ghost->SetVelocity({5, 0});
  PhysicsSteps(50);
  // The wall's face is at 2.5, so a ball of radius 0.5 stops with its centre near 2; the 0.05
  // leaves room for the solver's tolerance. The ghost covers about 5 units in the same second.
  EXPECT_LT(ball->transform().position().x, 2.05f);
  EXPECT_GT(ghost->transform().position().x, 4.0f);
}

TEST_F(PhysicsTest, VelocityIsKeptWhileTheBodyIsOutOfTheWorld) {
  SceneObject* o = Object("o", {0, 0});
  auto* rb = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  rb->SetVelocity({1, 0});
  o->SetActive(false);
  EXPECT_FALSE(rb->isInWorld());
  // The velocity is read back while the body is out of the world, so the component has to hold it
  // for the return.
  EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
  PhysicsSteps(5);
  EXPECT_EQ(o->transform().position().x, 0);
  o->SetActive(true);
  PhysicsSteps(5);
  // Five steps of 1 * 0.02 give 0.1: the velocity came back with the body, and the five steps
  // spent outside are not made up for.
  EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5f);
}

TEST_F(PhysicsTest, ColliderFollowsABodyAddedLaterAndStaysWhenItGoes) {
  SceneObject* o = Circle("o", {0, 0}, 0.5f);
  auto* rb = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  // The collider was there first; adding a body to its object attaches it without the collider
  // being added again.
  EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), rb);
  rb->SetVelocity({10, 0});
  PhysicsSteps(10);
  EXPECT_TRUE(Physics2D::Raycast({2, 0}, {0, 0}, 0));
  Destroy(rb);
  // A frame of zero length carries out the destruction without any time for a physics step, so x
  // below is where the body left the object.
  Step(1, 0);
  EXPECT_EQ(o->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  float x = o->transform().position().x;
  EXPECT_NEAR(x, 2, 1e-4f);
  PhysicsSteps(5);
  EXPECT_EQ(o->transform().position().x, x);
  // The collider must outlive its body and stay where the body brought it, not go back to where it
  // was created.
  EXPECT_TRUE(Physics2D::Raycast({2, 0}, {0, 0}, 0));
}

TEST_F(PhysicsTest, ColliderTakesItsObjectsScaleAndTurn) {
  SceneObject* o = Circle("o", {0, 0}, 0.5f);
  // A circle cannot be stretched, so the larger of the two scales counts: 0.5 * 3 = 1.5. Along x,
  // 1.4 is therefore inside and 1.6 outside, although the x scale is only 2.
  o->transform().SetLocalScale({2, 3, 1});
  PhysicsSteps();
  EXPECT_TRUE(Physics2D::Raycast({1.4f, 0}, {0, 0}, 0)) << "radius 0.5 times the larger scale";
  EXPECT_FALSE(Physics2D::Raycast({1.6f, 0}, {0, 0}, 0));

  // A long thin box off the centre of a turned object turns with it.
  SceneObject* bar = Box("bar", {10, 0}, {2, 0.2f});
  // Unturned, the box with this offset would lie along y = 0 from x = 10 to 12. Turned by 90
  // degrees about the object's origin it stands at x = 10 from y = 0 to 2, so (10, 1.8) is inside
  // it and (11, 0) is not.
  bar->GetComponent<BoxCollider2D>()->SetOffset({1, 0});
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  PhysicsSteps();
  EXPECT_EQ(NameOf(Physics2D::Raycast({10, 1.8f}, {0, 0}, 0)), "bar");
  EXPECT_EQ(NameOf(Physics2D::Raycast({11, 0}, {0, 0}, 0)), "none");
}

// --- determinism ---

struct Snapshot {
  // Kept beside the hash so that two differing runs show which body or call differs, not merely
  // that something does.
  std::vector<Vec3> positions;
  std::vector<std::string> calls;
  uint64_t hash = 0;  // of positions, velocities, counts, calls and the random state
};

// A box of solid walls holding bouncing bodies and drifting triggers, with random
// starts and random pushes, stepped for four seconds.
Snapshot RunScene(uint64_t seed) {
  // All random values below come from this one stream, so the order of the draws is part of the
  // scene. Adding, dropping or moving a draw changes the values after it and with them the
  // recorded hash.
  Random::InitState(seed);
  // Each run has its own application and service, so a second run starts afresh. As locals they go
  // in reverse order, physics before the application it was given.
  Application app;
  Physics2D physics(app);
  g_calls.clear();
  // The inner faces are at 5.5 to either side and 4.5 above and below, and the starting places are
  // drawn from -4 to 4, so the centres begin inside.
  const struct {
    Vec2 at, size;
  } walls[] = {{{0, -5}, {12, 1}}, {{0, 5}, {12, 1}}, {{-6, 0}, {1, 12}}, {{6, 0}, {1, 12}}};
  for (const auto& w : walls) {
    SceneObject* o = SceneObject::Create("wall");
    o->transform().SetPosition(w.at);
    o->AddComponent<BoxCollider2D>(w.size);
  }
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 24; ++i) {
    SceneObject* o = SceneObject::Create("body" + std::to_string(i));
    // Values in a braced list are evaluated from left to right, so x is drawn before y on every
    // compiler. As two plain function arguments their order would be left open, and so would the
    // scene.
    o->transform().SetPosition({Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)});
    // Every third body is a trigger and, below, every fourth is kinematic. Bodies 0 and 12 are
    // both, so all four mixes of trigger or solid and kinematic or dynamic occur.
    o->AddComponent<CircleCollider2D>(Random::Range(0.2f, 0.6f))->SetIsTrigger(i % 3 == 0);
    o->AddComponent<TriggerProbe>();
    auto* rb = o->AddComponent<Rigidbody2D>(i % 4 == 0 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    rb->SetVelocity({Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)});
    bodies.push_back(rb);
  }
  for (int step = 0; step < 200; ++step) {
    // The index must stay within 0..23, so this relies on the whole-number Range leaving out its
    // upper end.
    bodies[static_cast<size_t>(Random::Range(0, 24))]->AddForce({Random::Range(-50.0f, 50.0f), 0});
    app.Tick(Time::kFixedDeltaTime);
  }
  Snapshot s;
  Testing::StateHash hash;
  hash.Add(static_cast<uint64_t>(physics.bodyCount()));
  hash.Add(static_cast<uint64_t>(physics.colliderCount()));
  hash.Add(static_cast<uint64_t>(physics.triggerPairCount()));
  for (Rigidbody2D* rb : bodies) {
    s.positions.push_back(rb->transform().position());
    hash.Add(rb->transform().position());
    hash.Add(rb->velocity());
  }
  s.calls = g_calls;
  hash.Add(static_cast<uint64_t>(g_calls.size()));
  for (const std::string& call : g_calls) hash.Add(call);
  // One further draw shows where the generator stands: it tells apart runs that used a different
  // number of random values even if their bodies ended alike.
  hash.Add(static_cast<uint64_t>(Random::NextU32()));
  s.hash = hash.value();
  return s;
}

// Written down from a run; a change of behaviour, on purpose or not, changes it.
// Re-derive it only for a change meant to alter how bodies move or touch, and
// say so in the commit.
constexpr uint64_t kSceneHash77 = 0xe4f1a12c9986b55aull;

TEST(PhysicsDeterminismTest, IdenticalRunsGiveIdenticalPositionsAndCalls) {
  Snapshot first = RunScene(77);
  Snapshot second = RunScene(77);
  // An assertion that stops the test, because the loop below indexes the second list by the size
  // of the first.
  ASSERT_EQ(first.positions.size(), second.positions.size());
  for (size_t i = 0; i < first.positions.size(); ++i) EXPECT_EQ(first.positions[i], second.positions[i]) << i;
  EXPECT_EQ(first.calls, second.calls);
  EXPECT_FALSE(first.calls.empty()) << "the scene should make trigger contacts";
  Snapshot other = RunScene(78);
  EXPECT_NE(first.positions, other.positions) << "the seed matters, so the comparison means something";
  EXPECT_NE(first.hash, other.hash);
}

TEST(PhysicsDeterminismTest, ASeededRunEndsInTheRecordedState) {
  uint64_t hash = RunScene(77).hash;
  // On failure the hash of this run is printed in the same hexadecimal form as the constant.
  EXPECT_EQ(hash, kSceneHash77) << std::hex << std::showbase << "this build gives " << hash;
}

// --- without a service, and bad input ---

class NoPhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Drops the service after the base set-up has run, so colliders and queries in these tests
    // find none.
    physics.reset();
  }
};

TEST_F(NoPhysicsTest, UsesAreReportedAndFindNothing) {
  LogCapture log;
  SceneObject* o = SceneObject::Create("orphan");
  // Adding the collider still gives a working component: it reports the lack of a service, stays
  // out of the world and can be stepped and destroyed like any other.
  auto* c = o->AddComponent<CircleCollider2D>(1.0f);
  EXPECT_TRUE(log.Contains("Physics2D: CircleCollider2D on 'orphan' takes no part in physics: no physics service exists"));
  EXPECT_FALSE(c->isInWorld());
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1));
  EXPECT_TRUE(log.Contains("Physics2D.Raycast: no physics service exists"));
  // Starts with an entry, so the check shows that the call empties the list even when it cannot
  // search.
  std::vector<Collider2D*> found{c};
  Physics2D::OverlapCircleAll({0, 0}, 1, LayerMask::Everything(), found);
  EXPECT_TRUE(found.empty());
  Step(3);
  Destroy(o);
  Step();
}

TEST_F(PhysicsTest, BadValuesAreRefusedWithAnError) {
  LogCapture log;
  // A refused radius is replaced by 0, whereas the refused mass further down leaves the earlier
  // value of 1 in place.
  auto* circle = Object("o", {0, 0})->AddComponent<CircleCollider2D>(-2.0f);
  EXPECT_EQ(circle->radius(), 0);
  EXPECT_TRUE(log.Contains("CircleCollider2D: radius -2 is not a length; using 0"));
  auto* rb = circle->gameObject().AddComponent<Rigidbody2D>();
  rb->SetMass(0);
  EXPECT_EQ(rb->mass(), 1);
  EXPECT_TRUE(log.Contains("Rigidbody2D on 'o': mass 0 is not positive; keeping 1"));
  // The layer is set before the collider is added, so the message comes on entering the world and
  // says "is on", not "moved to" as for a later change.
  Circle("lost", {5, 0}, 1, 40);
  EXPECT_TRUE(log.Contains("Physics2D: 'lost' is on layer 40, outside 0..31: its CircleCollider2D meets nothing"));
  EXPECT_FALSE(Physics2D::Raycast({5, 0}, {0, 0}, 0, LayerMask::Everything()));
}

TEST_F(PhysicsTest, ServiceGoingFirstLeavesCollidersOut) {
  SceneObject* o = Circle("o", {0, 0}, 0.5f);
  auto* rb = o->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  rb->SetVelocity({1, 0});
  // The service goes while a collider and a moving body are still in its world. Both must notice
  // that they are out, and the body must hold on to its velocity without it.
  physics.reset();
  EXPECT_FALSE(o->GetComponent<Collider2D>()->isInWorld());
  EXPECT_FALSE(rb->isInWorld());
  EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
  // Frames still run with the service gone, so this shows that stepping does not reach for it.
  PhysicsSteps(3);
  EXPECT_EQ(o->transform().position().x, 0) << "nothing steps it any more";
  LogCapture log;
  o->SetActive(false);
  // Coming back tries to enter the world again, which is when the lack of a service is reported.
  // The capture begins just before, so no earlier message can satisfy the check.
  o->SetActive(true);
  EXPECT_TRUE(log.ContainsSubstring("no physics service exists"));
}

}  // namespace
}  // namespace Tavrin::Engine
