#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

// Sinks that change the sink list while a line is delivered. Each writes what it
// hears into `heard` as "name:line", after its change, so a sink whose storage
// went away under it shows under the address sanitizer.
class LogSinkChanges : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int id : ids) Log::RemoveSink(id);
  }
  int Add(const std::string& name, std::function<void()> whileHearing = nullptr) {
    int id = Log::AddSink(LogLevel::Info, [this, name, whileHearing](LogLevel, const std::string& line) {
      if (whileHearing) whileHearing();
      heard.push_back(name + ":" + line);
    });
    ids.push_back(id);
    return id;
  }

  std::vector<std::string> heard;
  std::vector<int> ids;
};

TEST_F(LogSinkChanges, ASinkAddedWhileALineIsDeliveredHearsOnlyLaterLines) {
  // Captures small enough to live inside the table's own storage.
  ids.push_back(Log::AddSink(LogLevel::Info, [this](LogLevel, const std::string& line) {
    // Enough sinks to make the table grow under the running delivery.
    if (ids.size() == 1)
      for (int i = 0; i < 16; ++i) Add("late" + std::to_string(i));
    heard.push_back("first:" + line);
  }));
  Log::Write(LogLevel::Info, "one");
  EXPECT_EQ(heard, std::vector<std::string>{"first:one"});
  heard.clear();
  Log::Write(LogLevel::Info, "two");
  ASSERT_EQ(heard.size(), 17u);
  EXPECT_EQ(heard.front(), "first:two");
  EXPECT_EQ(heard.back(), "late15:two");
}

TEST_F(LogSinkChanges, ASinkRemovedWhileALineIsDeliveredIsNotCalledAgain) {
  int second = -1;
  int self = Add("first", [&] { Log::RemoveSink(second); });
  second = Add("second");
  Add("third", [&] { Log::RemoveSink(self); });
  Log::Write(LogLevel::Info, "one");
  EXPECT_EQ(heard, (std::vector<std::string>{"first:one", "third:one"}));
  heard.clear();
  Log::Write(LogLevel::Info, "two");
  EXPECT_EQ(heard, std::vector<std::string>{"third:two"});
}

TEST_F(LogSinkChanges, ASinkMayRemoveItselfWhileHearing) {
  int self = -1;
  self = Add("once", [&] { Log::RemoveSink(self); });
  Add("after");
  Log::Write(LogLevel::Info, "one");
  Log::Write(LogLevel::Info, "two");
  EXPECT_EQ(heard, (std::vector<std::string>{"once:one", "after:one", "after:two"}));
}

TEST(LogLevels, LinesAreWantedWhileASinkForTheirLevelExists) {
  EXPECT_FALSE(Log::Wants(LogLevel::Info));
  {
    LogCapture warnings(LogLevel::Warning);
    EXPECT_FALSE(Log::Wants(LogLevel::Info));
    EXPECT_TRUE(Log::Wants(LogLevel::Warning));
    LogCapture all;
    EXPECT_TRUE(Log::Wants(LogLevel::Info));
    Log::Info("quiet");
    Log::Warning("loud ", 2);
    EXPECT_EQ(warnings.Texts(), std::vector<std::string>{"loud 2"});
    EXPECT_EQ(all.Texts(), (std::vector<std::string>{"quiet", "loud 2"}));
  }
  EXPECT_FALSE(Log::Wants(LogLevel::Error));
}

}  // namespace
}  // namespace Tavrin::Engine
