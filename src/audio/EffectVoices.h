#pragma once
// Keeps the sounds of effects that many copies play at once (hits, deaths,
// blows) from adding up. Each clip is measured once: its peak in every
// kWindow seconds of its length. A clip starts only if, at every moment of
// its length, the effects already sounding plus itself stay within
// kHeadroom of full scale, each counted at its measured peak times the
// volume it plays at. The small ones (peak below kBlowPeak: hits, shots,
// deaths, an enemy stepping out) share at most kSmallShare of that between
// them, so however thick they come the blows still find room. One clip
// sounds at most kVoicesPerClip times at once, so no kind crowds out the
// others, and does not start again within kRepeatGap seconds of its last
// start: the same wave twice at once is only louder. A lone effect always
// starts.
// So a crowd of effects is as loud as a few and the mix never clips, the
// music's lower level included.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Tavrin::Plumeward {

class EffectVoices {
 public:
  static constexpr double kWindow = 0.02;
  static constexpr double kRepeatGap = 0.05;
  static constexpr int kVoicesPerClip = 2;
  static constexpr float kHeadroom = 0.8f;
  static constexpr float kSmallShare = 0.4f;
  static constexpr float kBlowPeak = 0.25f;

  // Whether `clip` may start at `now` (seconds) at `volume`; if so it is
  // counted from then on.
  bool Admit(const Engine::ClipPtr& clip, float volume, double now);

 private:
  struct Measure {
    Engine::ClipPtr clip;
    std::vector<float> windows;  // the peak of each kWindow of the clip
    float peak = 0;
  };
  struct Voice {
    const Measure* measure;
    double startedAt;
    float volume;
    double EndsAt() const;
    // The loudest it gets between `from` and `from + kWindow`.
    float LoudnessAround(double from) const;
  };
  const Measure& MeasureOf(const Engine::ClipPtr& clip);
  bool Fits(const Voice& candidate, double now) const;

  std::vector<Voice> m_voices;
  // Grows once per clip; entries never move once made (held by pointer).
  std::vector<std::unique_ptr<Measure>> m_measures;
};

}  // namespace Tavrin::Plumeward
