/*
 * Tests frame pacing on a fake clock, so hundreds of frames or an hour away cost no real time. Run
 * stands in for the main loop: BeginFrame may sleep, which moves the clock, and then the frame's
 * work and any wait for the display move it further. The tests read the resulting rate and the
 * number of sleeps, which shows whether the pacer or the display held the loop back. Use has to
 * come before Run for a display that offers vsync, because Run does not pass the refresh rate to
 * the pacer.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>
#include <ostream>

#include "engine/log/Log.h"
#include "engine/time/FramePacer.h"

namespace Tavrin::Engine {
namespace {

class FakeClock final : public PacingClock {
 public:
  double Now() override { return now; }
  void SleepUntil(double time) override {
    ++sleeps;
    // A time already past leaves the clock alone, so it never runs backwards, though the call
    // still counts as a sleep.
    if (time > now) now = time;
  }

  double now = 1000;
  int sleeps = 0;
};

// A device: its display's refresh rate, whether presenting really waits for
// it, and how long a frame's work takes.
struct Device {
  int refreshHz = 0;  // 0: no vsync offered
  bool presentWaits = false;
  double workSeconds = 0.002;
};

class FramePacerTest : public ::testing::Test {
 protected:
  // Runs `frames` frames as the desktop loop does; returns the frames per second.
  double Run(const Device& device, int target, int frames) {
    double start = clock.now;
    for (int i = 0; i < frames; ++i) {
      last = pacer.BeginFrame(target);
      clock.now += device.workSeconds;
      // Moves the clock up to the next refresh: at 60 Hz, work ending 0.002 s after a refresh
      // waits until 1/60 s. The small subtraction keeps a time that already lies on a refresh from
      // being rounded up to the one after.
      if (device.presentWaits) clock.now = std::ceil(clock.now * device.refreshHz - 1e-9) / device.refreshHz;
    }
    return frames / (clock.now - start);
  }
  void Use(const Device& device) { pacer.SetVsyncRate(device.refreshHz); }

  FakeClock clock;
  // The clock must stay declared above, since the pacer is constructed from it.
  FramePacer pacer{clock};
  float last = 0;
};

struct RateCase {
  const char* name;
  Device device;
  int target;
  double fps;
  bool sleeps;
};
// Without this, GoogleTest would print a failing case as raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class FramePacerRate : public FramePacerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FramePacerRate, FramesFollowTheTarget) {
  const RateCase& c = GetParam();
  Use(c.device);
  Run(c.device, c.target, 10);  // settle
  int sleepsBefore = clock.sleeps;
  EXPECT_NEAR(Run(c.device, c.target, 600), c.fps, c.fps * 0.01);
  EXPECT_EQ(clock.sleeps > sleepsBefore, c.sleeps);
  EXPECT_NEAR(last, 1.0 / c.fps, 0.002);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FramePacerRate,
    ::testing::Values(RateCase{"no vsync, target 60: sleeps, never spins", {0, false}, 60, 60, true},
                      RateCase{"no vsync, target 30", {0, false}, 30, 30, true},
                      RateCase{"no vsync, no target: the default rate", {0, false}, -1, 60, true},
                      RateCase{"vsync 60, target 60: the display paces", {60, true}, 60, 60, false},
                      RateCase{"vsync 60, no target: the display paces", {60, true}, -1, 60, false},
                      RateCase{"vsync 60, target 120: the display's rate is the most", {60, true}, 120, 60, false},
                      RateCase{"vsync 120, target 60: sleeps between refreshes", {120, true}, 60, 60, true},
                      RateCase{"vsync 60, target 30: every other refresh", {60, true}, 30, 30, true}),
    [](const ::testing::TestParamInfo<RateCase>& info) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in a name, so "vsync 60, target 30"
      // becomes vsync60target30. The text before each colon must stay distinct, because duplicate
      // names are refused.
      for (const char* c = info.param.name; *c && *c != ':'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST_F(FramePacerTest, ADisplayThatDoesNotWaitIsFoundOutAndTheLoopSleeps) {
  LogCapture log;
  // Frames of 1 ms are far below half of the 16.7 ms interval that this display claims.
  Device liar{60, false, 0.001};
  Use(liar);
  Run(liar, 60, FramePacer::kVsyncDoubtFrames - 1);
  EXPECT_EQ(clock.sleeps, 0);
  EXPECT_TRUE(log.Lines().empty());
  // One more frame completes the row of 30 and brings the verdict.
  Run(liar, 60, 1);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"FramePacer: the display claims vsync at 60 Hz but 30 frames in a "
                                                  "row ran under half its interval; pacing by sleeping"});
  EXPECT_FALSE(pacer.vsyncPaces(60));
  EXPECT_NEAR(Run(liar, 60, 600), 60, 0.6);
}

TEST_F(FramePacerTest, ALateFrameIsFollowedByOneAtOnceThenTheRateAgain) {
  Device desk;
  Run(desk, 60, 10);
  clock.now += 0.25;  // a long load
  int sleeps = clock.sleeps;
  // The last frame of Run had already spent its 2 ms of work before the load, so the step is 0.252
  // s.
  EXPECT_NEAR(pacer.BeginFrame(60), 0.25 + desk.workSeconds, 1e-3) << "the late frame runs at once";
  EXPECT_EQ(clock.sleeps, sleeps);
  clock.now += desk.workSeconds;
  EXPECT_NEAR(pacer.BeginFrame(60), 1.0 / 60, 1e-6) << "no burst of frames to catch up";
  // The quarter second covers 15 frames at 60 Hz; they are dropped, and the schedule goes on from
  // the late frame.
  EXPECT_EQ(clock.sleeps, sleeps + 1);
}

TEST_F(FramePacerTest, TheBackgroundRunsNoFrameAndComingBackCarriesNoJump) {
  Device desk;
  Run(desk, 60, 10);
  pacer.SetBackground(true);
  EXPECT_TRUE(pacer.inBackground());
  clock.now += 3600;  // an hour away
  pacer.SetBackground(false);
  EXPECT_FALSE(pacer.inBackground());
  // The hour must not show up in the frame's step, which stays within one normal frame.
  EXPECT_LE(pacer.BeginFrame(60), 1.0 / 60 + 1e-6);
  EXPECT_NEAR(Run(desk, 60, 60), 60, 0.6) << "and the rate holds after";
}

}  // namespace
}  // namespace Tavrin::Engine
