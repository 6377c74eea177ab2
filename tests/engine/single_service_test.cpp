/*
 * Runs one test over six services to check that each allows a single instance in use at a time.
 * Make hides the differences in how they are constructed, and kName supplies the name expected in
 * the log. The test follows Current() while a first, a refused second and a third instance come
 * and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/fsm/StateMachineService.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/EventSystem.h"

namespace Tavrin::Engine {
namespace {

// The name each service's messages go by, and how it is made.
template <class S>
constexpr const char* kName = nullptr;
// Each service in the list below needs its own entry: the general template yields null, which
// cannot be turned into the std::string the test compares.
template <> constexpr const char* kName<Physics2D> = "Physics2D";
template <> constexpr const char* kName<TweenService> = "TweenService";
template <> constexpr const char* kName<StateMachineService> = "StateMachineService";
template <> constexpr const char* kName<InputService> = "InputService";
template <> constexpr const char* kName<AudioService> = "AudioService";
template <> constexpr const char* kName<EventSystem> = "EventSystem";

template <class S>
std::unique_ptr<S> Make(Application& app) {
  if constexpr (std::is_same_v<S, InputService>) {
    // Static, so the backend outlives the services made from it and is shared by the first, second
    // and third.
    static ScriptedInputBackend backend;
    return std::make_unique<S>(app, backend);
  } else if constexpr (std::is_same_v<S, AudioService>) {
    static NullAudioBackend backend;
    return std::make_unique<S>(app, backend);
  } else {
    return std::make_unique<S>(app);
  }
}

template <class S>
class SingleServiceTest : public ::testing::Test {
 protected:
  // The qualified name is needed because this member hides the free function of the same name.
  std::unique_ptr<S> Make() { return Engine::Make<S>(app); }

  // Belongs to the fixture, so it is destroyed after the services the test body holds.
  Application app;
};

using Services =
    ::testing::Types<Physics2D, TweenService, StateMachineService, InputService, AudioService, EventSystem>;
TYPED_TEST_SUITE(SingleServiceTest, Services);

TYPED_TEST(SingleServiceTest, ASecondIsRefusedWithAnErrorAndTheFirstStaysInUse) {
  auto first = this->Make();
  ASSERT_EQ(TypeParam::Current(), first.get());
  // Starts after the first service is made, so only messages from the second onwards are counted.
  LogCapture log;
  auto second = this->Make();
  EXPECT_EQ(log.Texts(), std::vector<std::string>{std::string(kName<TypeParam>) +
                                                  ": a second one was made while one is in use; the first stays in use"});
  EXPECT_EQ(TypeParam::Current(), first.get());
  // Runs a frame with both alive; the refused one must neither break it nor log anything more.
  this->app.Tick(1.0f / 60.0f);
  second.reset();
  EXPECT_EQ(TypeParam::Current(), first.get()) << "the refused one going changes nothing";
  first.reset();
  EXPECT_EQ(TypeParam::Current(), nullptr);
  auto third = this->Make();
  EXPECT_EQ(TypeParam::Current(), third.get()) << "once the first is gone, a new one is in use";
  // Still one line: the frame, the removals and the third service added no message.
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace Tavrin::Engine
