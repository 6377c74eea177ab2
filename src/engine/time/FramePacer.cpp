/*
 * Measures the time between frames and, where the display does not pace the loop, sleeps until the
 * next one is due. BeginFrame asks vsyncPaces which way applies on each call, so the target rate
 * may change between frames. Both ways update m_last and m_due, which lets one take over from the
 * other.
 */
#include "engine/time/FramePacer.h"

#include <chrono>
#include <thread>

#include "engine/log/Log.h"

namespace Tavrin::Engine {

double SteadyPacingClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyPacingClock::SleepUntil(double time) {
  std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(time))));
}

FramePacer::FramePacer(PacingClock& clock) : m_clock(clock), m_last(clock.Now()), m_due(m_last) {}

void FramePacer::SetVsyncRate(int hz) {
  m_vsyncRate = hz > 0 ? hz : 0;
  m_fastFrames = 0;
}

bool FramePacer::vsyncPaces(int targetFrameRate) const {
  // At 60 Hz, targets of 0, 60 and 120 leave pacing to the display, while 30 sleeps.
  return m_vsyncRate > 0 && (targetFrameRate <= 0 || targetFrameRate >= m_vsyncRate);
}

void FramePacer::SetBackground(bool background) {
  if (background == m_background) return;
  m_background = background;
  if (!background) m_last = m_due = m_clock.Now();
}

float FramePacer::BeginFrame(int targetFrameRate) {
  double now = m_clock.Now();
  if (vsyncPaces(targetFrameRate)) {
    double dt = now - m_last;
    m_last = m_due = now;
    // At 60 Hz a frame under about 8.3 ms counts as fast; a single slower one restarts the count.
    m_fastFrames = dt < 0.5 / m_vsyncRate ? m_fastFrames + 1 : 0;
    if (m_fastFrames >= kVsyncDoubtFrames) {
      Log::Warning("FramePacer: the display claims vsync at ", m_vsyncRate, " Hz but ", kVsyncDoubtFrames,
                   " frames in a row ran under half its interval; pacing by sleeping");
      m_vsyncRate = 0;
    }
    return static_cast<float>(dt);
  }
  double interval = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
  m_due += interval;
  // With a 20 ms interval and a frame due at 100 ms, starting at 115 keeps the schedule, so the
  // next is due at 120; starting at 125 moves the schedule to 125.
  if (now > m_due + interval) {
    m_due = now;
  } else if (now < m_due) {
    m_clock.SleepUntil(m_due);
    // Read again because the sleep may overrun, and the returned time must include that.
    now = m_clock.Now();
  }
  double dt = now - m_last;
  m_last = now;
  return static_cast<float>(dt);
}

}  // namespace Tavrin::Engine
