// The window's and the app's state events through the game's own handler, on
// the real scenes: leaving saves the record at once, and the ad network hears
// each change of state once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/WindowEvents.h"
#include "data/UserDataHandler.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/time/FramePacer.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Ads::AppState;
using ::testing::ElementsAre;

struct StateEvent {
  const char* name;
  Uint32 type;
  Uint8 windowEvent;
};

void PrintTo(const StateEvent& e, std::ostream* os) { *os << e.name; }

// For app events the type alone says what happened, so windowEvent is 0; window events share one
// type and are told apart by the second field.
const StateEvent kBackground{"AppWillEnterBackground", SDL_APP_WILLENTERBACKGROUND, 0};
const StateEvent kMinimised{"WindowMinimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED};
const StateEvent kFocusLost{"WindowFocusLost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST};
const StateEvent kForeground{"AppDidEnterForeground", SDL_APP_DIDENTERFOREGROUND, 0};
const StateEvent kRestored{"WindowRestored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED};
const StateEvent kFocusGained{"WindowFocusGained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED};

class WindowEvents : public Testing::RealGameTest {
 protected:
  // Time stands at 0 and sleeping returns at once, so the pacer cannot hold up a test.
  struct StillClock final : Engine::PacingClock {
    double Now() override { return 0; }
    void SleepUntil(double) override {}
  };

  void Send(const StateEvent& event) {
    // Zeroing the event first leaves no stray values in the fields that are not set below.
    SDL_Event e{};
    e.type = event.type;
    e.window.event = event.windowEvent;
    ApplyWindowEvent(e, *app, pacer);
  }

  // The clock is declared before the pacer because members are built in this order and the pacer
  // is constructed from it.
  StillClock clock;
  Engine::FramePacer pacer{clock};
};

class LeavingEvent : public WindowEvents, public ::testing::WithParamInterface<StateEvent> {};

TEST_P(LeavingEvent, DuringALevelWritesTheRecordAtOnce) {
  OpenScene(GameScene::Gameplay, 1);
  UserDataHandler* record = UserDataHandler::Ins();
  ASSERT_NE(record, nullptr);
  // The added amount makes the coins differ from what was stored before, so an old save cannot
  // pass for a new one.
  const int earned = record->coin + 4321;  // kills paid, no save point yet
  record->coin = earned;
  Send(GetParam());
  EXPECT_TRUE(app->isPaused());
  // What the store holds, read back over the record.
  record->coin = 0;
  // With the coins in memory set to 0, the earned amount can come back only from the store, which
  // proves that the event itself caused the write.
  ASSERT_TRUE(record->LoadData());
  EXPECT_EQ(record->coin, earned);
}

INSTANTIATE_TEST_SUITE_P(Events, LeavingEvent, ::testing::Values(kBackground, kMinimised, kFocusLost),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowEvents, TheAdNetworkHearsEachChangeOfStateOnce) {
  Engine::Ads::SimulatedAdNetwork network(*app);
  std::vector<AppState> heard;
  network.AppStateChanged.Add([&](AppState s) { heard.push_back(s); });
  OpenScene(GameScene::Menu, 1);
  // Three leaving events in a row must count as one change: the first reports Background and the
  // other two find the app already there. The three returning events likewise add a single
  // Foreground, so six events give two entries.
  for (const StateEvent& e : {kFocusLost, kMinimised, kBackground}) Send(e);
  for (const StateEvent& e : {kForeground, kRestored, kFocusGained}) Send(e);
  EXPECT_THAT(heard, ElementsAre(AppState::Background, AppState::Foreground));
  EXPECT_FALSE(app->isPaused());
  // The pacer is checked apart from the app, since the handler is given both and each has to come
  // back from the background.
  EXPECT_FALSE(pacer.inBackground());
}

}  // namespace
}  // namespace Tavrin::Plumeward
