/*
 * Covers calls that components schedule by name with Invoke and InvokeRepeating and receive in
 * ReceiveMessage once enough frames have been stepped. The tests check what ends a pending call,
 * namely cancelling it, destroying its object or deactivating it, and that disabling the component
 * alone does not. The test components record or count the names they accept, and return false for
 * others.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

constexpr std::string_view kFanOut = "FanOut";  // short: kept inside the string itself
// Longer than the usual inline buffer of a std::string, so together the names cover storage inside
// the string and on the heap.
constexpr std::string_view kFollowUp = "FollowUpCallWithALongName";
constexpr int kFollowUps = 300;  // enough to move the scheduler's entries

struct FanOut : Component {
  std::vector<std::string> heard;
  bool ReceiveMessage(std::string_view method) override {
    if (method == kFanOut)
      for (int i = 0; i < kFollowUps; ++i) Invoke(kFollowUp, 0);
    // Read the name after scheduling: it must survive the entries moving.
    if (method != kFanOut && method != kFollowUp) return false;
    // Stored as a string of its own, because method is only a view and need not stay valid after
    // this call.
    heard.emplace_back(method);
    return true;
  }
};

class InvokeSchedulerTest : public EngineTest {};

TEST_F(InvokeSchedulerTest, ACallThatSchedulesManyMoreStillReadsItsOwnName) {
  auto* c = SceneObject::Create("o")->AddComponent<FanOut>();
  c->Invoke(kFanOut, 0);
  Step();
  // Calls scheduled with no delay while another one is running wait for the next frame. Only
  // FanOut has been heard so far; the second Step brings the total to 1 + 300.
  ASSERT_EQ(c->heard, std::vector<std::string>{std::string(kFanOut)});
  Step();
  ASSERT_EQ(c->heard.size(), 1u + kFollowUps);
  EXPECT_EQ(c->heard.back(), kFollowUp);
  EXPECT_FALSE(c->IsInvoking(kFollowUp));
}

// A pool of one copy: handed out by activation, taken back by deactivation.
class OneCopyPool {
 public:
  // The pool keeps a plain pointer and does not own the copy, which has to outlive it.
  explicit OneCopyPool(SceneObject& copy) : m_copy(&copy) { copy.SetActive(false); }
  SceneObject& Take() {
    m_copy->SetActive(true);
    return *m_copy;
  }
  void Return() { m_copy->SetActive(false); }

 private:
  SceneObject* m_copy;
};

struct Pinged : Component {
  int pings = 0;
  bool scheduleWhenDisabled = false;
  bool ReceiveMessage(std::string_view method) override {
    if (method != "Ping") return false;
    ++pings;
    return true;
  }
  void OnDisable() override {
    // Schedules from within the deactivation itself, the last moment at which the earlier life can
    // leave a call behind.
    if (scheduleWhenDisabled) Invoke("Ping", 0.1f);
  }
};

// How a call is scheduled in the copy's first life.
enum class EarlierCall { Once, Repeating, FromOnDisable };

class PooledCopyTest : public InvokeSchedulerTest, public ::testing::WithParamInterface<EarlierCall> {};

TEST_P(PooledCopyTest, HandedOutAgainHearsNoCallOfItsEarlierLife) {
  auto* pinged = SceneObject::Create("copy")->AddComponent<Pinged>();
  OneCopyPool pool(pinged->gameObject());
  pool.Take();
  Step();
  switch (GetParam()) {
    case EarlierCall::Once: pinged->Invoke("Ping", 0.5f); break;
    case EarlierCall::Repeating: pinged->InvokeRepeating("Ping", 0.5f, 0.2f); break;
    case EarlierCall::FromOnDisable: pinged->scheduleWhenDisabled = true; break;
  }
  Step();
  pool.Return();
  // Turned off before the second life begins, so a ping heard later can only come from the first.
  pinged->scheduleWhenDisabled = false;
  pool.Take();
  // Two seconds is well past the 0.5 s delay and several 0.2 s repeats, so a surviving call would
  // have been counted.
  StepSeconds(2);
  EXPECT_EQ(pinged->pings, 0);
  EXPECT_FALSE(pinged->IsInvoking("Ping"));
}

INSTANTIATE_TEST_SUITE_P(Calls, PooledCopyTest,
                         ::testing::Values(EarlierCall::Once, EarlierCall::Repeating, EarlierCall::FromOnDisable));

TEST_F(InvokeSchedulerTest, CancellingOneComponentsCallsLeavesTheOthers) {
  std::vector<Pinged*> all;
  for (int i = 0; i < 3; ++i) all.push_back(SceneObject::Create("o")->AddComponent<Pinged>());
  Step();
  for (Pinged* p : all) p->InvokeRepeating("Ping", 0.1f, 0.1f);
  all[1]->CancelInvoke("Ping");
  // The object is gone after the next Step, so all[2] must not be used from there on; the checks
  // below leave it out.
  Destroy(&all[2]->gameObject());
  Step();
  auto* newcomer = SceneObject::Create("newcomer")->AddComponent<Pinged>();  // takes a freed slot
  StepSeconds(0.5);
  // Due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes five; the next would come at 0.6 s.
  EXPECT_EQ(all[0]->pings, 5);
  EXPECT_EQ(all[1]->pings, 0);
  EXPECT_TRUE(all[0]->IsInvoking("Ping"));
  EXPECT_FALSE(all[1]->IsInvoking("Ping"));
  EXPECT_FALSE(newcomer->IsInvoking("Ping"));
  EXPECT_EQ(newcomer->pings, 0);
}

TEST_F(InvokeSchedulerTest, ADisabledComponentOnAnActiveObjectKeepsItsCalls) {
  auto* pinged = SceneObject::Create("o")->AddComponent<Pinged>();
  Step();
  pinged->Invoke("Ping", 0.5f);
  pinged->SetEnabled(false);
  StepSeconds(1);
  EXPECT_EQ(pinged->pings, 1);
}

TEST_F(InvokeSchedulerTest, ACallOnAnInactiveObjectIsRefusedAndSaysSo) {
  auto* pinged = SceneObject::Create("idle")->AddComponent<Pinged>();
  pinged->gameObject().SetActive(false);
  // The capture has to be in place before Invoke, since the refusal is logged there and not when
  // the call would be due.
  LogCapture log(LogLevel::Warning);
  pinged->Invoke("Ping", 0);
  EXPECT_TRUE(log.Contains("Scheduled call Ping not made: 'idle' is inactive"));
  // Activating the object afterwards does not bring the refused call back.
  pinged->gameObject().SetActive(true);
  StepSeconds(1);
  EXPECT_EQ(pinged->pings, 0);
}

}  // namespace
}  // namespace Tavrin::Engine
