/*
 * Checks how pooled scene objects are built, handed out, grown, freed and replaced across scene
 * loads. Creating a manager fills a list of sleeping copies for each pooler; Spawn wakes a free
 * copy with the requested key, or appends a new one when there is none. Deactivating a copy is all
 * it takes to free it, so its active flag is the state that decides reuse. The tests reach the
 * manager through PoolersManager::Ins(), so one has to be created first. Captured warnings pin the
 * exact text for missing pools, prefabs and parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "pooling/PoolersManager.h"
#include "support/EngineFixture.h"
#include "support/PoolTables.h"

namespace Tavrin::Cistern {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneObject;
using Engine::Vec3;
using Testing::PoolProbe;
using Testing::ProbePool;

class PoolTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Has to precede Make, because creating the manager already builds copies from this prefab.
    Testing::RegisterProbePrefab();
  }

  PoolersManager* Make(std::vector<ObjectPooler> poolers) {
    PoolersManager* made = PoolersManager::Create(Testing::Table(std::move(poolers)));
    EXPECT_NE(made, nullptr);
    return made;
  }
  // The index is the pooler's position in the table, not its target. This is the manager's own
  // list rather than a snapshot, so later spawns, clears and scene loads show through the
  // reference. A manager must exist, as Ins() is dereferenced.
  PooledList& List(size_t item = 0) { return const_cast<PooledList&>(PoolersManager::Ins()->poolerItems()[item].pooledObjects); }
  static SceneObject* Copy(const PooledList& list, size_t i) { return &list.at(i)->gameObject(); }
  static std::vector<std::string> Warnings(const LogCapture& log) {
    std::vector<std::string> lines;
    // Other levels are dropped and the order is kept, so comparing the result pins the text,
    // number and sequence of the warnings.
    for (const auto& line : log.Lines())
      if (line.level == LogLevel::Warning) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(PoolTest, StartingCopiesAreBuiltAsleepAtTheOriginAndTheManagerIsKept) {
  PoolersManager* manager = Make({Testing::Pooler({ProbePool("a", 3), ProbePool("b", 2)})});
  ASSERT_EQ(manager->poolerItems().size(), 1u);
  const PooledList& list = manager->poolerItems()[0].pooledObjects;
  ASSERT_EQ(list.size(), 5u);
  // Copies follow the order of the pools in the table, each pool contributing its full size: three
  // of a, then two of b.
  const char* keys[] = {"a", "a", "a", "b", "b"};
  for (size_t i = 0; i < list.size(); ++i) {
    SceneObject* copy = Copy(list, i);
    EXPECT_EQ(list[i]->id, keys[i]);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().position(), Vec3{}) << "made at the origin, not at the prefab's place";
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->GetComponent<PoolProbe>()->awakes, 0) << "nothing of a starting copy runs before it is handed out";
  }
  // The manager sits in the kept scene, so it outlives the scene loads that destroy its copies.
  EXPECT_EQ(manager->gameObject().sceneHandle(), Engine::kKeptSceneHandle);
}

TEST_F(PoolTest, AFreedCopyIsHandedOutAgainAheadOfLaterOnes) {
  Make({Testing::Pooler({ProbePool("a", 3)})});
  PoolersManager& pools = *PoolersManager::Ins();
  SceneObject* first = pools.Spawn(PoolerTarget::NONE, "a", {1, 2, 0});
  SceneObject* second = pools.Spawn(PoolerTarget::NONE, "a", {3, 4, 0});
  EXPECT_EQ(first, Copy(List(), 0));
  EXPECT_EQ(second, Copy(List(), 1));
  EXPECT_TRUE(first->activeSelf());
  auto* probe = first->GetComponent<PoolProbe>();
  EXPECT_EQ(probe->keyAtAwake, "a");
  // A reused copy is activated before it is placed, so its enable handler still sees the old
  // position. Code that runs on enable cannot rely on the spawn position.
  EXPECT_EQ(probe->localAtEnable, Vec3{}) << "enabled where it lay, then moved";
  EXPECT_EQ(first->transform().localPosition(), (Vec3{1, 2, 0}));

  // Entries 0 and 2 are both free after this. The search runs from the front, so entry 0 wins. It
  // wakes only once in its life but is enabled on each hand-out, hence one awake and two enables.
  first->SetActive(false);
  EXPECT_EQ(pools.Spawn(PoolerTarget::NONE, "a", {5, 6, 0}), first);
  EXPECT_EQ(first->transform().localPosition(), (Vec3{5, 6, 0}));
  EXPECT_EQ(probe->awakes, 1);
  EXPECT_EQ(probe->enables, 2);
  EXPECT_EQ(List().size(), 3u);
}

TEST_F(PoolTest, TwoRequestsInOneFrameWithOneFreeCopyGrowThePoolByOne) {
  Make({Testing::Pooler({ProbePool("a", 1), ProbePool("b", 1)})});
  PoolersManager& pools = *PoolersManager::Ins();
  SceneObject* reused = pools.Spawn(PoolerTarget::NONE, "a", {1, 0, 0});
  // The only copy of a became active in the call above, so it no longer counts as free even within
  // the same frame, and a new one is built.
  SceneObject* made = pools.Spawn(PoolerTarget::NONE, "a", {2, 0, 0});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(reused, Copy(List(), 0));
  ASSERT_EQ(List().size(), 3u);
  EXPECT_EQ(Copy(List(), 2), made) << "appended after the other pool's copy";
  EXPECT_EQ(List()[2]->id, "a");
  EXPECT_TRUE(made->activeSelf()) << "active as its prefab is";
  EXPECT_EQ(made->GetComponent<PoolProbe>()->keyAtAwake, "a") << "its Pooler was there before it woke";
  // Unlike a reused copy, which is enabled where it last lay, a new one is enabled at its prefab's
  // own place, (7, 7, 0), and moved to the requested position afterwards.
  EXPECT_EQ(made->GetComponent<PoolProbe>()->localAtEnable, (Vec3{7, 7, 0})) << "built where its prefab stands";
  EXPECT_EQ(made->transform().localPosition(), (Vec3{2, 0, 0}));
  EXPECT_EQ(pools.Spawn(PoolerTarget::NONE, "b", {}), Copy(List(), 1)) << "the other pool is untouched";
}

TEST_F(PoolTest, APrefabCarryingAPoolerKeepsItsIdOnNewCopiesButNotOnStartingOnes) {
  Engine::PrefabLibrary::Register("PoolTestKeyed", [](SceneObject& root) {
    root.AddComponent<Pooler>()->id = "own";
  });
  Make({Testing::Pooler({ProbePool("a", 1, "PoolTestKeyed")})});
  PoolersManager& pools = *PoolersManager::Ins();
  EXPECT_EQ(List()[0]->id, "a");
  // Uses up the single starting copy, so that the next request has to build one.
  ASSERT_NE(pools.Spawn(PoolerTarget::NONE, "a", {}), nullptr);
  SceneObject* made = pools.Spawn(PoolerTarget::NONE, "a", {});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetComponent<Pooler>()->id, "own");
  EXPECT_EQ(List().size(), 2u);
}

TEST_F(PoolTest, AParentHoldsAReusedCopyButNotANewOne) {
  Make({Testing::Pooler({ProbePool("a", 1)})});
  PoolersManager& pools = *PoolersManager::Ins();
  SceneObject* holder = SceneObject::Create("Holder");
  holder->transform().SetLocalPosition({10, 0, 0});
  // Turning the holder by 90 degrees separates local from world placement: local (1, 0, 0) under a
  // holder at x = 10 ends up at world (10, 1, 0).
  holder->transform().SetLocalEulerAngles({0, 0, 90});

  SceneObject* reused = pools.Spawn(PoolerTarget::NONE, "a", {1, 0, 0}, {0, 0, 30}, &holder->transform());
  EXPECT_EQ(reused->transform().parent(), &holder->transform());
  EXPECT_EQ(reused->transform().localPosition(), (Vec3{1, 0, 0})) << "the local values are kept";
  EXPECT_FLOAT_EQ(reused->transform().localEulerAngles().z, 30);
  EXPECT_NEAR(reused->transform().position().x, 10, 1e-5);
  EXPECT_NEAR(reused->transform().position().y, 1, 1e-5);

  // No copy is free here, so one is built, and the parent argument has no effect on it: the same
  // numbers now serve as a world position.
  SceneObject* made = pools.Spawn(PoolerTarget::NONE, "a", {1, 0, 0}, {0, 0, 30}, &holder->transform());
  EXPECT_EQ(made->transform().parent(), nullptr);
  EXPECT_EQ(made->transform().position(), (Vec3{1, 0, 0}));

  // Freed under the holder, a copy is placed relative to it again.
  reused->SetActive(false);
  // No parent is passed, yet the copy stays under the holder instead of returning to the root.
  // Local (2, 0, 0) therefore means world y = 2.
  EXPECT_EQ(pools.Spawn(PoolerTarget::NONE, "a", {2, 0, 0}), reused);
  EXPECT_EQ(reused->transform().parent(), &holder->transform());
  EXPECT_NEAR(reused->transform().position().y, 2, 1e-5);
}

TEST_F(PoolTest, PoolersOfOneTargetAreSearchedInOrderButShareTheFirstsList) {
  Make({Testing::Pooler({ProbePool("a", 1)}), Testing::Pooler({ProbePool("b", 2)})});
  PoolersManager& pools = *PoolersManager::Ins();
  ASSERT_EQ(pools.poolerItems().size(), 2u);
  EXPECT_EQ(List(1).size(), 2u);
  EXPECT_EQ(pools.GetPooleds(PoolerTarget::NONE), &List(0));

  // The key is found in the second pooler, but free copies are looked for in the first pooler's
  // list, which has no b. A new copy is appended there, and that one is reused from then on.
  SceneObject* b = pools.Spawn(PoolerTarget::NONE, "b", {});
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, Copy(List(1), 0)) << "the second pooler's own copies are never handed out";
  ASSERT_EQ(List(0).size(), 2u);
  EXPECT_EQ(Copy(List(0), 1), b);
  b->SetActive(false);
  EXPECT_EQ(pools.Spawn(PoolerTarget::NONE, "b", {}), b);
}

TEST_F(PoolTest, EveryWarningTextAndNoneReturned) {
  Make({Testing::Pooler({ProbePool("a", 1), ProbePool("ghost", 2, Testing::kMissingPrefab)})});
  PoolersManager& pools = *PoolersManager::Ins();
  struct Case {
    const char* name;
    PoolerTarget target;
    const char* key;
    std::vector<std::string> warnings;
  };
  // An unknown target logs two lines, the missing pooler and then the missing key. A pool whose
  // prefab is not registered is reported just like a key that does not exist.
  const Case cases[] = {
      {"NoPoolerForTheTarget", PoolerTarget::AI, "a",
       {"Pooler for AI is Null.Please add it to Pooler Manager!.", "Pool key does not exist in pooler for AI"}},
      {"NoPoolHasTheKey", PoolerTarget::NONE, "nothing", {"Pool key does not exist in pooler for NONE"}},
      {"ThePoolsPrefabIsNotRegistered", PoolerTarget::NONE, "ghost", {"Pool key does not exist in pooler for NONE"}},
  };
  for (const Case& c : cases) {
    {
      // The inner block ends this capture before GetPoolTemplate gets its own, so the lines from
      // Spawn are not counted twice.
      LogCapture log(LogLevel::Warning);
      EXPECT_EQ(pools.Spawn(c.target, c.key, {}), nullptr) << c.name;
      EXPECT_EQ(Warnings(log), c.warnings) << c.name << ": Spawn";
    }
    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(pools.GetPoolTemplate(c.target, c.key), nullptr) << c.name;
    EXPECT_EQ(Warnings(log), c.warnings) << c.name << ": GetPoolTemplate";
  }
  EXPECT_EQ(List().size(), 1u) << "nothing was made";
  auto prefab = pools.GetPoolTemplate(PoolerTarget::NONE, "a");
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(prefab->name(), Testing::kProbePrefab);
}

TEST_F(PoolTest, AWarmUpNamesThePoolsWithoutAPrefabInOneLine) {
  // Opened before Make because the warm-up, and with it the warning, happens while the manager is
  // created.
  LogCapture log(LogLevel::Warning);
  Make({Testing::Pooler({ProbePool("ghost", 2, Testing::kMissingPrefab), ProbePool("a", 1),
                         ProbePool("shade", 1, "PoolTestAlsoMissing")})});
  EXPECT_EQ(Warnings(log), std::vector<std::string>{"PoolersManager: no prefab registered, so no copies, for the pools "
                                                    "ghost (PoolTestNeverRegistered), shade (PoolTestAlsoMissing)"});
  // A pool without a prefab does not stop the others: a still gets its one copy.
  EXPECT_EQ(List().size(), 1u);
  log.Clear();
  app->scenes().Register("Beside", [] {});
  app->scenes().LoadScene("Beside", Engine::LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(Warnings(log).empty()) << "a scene added beside destroys no copy: no warm-up, no second line";
}

TEST_F(PoolTest, ASceneLoadDropsTheDestroyedCopiesAndTopsEveryPoolUp) {
  app->scenes().Register("One", [] {});
  app->scenes().Register("Two", [] { SceneObject::Create("Stand"); });
  // Loaded before the manager is created, so that the copies belong to a scene the next load takes
  // away.
  app->scenes().LoadScene("One");
  Step();
  Make({Testing::Pooler({ProbePool("a", 2), ProbePool("b", 1)})});
  PoolersManager& pools = *PoolersManager::Ins();
  pools.Spawn(PoolerTarget::NONE, "a", {});
  pools.Spawn(PoolerTarget::NONE, "a", {});
  pools.Spawn(PoolerTarget::NONE, "a", {});  // grown: four entries
  // The pools start with two a and one b, so the third request for a adds this copy at index 3. It
  // alone is kept through the load.
  SceneObject* keptCopy = Copy(List(), 3);
  Engine::DontDestroyOnLoad(keptCopy);
  ASSERT_EQ(List().size(), 4u);

  app->scenes().LoadScene("Two");
  Step();
  const PooledList& list = List();
  // The survivor counts towards its pool although it is handed out: a has one of its two and gets
  // one more, b has none and gets one, which makes 1 + 1 + 1 = 3.
  ASSERT_EQ(list.size(), 3u) << "the kept copy and two new ones; nothing gone is left in the list";
  EXPECT_EQ(Copy(list, 0), keptCopy) << "the survivor keeps its place";
  EXPECT_EQ(list[1]->id, "a");
  EXPECT_EQ(list[2]->id, "b");
  const int scene = app->scenes().GetActiveScene().handle;
  for (size_t i = 1; i < list.size(); ++i) {
    EXPECT_EQ(Copy(list, i)->sceneHandle(), scene);
    EXPECT_FALSE(Copy(list, i)->activeSelf());
  }
  app->scenes().LoadScene("One");
  Step();
  EXPECT_EQ(List().size(), 3u) << "a second load tops up again, never more";
}

TEST_F(PoolTest, KeptHandedOutCopiesSurviveALoadUnlessTheyHangUnderAParent) {
  app->scenes().Register("Next", [] {});
  Cistern::PoolersSO table = Testing::Table({Testing::Pooler({ProbePool("a", 2)})});
  // Has to be set before Create, which reads the table. Make offers no way to pass it, so the
  // manager is built by hand here.
  table.dontDestroyOnloadPool = true;
  PoolersManager& pools = *PoolersManager::Create(table);
  SceneObject* holder = SceneObject::Create("Holder");
  SceneObject* loose = pools.Spawn(PoolerTarget::NONE, "a", {});
  // A copy under a parent belongs to its parent's scene. Keeping it would mean keeping the holder
  // too, so it is left to go with the next load.
  SceneObject* held = pools.Spawn(PoolerTarget::NONE, "a", {}, {}, &holder->transform());
  EXPECT_EQ(loose->sceneHandle(), Engine::kKeptSceneHandle);
  EXPECT_EQ(holder->sceneHandle(), app->scenes().GetActiveScene().handle) << "the holder is not kept for its copy";
  const Engine::Ref<SceneObject> looseRef(loose), heldRef(held);
  app->scenes().LoadScene("Next");
  Step();
  EXPECT_TRUE(looseRef);
  EXPECT_FALSE(heldRef) << "gone with its holder's scene";
}

TEST_F(PoolTest, StartingCopiesGoUnderTheirNamedParent) {
  SceneObject* shelf = SceneObject::Create("Shelf");
  shelf->transform().SetLocalPosition({4, 0, 0});
  Pool shelvedPool = ProbePool("a", 2);
  shelvedPool.startingParent = "Shelf";
  Pool lostPool = ProbePool("b", 1);
  lostPool.startingParent = "Nowhere";
  LogCapture log(LogLevel::Warning);
  Make({Testing::Pooler({shelvedPool, lostPool})});
  EXPECT_EQ(Copy(List(), 0)->transform().parent(), &shelf->transform());
  // Hanging a copy under the shelf does not move it: it stays at the world origin although its
  // parent stands at x = 4.
  EXPECT_EQ(Copy(List(), 0)->transform().position(), Vec3{});
  EXPECT_EQ(Copy(List(), 2)->transform().parent(), nullptr);
  EXPECT_EQ(Warnings(log), std::vector<std::string>{"PoolersManager: no scene object named 'Nowhere' to hold the "
                                                    "copies of pool b; they go to the scene root"});
}

TEST_F(PoolTest, ClearForgetsCopiesAndRollBackFreesThem) {
  Make({Testing::Pooler({ProbePool("a", 2)}), Testing::Pooler({ProbePool("v", 1)}, PoolerTarget::VFX)});
  PoolersManager& pools = *PoolersManager::Ins();
  SceneObject* a = pools.Spawn(PoolerTarget::NONE, "a", {});
  SceneObject* v = pools.Spawn(PoolerTarget::VFX, "v", {});
  // Leaves a dead entry in the first list, which RollBackAllToPools has to pass over. The entry is
  // not removed, so the list still counts 2 further down.
  Engine::Destroy(Copy(List(0), 1));
  Step();
  pools.RollBackAllToPools();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(v->activeSelf());

  pools.Clear(PoolerTarget::VFX);
  EXPECT_TRUE(List(1).empty());
  EXPECT_EQ(List(0).size(), 2u);
  // The rollback left v inactive, so it would be handed out again if it were still listed. Clear
  // drops the entries without needing the objects destroyed, and the request builds a new copy.
  EXPECT_NE(pools.Spawn(PoolerTarget::VFX, "v", {}), v) << "a forgotten copy is not handed out";
  pools.ClearAll();
  EXPECT_TRUE(List(0).empty());
  EXPECT_EQ(pools.GetPooleds(PoolerTarget::OTHER), nullptr);
}

TEST_F(PoolTest, ADestroyedOrDyingCopyIsNeverHandedOut) {
  Make({Testing::Pooler({ProbePool("a", 2)})});
  PoolersManager& pools = *PoolersManager::Ins();
  // The object is gone only after the next Step. Until then it is still in the list and inactive,
  // so being inactive is not enough to make a copy free.
  Engine::Destroy(Copy(List(), 0));
  EXPECT_EQ(pools.Spawn(PoolerTarget::NONE, "a", {}), Copy(List(), 1)) << "one on its way out is skipped";
  Step();
  SceneObject* made = pools.Spawn(PoolerTarget::NONE, "a", {});
  // The dead copy keeps slot 0 and slot 1 is handed out, so the new copy lands at index 2. Only a
  // scene load or a clear shortens the list.
  EXPECT_EQ(made, Copy(List(), 2));
}

TEST_F(PoolTest, ASecondManagerGivesWayToTheFirst) {
  PoolersManager* first = Make({Testing::Pooler({ProbePool("a", 1)})});
  // The later table is ignored entirely: the caller gets the first manager back, and the list
  // keeps its single copy instead of growing to 5.
  EXPECT_EQ(PoolersManager::Create(Testing::Table({Testing::Pooler({ProbePool("a", 5)})})), first);
  Step();
  EXPECT_EQ(PoolersManager::Ins(), first);
  EXPECT_EQ(List().size(), 1u);
}

// Works on plain records, so it needs neither the engine fixture nor a manager.
TEST(ObjectPoolerRecords, KeysIndicesAndLabels) {
  ObjectPooler pooler = Testing::Pooler({ProbePool("a", 1), ProbePool("b", 1), ProbePool("", 1)});
  pooler.categories = {{"Enemies", "enemies"}, {"Effects", "fx"}};
  pooler.pools[0].category = "fx";
  pooler.pools[1].category = "unknown";
  EXPECT_TRUE(pooler.IsPoolerExist("b"));
  EXPECT_FALSE(pooler.IsPoolerExist("c"));
  EXPECT_EQ(pooler.GetPoolIndex("b"), 1);
  // An unknown key gives 0, the same as the first pool, and so does a pooler with no pools at all.
  // The index means something only once IsPoolerExist has confirmed the key.
  EXPECT_EQ(pooler.GetPoolIndex("c"), 0);
  EXPECT_EQ(Testing::Pooler({}).GetPoolIndex("a"), 0);
  EXPECT_EQ(pooler.GetCategoryName("enemies"), "Enemies");
  EXPECT_EQ(pooler.GetCategoryName("nope"), "");
  // Each key maps to its category's name, a slash and a label. The id fx resolves to Effects; an
  // unknown id resolves to nothing and leaves "/b pool". The pool with an empty key is left out.
  const std::map<std::string, std::string> ids{{"a", "Effects/a pool"}, {"b", "/b pool"}};
  EXPECT_EQ(pooler.GetPoolIds(), ids);
  // Poolers are filtered by target alone, so the same pooler listed twice comes back twice.
  EXPECT_EQ(PoolersManager::GetPoolers({pooler, Testing::Pooler({}, PoolerTarget::AI), pooler}, PoolerTarget::NONE).size(),
            2u);
}

}  // namespace
}  // namespace Tavrin::Cistern
