/*
 * Ties a screen entry to a controller and times the booster's end with a routine. Bind subscribes
 * and runs UpdateAction, which answers through OnBoosterRunning or OnBoosterReached. The second of
 * these and the routine's expiry both lead to EndTime. m_end holds the one pending wait.
 */
#include "progression/BoosterCountdownEntry.h"

#include <algorithm>
#include <cmath>

#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "foundation/TimerText.h"
#include "progression/BoosterController.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

// About 31 years: the longest wait and reading kept, so a clock set far back
// never overflows a float.
constexpr double kLongestSeconds = 1e9;
constexpr double kHour = 3600;

}  // namespace

void BoosterCountdownEntry::Bind(BoosterController& boosterCtr) {
  // Must run before m_boosterCtr changes, since the old controller is found through it. It also
  // keeps a repeated Bind from adding the handlers twice.
  Unsubscribe();
  m_boosterCtr = &boosterCtr;
  boosterCtr.OnBoosterRunning.Add(this, &BoosterCountdownEntry::OnBoosterRunning);
  boosterCtr.onActionReached.Add(this, &BoosterCountdownEntry::OnBoosterReached);
  boosterCtr.UpdateAction();
}

void BoosterCountdownEntry::OnEnable() {
  if (BoosterController* controller = m_boosterCtr.Get()) Bind(*controller);
}

void BoosterCountdownEntry::OnDisable() { Unsubscribe(); }

void BoosterCountdownEntry::Unsubscribe() {
  BoosterController* controller = m_boosterCtr.Get();
  if (!controller) return;
  controller->OnBoosterRunning.Remove(this, &BoosterCountdownEntry::OnBoosterRunning);
  controller->onActionReached.Remove(this, &BoosterCountdownEntry::OnBoosterReached);
}

void BoosterCountdownEntry::OnBoosterRunning(double remaining) { TriggerTimeCounting(remaining, m_boosterCtr.Get()); }

void BoosterCountdownEntry::OnBoosterReached() { EndTime(m_boosterCtr.Get()); }

void BoosterCountdownEntry::TriggerTimeCounting(double time, BoosterController* boosterCtr) {
  // NaN is tested first because clamp would let it through. An input of -5 gives 0, and 2e9 gives
  // 1e9.
  const double seconds = std::isnan(time) ? 0 : std::clamp(time, 0.0, kLongestSeconds);
  OnCountdownStarted();
  if (TimerText* timer = m_timerTxt.Get()) {
    timer->countUp = false;
    timer->showHour = seconds >= kHour;
    // For 90.7 seconds the display starts at 90, while the routine below waits the full 90.7.
    timer->SetTime(static_cast<float>(std::trunc(seconds)));
    timer->Run(this);
  }
  // A wait left from an earlier call would end a renewed booster at its old time.
  StopRoutine(m_end);
  m_end = StartRoutine(EndWhenTimeIsUp(static_cast<float>(seconds), boosterCtr));
}

// Holds a Ref because the controller may be destroyed during the wait; EndTime accepts the null
// that results.
Engine::Routine BoosterCountdownEntry::EndWhenTimeIsUp(float seconds, Engine::Ref<BoosterController> boosterCtr) {
  co_await Engine::WaitSeconds{seconds};
  // Cleared so that StopRoutine in EndTime is not aimed at the routine now running.
  m_end = {};
  EndTime(boosterCtr.Get());
}

void BoosterCountdownEntry::EndTime(BoosterController* boosterCtr) {
  if (boosterCtr) boosterCtr->DeactiveBooster();
  StopRoutine(m_end);
  if (TimerText* timer = m_timerTxt.Get()) timer->Stop();
  OnBoosterEnded();
  // Posted last, so a listener asking for the active boosters no longer finds this one.
  ActionManagerExtension::PostActionEvent(this, GameplayAction::SKILL_BOOSTER_UPDATE);
}

}  // namespace Tavrin::Plumeward
