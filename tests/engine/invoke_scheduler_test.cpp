#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;

constexpr std::string_view kFanOut = "FanOut";  // short: kept inside the string itself
constexpr std::string_view kFollowUp = "FollowUpCallWithALongName";
constexpr int kFollowUps = 300;  // enough to move the scheduler's entries

struct FanOut : Component {
  std::vector<std::string> heard;
  bool ReceiveMessage(std::string_view method) override {
    if (method == kFanOut)
      for (int i = 0; i < kFollowUps; ++i) Invoke(kFollowUp, 0);
    // Read the name after scheduling: it must survive the entries moving.
    if (method != kFanOut && method != kFollowUp) return false;
    heard.emplace_back(method);
    return true;
  }
};

class InvokeSchedulerTest : public EngineTest {};

TEST_F(InvokeSchedulerTest, ACallThatSchedulesManyMoreStillReadsItsOwnName) {
  auto* c = SceneObject::Create("o")->AddComponent<FanOut>();
  c->Invoke(kFanOut, 0);
  Step();
  ASSERT_EQ(c->heard, std::vector<std::string>{std::string(kFanOut)});
  Step();
  ASSERT_EQ(c->heard.size(), 1u + kFollowUps);
  EXPECT_EQ(c->heard.back(), kFollowUp);
  EXPECT_FALSE(c->IsInvoking(kFollowUp));
}

}  // namespace
}  // namespace Tavrin::Engine
