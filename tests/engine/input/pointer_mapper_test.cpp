/*
 * Feeds raw mouse and finger reports to a PointerMapper and checks the InputEvents it appends to
 * the caller's vector. Both sources end up as one pointer in screen pixels, with y counted upwards
 * from the bottom. The source that pressed first keeps the pointer until its release or a Cancel,
 * and reports from another one add nothing meanwhile. Take empties the vector between checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/PointerMapper.h"
#include "engine/render/Screen.h"

namespace Tavrin::Engine {
namespace {

using Phase = PointerMapper::FingerPhase;

// A 540 x 960 window drawn at twice the density: 1080 x 1920 pixels.
class PointerMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screen size is shared by the whole process, so it is saved here and put back in
    // TearDown; otherwise later tests would run with 1080 x 1920.
    m_savedWidth = Screen::width();
    m_savedHeight = Screen::height();
    Screen::SetSize(1080, 1920);
    mapper.SetWindowSize(540, 960);
  }
  void TearDown() override { Screen::SetSize(m_savedWidth, m_savedHeight); }

  std::vector<InputEvent> Take() {
    std::vector<InputEvent> taken;
    // The swap leaves events empty, so the next comparison sees only newer reports.
    taken.swap(events);
    return taken;
  }

  PointerMapper mapper;
  std::vector<InputEvent> events;

 private:
  int m_savedWidth = 0, m_savedHeight = 0;
};

TEST_F(PointerMapperTest, MouseReportsBecomePixelsFromTheBottomLeft) {
  struct Case {
    float x, y;
    Vec2 pixels;
  };
  // Window units are doubled and y is flipped: (10, 900) gives x = 20 and y = 1920 - 1800 = 120.
  for (Case c : {Case{0, 0, {0, 1920}}, Case{270, 480, {540, 960}}, Case{540, 960, {1080, 0}}, Case{10, 900, {20, 120}}}) {
    mapper.MouseMotion(c.x, c.y, events);
    EXPECT_EQ(Take(), std::vector{InputEvent::Move(c.pixels)}) << c.x << ", " << c.y;
  }
}

TEST_F(PointerMapperTest, WithoutAWindowSizeMouseReportsArePixels) {
  PointerMapper plain;
  // With no window size there is no scaling, but y is still flipped: 1920 - 1820 = 100.
  plain.MouseButton(true, 100, 1820, events);
  EXPECT_EQ(Take(), std::vector{InputEvent::Down({100, 100})});
}

TEST_F(PointerMapperTest, FingerReportsBecomePixelsFromTheBottomLeft) {
  // Finger positions are fractions of the screen: 0.25 * 1080 = 270 and (1 - 0.75) * 1920 = 480.
  mapper.Finger(Phase::Down, 7, 0.25f, 0.75f, events);
  mapper.Finger(Phase::Move, 7, 1, 0, events);
  mapper.Finger(Phase::Up, 7, 0, 1, events);
  EXPECT_EQ(Take(), (std::vector{InputEvent::Down({270, 480}), InputEvent::Move({1080, 1920}), InputEvent::Up({0, 0})}));
}

TEST_F(PointerMapperTest, TheFirstFingerDrivesThePointerUntilItLifts) {
  mapper.Finger(Phase::Down, 1, 0.5f, 0.5f, events);
  mapper.Finger(Phase::Down, 2, 0.1f, 0.1f, events);
  mapper.Finger(Phase::Move, 2, 0.2f, 0.2f, events);
  // This lift must not end the press that finger 1 still holds.
  mapper.Finger(Phase::Up, 2, 0.2f, 0.2f, events);
  mapper.Finger(Phase::Up, 1, 0.5f, 0.5f, events);
  EXPECT_EQ(Take(), (std::vector{InputEvent::Down({540, 960}), InputEvent::Up({540, 960})}));
  // Once it lifted, any finger may take over.
  mapper.Finger(Phase::Down, 2, 0, 0, events);
  EXPECT_EQ(Take(), std::vector{InputEvent::Down({0, 1920})});
}

TEST_F(PointerMapperTest, MouseAndFingerDoNotInterruptEachOther) {
  mapper.Finger(Phase::Down, 1, 0.5f, 0.5f, events);
  mapper.MouseMotion(10, 10, events);
  mapper.MouseButton(true, 10, 10, events);
  mapper.MouseButton(false, 10, 10, events);
  EXPECT_EQ(Take(), std::vector{InputEvent::Down({540, 960})});
  mapper.Finger(Phase::Up, 1, 0.5f, 0.5f, events);
  // Discards the finger's Up so that the second half starts from an empty list.
  Take();

  mapper.MouseButton(true, 0, 960, events);
  mapper.Finger(Phase::Down, 3, 0.5f, 0.5f, events);
  mapper.Finger(Phase::Up, 3, 0.5f, 0.5f, events);
  mapper.MouseButton(false, 0, 960, events);
  EXPECT_EQ(Take(), (std::vector{InputEvent::Down({0, 0}), InputEvent::Up({0, 0})}));
}

TEST_F(PointerMapperTest, AMouseReleaseWithoutItsPressIsDropped) {
  mapper.MouseButton(false, 10, 10, events);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PointerMapperTest, CancelReleasesAHeldPointerWhereItIs) {
  mapper.Cancel(events);
  EXPECT_TRUE(Take().empty());
  mapper.MouseButton(true, 0, 0, events);
  mapper.MouseMotion(270, 480, events);
  mapper.Cancel(events);
  // Cancel has already sent the Up at the last moved position, so this release finds no press and
  // adds no second one.
  mapper.MouseButton(false, 270, 480, events);  // the late release of the same press
  EXPECT_EQ(Take(), (std::vector{InputEvent::Down({0, 1920}), InputEvent::Move({540, 960}), InputEvent::Up({540, 960})}));
}

}  // namespace
}  // namespace Tavrin::Engine
