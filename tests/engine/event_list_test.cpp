// Multicast lists change in place when nothing shares or iterates them; these
// check that a copy and a running invocation still see the list they had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Handler.h"

namespace Tavrin::Engine {
namespace {

TEST(EventList, ACopyKeepsItsHandlersWhateverTheOriginalDoesNext) {
  std::vector<std::string> calls;
  Event<> original;
  const auto a = original.Add([&] { calls.push_back("a"); });
  Event<> copy = original;
  original.Remove(a);
  original.Add([&] { calls.push_back("b"); });
  // The copy still holds only the first handler, while the original by now holds only the second.
  copy.Invoke();
  original.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  // The other direction: adding to the copy must leave the original with its one handler.
  copy.Add([&] { calls.push_back("c"); });
  EXPECT_EQ(original.Count(), 1u);
}

TEST(EventList, ChangesMadeWhileInvokingCountFromTheNextInvocation) {
  std::vector<std::string> calls;
  Event<> event;
  // Declared ahead of the first handler, whose lambda captures it by reference; it gets its value
  // before Invoke runs that lambda.
  Handler<> second;
  const auto first = event.Add([&] {
    calls.push_back("first");
    // The removed handler still runs in this round and the added one waits, because the invocation
    // keeps to the list it started with.
    event.Remove(second);
    event.Add([&] { calls.push_back("late"); });
  });
  second = event.Add([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // Without this, the first handler would run again and add another "late".
  event.Remove(first);
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(EventList, HandlersThatComeAndGoKeepTheirOrder) {
  std::vector<int> calls;
  Event<> event;
  std::vector<Handler<>> handlers;
  for (int i = 0; i < 3; ++i) handlers.push_back(event.Add([&calls, i] { calls.push_back(i); }));
  // The first round moves handler 1 to the end, giving 0, 2, 1; the other rounds must keep that
  // order without losing or doubling a handler.
  for (int round = 0; round < 50; ++round) {
    event.Remove(handlers[1]);
    event.Add(handlers[1]);
  }
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{0, 2, 1}));
}

}  // namespace
}  // namespace Tavrin::Engine
