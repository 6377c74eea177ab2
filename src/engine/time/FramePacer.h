#pragma once
// When a device's main loop runs its next frame, and how long the last one took.
//   - Frames follow the target frame rate (Time::targetFrameRate; 0 or less means
//     the display's rate, or kDefaultFrameRate without vsync). Where presenting
//     waits for the display (vsync) and the target is not below its rate, the
//     display paces the loop and the pacer never sleeps; otherwise it sleeps until
//     the frame is due. Due times advance by whole intervals, so the rate holds on
//     average; a loop more than a frame late starts afresh rather than rushing.
//   - A display that claims vsync but lets kVsyncDoubtFrames frames in a row run
//     under half its interval is not waiting: the pacer sleeps from then on.
//   - In the background (minimised, hidden, an app sent away on a phone) no frame
//     runs; the loop waits for events. The first frame after coming back measures
//     from the return, so it carries no time jump (and Time's cap stays).
// The clock is given, so tests drive it by hand.

namespace Tavrin::Engine {

// Steady seconds and sleeping on them.
class PacingClock {
 public:
  virtual ~PacingClock() = default;
  virtual double Now() = 0;
  // Returns at `time` or shortly after; at once when it has passed.
  virtual void SleepUntil(double time) = 0;
};

// The machine's steady clock.
class SteadyPacingClock final : public PacingClock {
 public:
  double Now() override;
  void SleepUntil(double time) override;
};

class FramePacer {
 public:
  static constexpr int kDefaultFrameRate = 60;
  static constexpr int kVsyncDoubtFrames = 30;

  // The clock must outlive the pacer. The first frame measures from here.
  explicit FramePacer(PacingClock& clock);

  // The refresh rate when presenting waits for the display; 0 when it does not.
  void SetVsyncRate(int hz);
  bool vsyncPaces(int targetFrameRate) const;

  // Entering the background (true) and coming back (false).
  void SetBackground(bool background);
  bool inBackground() const { return m_background; }

  // Sleeps until the next frame at `targetFrameRate` is due, then returns the
  // seconds since the previous frame began. Not for the background.
  float BeginFrame(int targetFrameRate);

 private:
  PacingClock& m_clock;
  int m_vsyncRate = 0;
  int m_fastFrames = 0;  // in a row, under half the display's interval
  bool m_background = false;
  double m_last;  // when the previous frame began
  double m_due;   // when the next frame is due, when sleeping paces
};

}  // namespace Tavrin::Engine
