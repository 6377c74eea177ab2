/*
 * Decides whether another crowd effect may start, by adding up measured loudness over time. Admit
 * drops finished voices, applies the per-clip limits, then has Fits compare the candidate with
 * what still sounds. MeasureOf supplies the per-window peaks, measured on first use and kept for
 * later.
 */
#include "audio/EffectVoices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Tavrin::Plumeward {

double EffectVoices::Voice::EndsAt() const {
  return startedAt + static_cast<double>(measure->windows.size()) * kWindow;
}

// For a voice started at 10.00, asking from 10.05 gives offset 2.5, so windows 2 and 3 are
// compared. Windows outside the clip count as silence.
float EffectVoices::Voice::LoudnessAround(double from) const {
  // A window of ours straddles two of the clip's, since the voice started at
  // its own moment: the louder of the two.
  const double offset = (from - startedAt) / kWindow;
  const std::vector<float>& windows = measure->windows;
  float loudest = 0;
  for (double at : {std::floor(offset), std::floor(offset) + 1}) {
    if (at < 0 || at >= static_cast<double>(windows.size())) continue;
    loudest = std::max(loudest, windows[static_cast<size_t>(at)]);
  }
  return loudest * volume;
}

bool EffectVoices::Admit(const Engine::ClipPtr& clip, float volume, double now) {
  if (!clip) return false;
  std::erase_if(m_voices, [now](const Voice& v) { return v.EndsAt() <= now; });
  int sounding = 0;
  for (const Voice& v : m_voices) {
    if (v.measure->clip != clip) continue;
    // With a limit of 2, one earlier voice of this clip passes and a second one refuses the
    // candidate.
    if (now - v.startedAt < kRepeatGap || ++sounding >= kVoicesPerClip) return false;
  }
  const Voice candidate{&MeasureOf(clip), now, std::max(volume, 0.0f)};
  // With nothing else sounding the fit is skipped, so even a clip louder than kHeadroom starts.
  if (!m_voices.empty() && !Fits(candidate, now)) return false;
  m_voices.push_back(candidate);
  return true;
}

bool EffectVoices::Fits(const Voice& candidate, double now) const {
  const bool small = candidate.measure->peak < kBlowPeak;
  const size_t windows = candidate.measure->windows.size();
  for (size_t w = 0; w < windows; ++w) {
    const double at = now + static_cast<double>(w) * kWindow;
    float all = candidate.measure->windows[w] * candidate.volume, smalls = all;
    for (const Voice& v : m_voices) {
      const float loudness = v.LoudnessAround(at);
      all += loudness;
      if (v.measure->peak < kBlowPeak) smalls += loudness;
    }
    if (all > kHeadroom || (small && smalls > kSmallShare)) return false;
  }
  return true;
}

const EffectVoices::Measure& EffectVoices::MeasureOf(const Engine::ClipPtr& clip) {
  for (const auto& m : m_measures)
    if (m->clip == clip) return *m;
  auto made = std::make_unique<Measure>();
  made->clip = clip;
  // At 44100 Hz in stereo a window is 882 frames, or 1764 samples. The minimum of 1 keeps the step
  // from being zero at very low rates.
  const size_t perWindow = std::max<size_t>(1, static_cast<size_t>(kWindow * clip->frequency())) *
                           static_cast<size_t>(clip->channels());
  auto measure = [&](auto samples, float scale) {
    for (size_t i = 0; i < samples.size(); i += perWindow) {
      float peak = 0;
      for (size_t j = i; j < std::min(samples.size(), i + perWindow); ++j)
        peak = std::max(peak, std::fabs(static_cast<float>(samples[j])) * scale);
      made->windows.push_back(peak);
      made->peak = std::max(made->peak, peak);
    }
  };
  measure(clip->floatSamples(), 1.0f);
  // Scales 16-bit samples so that -32768 becomes 1.0, matching the float ones. An empty sample
  // list adds no windows.
  measure(clip->int16Samples(), 1.0f / 32768);
  m_measures.push_back(std::move(made));
  return *m_measures.back();
}

}  // namespace Tavrin::Plumeward
