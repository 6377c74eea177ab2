/*
 * Checks what an Event does with handlers whose target was destroyed, was freed during an
 * invocation or never was an engine object. Counter components append to one shared vector, got,
 * so a test can read from the numbers who was called and in what order. Scene objects go with
 * Destroy followed by Step, while a Standalone goes as soon as its unique_ptr lets go. Afterwards
 * the tests compare the recorded calls with the number of handlers left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

struct Counter : Component {
  std::vector<int>* got = nullptr;
  int mark = 0;
  // Packs caller and argument into one number: mark 2 called with 3 records 203. Arguments have to
  // stay below 100 for the two to be told apart.
  void On(int v) { got->push_back(mark * 100 + v); }
};

// Not an engine object: nothing tells it apart from freed memory.
struct Plain {
  int calls = 0;
  void On(int) { ++calls; }
};

class HandlerLifetimeTest : public Testing::EngineTest {
 protected:
  Counter* MakeCounter(int mark) {
    auto* c = SceneObject::Create("counter")->AddComponent<Counter>();
    // Has to be set before an event reaches the component, since On writes through this pointer
    // and it starts as null.
    c->got = &got;
    c->mark = mark;
    return c;
  }
  std::vector<int> got;
};

TEST_F(HandlerLifetimeTest, AListenerDestroyedWithoutRemovingItselfIsSkippedAndDropped) {
  Event<int> event;
  Counter* first = MakeCounter(1);
  Counter* gone = MakeCounter(2);
  event.Add(first, &Counter::On);
  event.Add(gone, &Counter::On);
  // first is registered on both sides of gone, so {105, 105} shows that duplicates are kept and
  // that the dead entry does not end the walk.
  event.Add(first, &Counter::On);
  Destroy(&gone->gameObject());
  Step();  // freed now
  event.Invoke(5);
  EXPECT_EQ(got, (std::vector<int>{105, 105}));
  EXPECT_EQ(event.Count(), 2u) << "the dead listener left the list";
}

// An engine object outside any scene, freed the moment its owner lets go.
struct Standalone : Object {
  int calls = 0;
  void On(int) { ++calls; }
};

TEST_F(HandlerLifetimeTest, AListenerFreedDuringAnInvocationIsNotCalledAfterIt) {
  auto later = std::make_unique<Standalone>();
  Event<int> event;
  // Frees the target of the second handler while the event is still going through its list.
  event.Add([&](int) { later.reset(); });
  event.Add(later.get(), &Standalone::On);
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(event.Count(), 1u);
}

TEST_F(HandlerLifetimeTest, EqualityIsStillSameObjectSameMember) {
  Counter* a = MakeCounter(1);
  Counter* b = MakeCounter(2);
  using H = Handler<int>;
  EXPECT_EQ(H(a, &Counter::On), H(a, &Counter::On));
  EXPECT_FALSE(H(a, &Counter::On) == H(b, &Counter::On));
  Event<int> event;
  event.Add(a, &Counter::On);
  event.Add(b, &Counter::On);
  // Both handlers use the same member, so the target has to decide which one goes. The one left is
  // b's, and 2 * 100 + 3 gives 203.
  event.Remove(a, &Counter::On);
  event.Invoke(3);
  EXPECT_EQ(got, std::vector<int>{203});
}

TEST_F(HandlerLifetimeTest, HandlersOnOtherTargetsWorkAsBefore) {
  Plain plain;
  Event<int> event;
  event.Add(&plain, &Plain::On);
  event.Add(&plain, &Plain::On);
  event.Invoke(0);
  EXPECT_EQ(plain.calls, 2);
  // Takes out one of the two equal entries, so the next invocation raises calls from 2 to 3.
  event.Remove(&plain, &Plain::On);
  event.Invoke(0);
  EXPECT_EQ(plain.calls, 3);
}

TEST_F(HandlerLifetimeTest, ACallableBoundToAnObjectEndsWithIt) {
  Counter* owner = MakeCounter(1);
  int calls = 0;
  auto callable = Handler<int>::From([&](int) { ++calls; });
  Event<int> event;
  event.Add(callable.BoundTo(owner));
  event.Invoke(0);
  EXPECT_EQ(calls, 1);
  Destroy(&owner->gameObject());
  Step();
  event.Invoke(0);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.Empty());
  // Binding keeps the identity of the callable, so removal still finds it.
  Counter* other = MakeCounter(2);
  event.Add(callable.BoundTo(other));
  event.Remove(callable);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace Tavrin::Engine
