// The list's quick answer to "the first free copy of this pool" must be the
// one a walk over every entry gives, whatever frees or takes the copies.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "pooling/PooledList.h"
#include "support/EngineFixture.h"

namespace Tavrin::Cistern {
namespace {

using Engine::SceneObject;

// The first copy of `key` in list order that is inactive and not on its way out.
SceneObject* WalkForFree(const PooledList& list, const std::string& key) {
  for (const auto& entry : list) {
    const Pooler* pooler = entry.Get();
    if (!pooler || pooler->id != key) continue;
    SceneObject& copy = pooler->gameObject();
    if (!copy.activeInHierarchy() && !copy.IsBeingDestroyed()) return &copy;
  }
  return nullptr;
}

class PooledListTest : public Testing::EngineTest {
 protected:
  // Copies of keys "a" and "b" by turns; every third under the shelf, the
  // others at the root; the first half made inactive, as starting copies are.
  void Fill(int count) {
    shelf = SceneObject::Create("Shelf");
    for (int i = 0; i < count; ++i) {
      SceneObject* copy = SceneObject::Create("Copy", i % 3 == 0 ? &shelf->transform() : nullptr);
      copy->AddComponent<Pooler>()->id = i % 2 ? "b" : "a";
      if (i < count / 2) copy->SetActive(false);
      copies.push_back(copy);
      list.emplace_back(copy->GetComponent<Pooler>());
    }
  }
  void ExpectSameAsWalk(int step) {
    for (const std::string key : {"a", "b", "none"})
      ASSERT_EQ(list.FirstFree(key), WalkForFree(list, key)) << "key " << key << " after step " << step;
  }

  SceneObject* shelf = nullptr;
  std::vector<Engine::Ref<SceneObject>> copies;
  PooledList list;
};

TEST_F(PooledListTest, FirstFreeIsTheFirstAWalkFindsThroughRandomTakesAndFrees) {
  Fill(40);
  std::mt19937 draw(99);
  for (int step = 0; step < 3000; ++step) {
    ExpectSameAsWalk(step);
    SceneObject* copy = copies[draw() % copies.size()].Get();
    switch (draw() % 8) {
      case 0:
      case 1:  // handed out, as the manager does
        if (SceneObject* free = list.FirstFree(draw() % 2 ? "a" : "b")) free->SetActive(true);
        break;
      case 2:
      case 3:
        if (copy) copy->SetActive(false);  // back to its pool
        break;
      case 4:
        if (copy) copy->SetActive(true);  // taken by hand
        break;
      case 5:
        shelf->SetActive(!shelf->activeSelf());  // frees or takes back what stands on it
        break;
      case 6:
        if (copy && draw() % 10 == 0) Engine::Destroy(copy);  // on its way out until the frame ends
        break;
      case 7:
        Step();
        if (draw() % 50 == 0) list.DropGone();
        break;
    }
  }
}

TEST_F(PooledListTest, ClearedOrRebuiltListsStillAnswerAsAWalk) {
  Fill(12);
  for (int i = 0; i < 12; i += 4) Engine::Destroy(copies[static_cast<size_t>(i)].Get());
  Step();
  list.DropGone();
  EXPECT_EQ(list.size(), 9u);
  ExpectSameAsWalk(0);
  copies[1]->SetActive(true);
  copies[2]->SetActive(true);
  ExpectSameAsWalk(1);
  list.clear();
  EXPECT_EQ(list.FirstFree("a"), nullptr);
  copies[2]->SetActive(false);  // a copy freed after its list forgot it touches nothing
  list.emplace_back(copies[2]->GetComponent<Pooler>());
  EXPECT_EQ(list.FirstFree("a"), copies[2].Get());
}

}  // namespace
}  // namespace Tavrin::Cistern
