/*
 * Checks the event dispatcher, which keeps a list of handlers per enumerator name and calls them
 * in the order they were registered, together with the extension that reaches it from a component,
 * the singleton base and the payload type. The bus tests share one dispatcher and one listener
 * whose `got` list records what arrived. Log lines are part of the checked behaviour, so a
 * LogCapture is often made after the calls whose lines do not matter. Destruction takes effect at
 * the end of a frame, hence the Step after each Destroy.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "support/EngineFixture.h"

namespace Tavrin::ActionEventDispatcher {
namespace {

using Engine::LogCapture;
using Engine::Payload;
using Plumeward::GameState;

// OnA stores the payload's integer, or -1 when there is none, and OnB stores 100, so one list
// shows which handler ran and in what order.
struct Listener : Engine::Component {
  std::vector<int> got;
  void OnA(const Payload& p) { got.push_back(p.AsInt(-1)); }
  void OnB(const Payload&) { got.push_back(100); }
};

// An id type that shares enumerator names with GameplayAction.
enum class OtherIds { BUY_GUN = 7 };

}  // namespace
}  // namespace Tavrin::ActionEventDispatcher

namespace Tavrin::Engine {
// The specialisation is written in the template's namespace and has to come before the first use
// of OtherIds as an id, which would otherwise pick the general template.
template <>
struct EnumNames<ActionEventDispatcher::OtherIds> {
  using E = ActionEventDispatcher::OtherIds;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::BUY_GUN, "BUY_GUN"}});
};
}  // namespace Tavrin::Engine

namespace Tavrin::ActionEventDispatcher {
namespace {

class EventBusTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bus = Engine::SceneObject::Create("bus")->AddComponent<ActionEventDispatcher>();
    listener = Engine::SceneObject::Create("listener")->AddComponent<Listener>();
  }
  // Builds a new handler on each call, so removing with A() works just because handlers compare
  // equal by value.
  EventHandler A() { return {listener, &Listener::OnA}; }
  EventHandler B() { return {listener, &Listener::OnB}; }

  ActionEventDispatcher* bus = nullptr;
  Listener* listener = nullptr;
};

using GA = GameplayAction;

TEST_F(EventBusTest, RegisterPostRemoveWithTheirLogLines) {
  LogCapture log;
  EXPECT_EQ(bus->RegisterEvent(GA::BUY_GUN, A()), bus);
  EXPECT_EQ(bus->PostEvent(GA::BUY_GUN, 3), bus);
  EXPECT_EQ(bus->RemoveEvent(GA::BUY_GUN, A()), bus);
  EXPECT_EQ(listener->got, std::vector<int>{3});
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "[Action Manager] Register the new event with ID: BUY_GUN",
                             "[Action Manager] Post the event with ID: BUY_GUN",
                             "[Action Manager] Remove the event with ID: BUY_GUN",
                         }));
}

TEST_F(EventBusTest, EmptyListStaysUntilAPostRemovesTheKeySilently) {
  bus->RegisterEvent(GA::UPDATE_COIN, A());
  bus->RemoveEvent(GA::UPDATE_COIN, A());
  // Removing the last handler leaves the key with an empty list; the next post is what clears it
  // away, without a log line.
  EXPECT_TRUE(bus->HasKey("UPDATE_COIN"));
  LogCapture log;
  bus->PostEvent(GA::UPDATE_COIN);
  EXPECT_FALSE(bus->HasKey("UPDATE_COIN"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(listener->got.empty());
  bus->PostEvent(GA::WAVE_BEGIN);  // never registered
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventBusTest, HandlersCompareByObjectAndMemberHoweverBuilt) {
  bus->RegisterEvent(GA::BUY_GUN, A());
  bus->RegisterEvent(GA::BUY_GUN, B());
  bus->RegisterEvent(GA::BUY_GUN, A());
  bus->PostEvent(GA::BUY_GUN, 1);
  EXPECT_EQ(listener->got, (std::vector<int>{1, 100, 1}));
  // A new handler object for the same member removes the most recent equal one.
  bus->RemoveEvent(GA::BUY_GUN, EventHandler(listener, &Listener::OnA));
  listener->got.clear();
  bus->PostEvent(GA::BUY_GUN, 2);
  // Before the removal the list was A, B, A. Dropping the last A leaves A, B and so 2, 100;
  // dropping the first would have given 100, 2.
  EXPECT_EQ(listener->got, (std::vector<int>{2, 100}));
  // Same member on another object is a different handler.
  auto* other = Engine::SceneObject::Create("other")->AddComponent<Listener>();
  LogCapture log;
  bus->RemoveEvent(GA::BUY_GUN, EventHandler(other, &Listener::OnA));
  EXPECT_EQ(bus->HandlerCount("BUY_GUN"), 2u);
  // The line is written because the key exists, even though no handler matched and the count
  // stayed at 2.
  EXPECT_TRUE(log.Contains("[Action Manager] Remove the event with ID: BUY_GUN"));
  bus->RemoveEvent(GA::GET_REWARD, A());
  EXPECT_TRUE(log.Contains("[Action Manager] Not Found the event with ID: GET_REWARD"));
}

TEST_F(EventBusTest, NestedPostsRunInsideAndChangesApplyFromTheNextPost) {
  std::vector<std::string> order;
  EventHandler late = EventHandler::From([&](const Payload&) { order.push_back("late"); });
  EventHandler first = EventHandler::From([&](const Payload&) {
    order.push_back("first");
    // Added while the post is running, `late` waits for the next one; the handler of GUN_MERGED
    // runs at once, inside the nested PostEvent.
    bus->RegisterEvent(GA::BUY_GUN, late);
    bus->PostEvent(GA::GUN_MERGED);
  });
  bus->RegisterEvent(GA::GUN_MERGED, EventHandler::From([&](const Payload&) { order.push_back("nested"); }));
  bus->RegisterEvent(GA::BUY_GUN, first);
  bus->PostEvent(GA::BUY_GUN);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "nested"}));
  order.clear();
  // Without this the second post would run `first` again and register `late` once more.
  bus->RemoveEvent(GA::BUY_GUN, first);
  bus->PostEvent(GA::BUY_GUN);
  EXPECT_EQ(order, (std::vector<std::string>{"late"}));
}

TEST_F(EventBusTest, FailingHandlerStopsThePostAndSkipsItsLogLine) {
  bus->RegisterEvent(GA::BUY_GUN, EventHandler::From([](const Payload&) { throw std::runtime_error("boom"); }));
  bus->RegisterEvent(GA::BUY_GUN, A());
  LogCapture log;
  EXPECT_THROW(bus->PostEvent(GA::BUY_GUN, 1), std::runtime_error);
  EXPECT_TRUE(listener->got.empty());
  // The post's line is written after its handlers have run, so an exception leaves it out.
  EXPECT_FALSE(log.ContainsSubstring("Post the event"));
}

TEST_F(EventBusTest, KeysAreEnumeratorNames) {
  // The numeric values do not matter: OtherIds::BUY_GUN is 7 and still lands in the same list as
  // GameplayAction's.
  bus->RegisterEvent(OtherIds::BUY_GUN, A());
  bus->PostEvent(GA::BUY_GUN, 5);
  EXPECT_EQ(listener->got, std::vector<int>{5}) << "same name, same list";
  bus->RegisterEvent(GameState::Completed, B());
  EXPECT_TRUE(bus->HasKey("Completed"));
  // 42 has no declared name, so its decimal text becomes the key.
  bus->RegisterEvent(static_cast<GA>(42), A());
  EXPECT_TRUE(bus->HasKey("42"));
}

TEST_F(EventBusTest, NonEnumerationIdsAreRefused) {
  LogCapture log;
  // An id that is not an enumeration is refused with a null result, and the message starts with
  // the id's own text.
  EXPECT_EQ(bus->RegisterEvent(5, A()), nullptr);
  EXPECT_EQ(bus->PostEvent(std::string("Coins")), nullptr);
  EXPECT_EQ(ActionManagerExtension::PostActionEvent(listener, 7), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"5Must be Enum Type !!!", "CoinsMust be Enum Type !!!",
                                                   "7Must be Enum Type !!!"}));
}

TEST_F(EventBusTest, ExtensionForwardsOrReportsAMissingDispatcher) {
  EXPECT_EQ(ActionManagerExtension::RegisterActionEvent(listener, GA::BUY_GUN, A()), bus);
  EXPECT_EQ(ActionManagerExtension::PostActionEvent(listener, GA::BUY_GUN, 9), bus);
  EXPECT_EQ(listener->got, std::vector<int>{9});
  // Removes the dispatcher so that the extension has none to find; each call then logs one line
  // and returns null.
  Engine::Destroy(&bus->gameObject());
  Step();
  LogCapture log;
  EXPECT_EQ(ActionManagerExtension::PostActionEvent(listener, GA::BUY_GUN, 9), nullptr);
  EXPECT_EQ(ActionManagerExtension::RemoveActionEvent(listener, GA::BUY_GUN, A()), nullptr);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[Action Event] Action Event Dispatcher Is Null!",
                                                   "[Action Event] Action Event Dispatcher Is Null!"}));
}

TEST_F(EventBusTest, AListenerDestroyedWithoutRemovingItsHandlersIsSkippedAndDropped) {
  auto* gone = Engine::SceneObject::Create("gone")->AddComponent<Listener>();
  int lambdaCalls = 0;
  bus->RegisterEvent(GA::BUY_GUN, EventHandler(gone, &Listener::OnA));
  bus->RegisterEvent(GA::BUY_GUN, A());
  // A callable registered through the extension lives no longer than its component.
  ActionManagerExtension::RegisterActionEvent(gone, GA::BUY_GUN,
                                              EventHandler::From([&](const Payload&) { ++lambdaCalls; }));
  // Takes both handlers tied to `gone` with it, the member one and the lambda. The next post skips
  // them and drops them from the list, which leaves a count of 1.
  Engine::Destroy(&gone->gameObject());
  Step();
  bus->PostEvent(GA::BUY_GUN, 4);
  EXPECT_EQ(listener->got, std::vector<int>{4});
  EXPECT_EQ(lambdaCalls, 0);
  EXPECT_EQ(bus->HandlerCount("BUY_GUN"), 1u);
  // When every listener went, the post finds the list empty and drops the key.
  bus->RegisterEvent(GA::UPDATE_COIN, EventHandler(listener, &Listener::OnB));
  Engine::Destroy(&listener->gameObject());
  Step();
  Engine::LogCapture log;
  bus->PostEvent(GA::UPDATE_COIN);
  EXPECT_FALSE(bus->HasKey("UPDATE_COIN"));
  EXPECT_TRUE(log.Lines().empty());
}

// --- singletons ---

struct Kept : Singleton<Kept> {};
// Passes false so that the instance is not kept across a scene load, unlike Kept, which overrides
// nothing.
struct SceneBound : Singleton<SceneBound> {
  void Awake() override { MakeSingleton(false); }
};

class SingletonTest : public Testing::EngineTest {};

TEST_F(SingletonTest, SecondInstanceDestroysItsOwnObject) {
  auto* first = Engine::SceneObject::Create("first")->AddComponent<Kept>();
  // A Ref reads as empty once its object is destroyed, where a raw pointer would dangle.
  Engine::Ref<Engine::SceneObject> second = Engine::SceneObject::Create("second");
  second->AddComponent<Kept>();
  Step();
  EXPECT_EQ(Kept::Ins(), first);
  EXPECT_FALSE(second);
}

TEST_F(SingletonTest, KeepFlagMarksTheRootAndSceneBoundOnesGoWithTheScene) {
  auto& scenes = app->scenes();
  Engine::Ref<Engine::SceneObject> root;
  scenes.Register("A", [&] {
    root = Engine::SceneObject::Create("managers");
    // The kept component sits on a child, so this shows that the keep mark goes to the root object
    // and saves the child with it.
    Engine::SceneObject::Create("kept", &root->transform())->AddComponent<Kept>();
    Engine::SceneObject::Create("bound")->AddComponent<SceneBound>();
  });
  scenes.Register("B", [] {});
  scenes.LoadScene("A");
  Step();
  ASSERT_TRUE(Kept::Ins() && SceneBound::Ins());
  scenes.LoadScene("B");
  Step();
  EXPECT_TRUE(root) << "the root of the kept instance survives";
  EXPECT_TRUE(Kept::Ins());
  EXPECT_EQ(SceneBound::Ins(), nullptr) << "a destroyed instance reads as empty";
  auto* next = Engine::SceneObject::Create("bound2")->AddComponent<SceneBound>();
  EXPECT_EQ(SceneBound::Ins(), next) << "the next instance takes the emptied slot";
}

}  // namespace
}  // namespace Tavrin::ActionEventDispatcher

namespace Tavrin::Engine {
namespace {

class PayloadTest : public Testing::EngineTest {};

TEST_F(PayloadTest, CarriesNothingAnIntegerAnObjectHandleOrLongLivedData) {
  EXPECT_TRUE(Payload{}.IsEmpty());
  EXPECT_EQ(Payload(7).AsInt(), 7);
  EXPECT_EQ(Payload{}.AsInt(-1), -1);

  auto* listener = SceneObject::Create("l")->AddComponent<ActionEventDispatcher::Listener>();
  // The payload holds a handle and not a plain pointer, so reading it after the destruction is
  // valid and gives null.
  Payload object(listener);
  EXPECT_EQ(object.AsObject<ActionEventDispatcher::Listener>(), listener);
  EXPECT_EQ(object.AsObject<Camera>(), nullptr) << "another type reads as nothing";
  Destroy(&listener->gameObject());
  Step();
  EXPECT_EQ(object.AsObject<ActionEventDispatcher::Listener>(), nullptr) << "a destroyed object reads as nothing";

  struct Template {
    int waves = 3;
  } level;
  // Data takes an address, so the object has to outlive the payload. The type is checked on
  // reading, and asking for int gives null.
  Payload data = Payload::Data(&level);
  ASSERT_NE(data.AsData<Template>(), nullptr);
  EXPECT_EQ(data.AsData<Template>()->waves, 3);
  EXPECT_EQ(data.AsData<int>(), nullptr);
}

}  // namespace
}  // namespace Tavrin::Engine
