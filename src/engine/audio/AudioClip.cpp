/*
 * Builds immutable sound clips from float or 16-bit samples and hands out read-only views of them.
 * Both factories go through CheckLayout before constructing anything, so an existing clip has 1 or
 * 2 channels, a positive frequency and at least one whole frame. The samples sit in one variant
 * whose active alternative alone tells the format; the views point into it and must not outlive
 * the clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"

namespace Tavrin::Engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, int frames, Samples samples)
    : m_name(std::move(name)),
      m_frequency(frequency),
      m_channels(channels),
      m_frames(frames),
      m_samples(std::move(samples)) {}

bool AudioClip::CheckLayout(const std::string& name, int frequency, int channels, std::size_t count) {
  // Comes first because the later tests divide by channels, which must not be zero.
  if (channels != 1 && channels != 2) {
    Log::Error("AudioClip \"", name, "\": ", channels, " channels; a clip has 1 or 2");
    return false;
  }
  if (frequency < 1 || frequency > kMaxFrequency) {
    Log::Error("AudioClip \"", name, "\": frequency ", frequency, " Hz is outside 1..", kMaxFrequency);
    return false;
  }
  if (count == 0) {
    Log::Error("AudioClip \"", name, "\": no samples");
    return false;
  }
  if (count % channels != 0) {
    Log::Error("AudioClip \"", name, "\": ", count, " samples do not make whole frames of ", channels, " channels");
    return false;
  }
  // Frame counts are kept as int, so this bound keeps the factories' casts from overflowing.
  if (count / channels > std::size_t(INT_MAX)) {
    Log::Error("AudioClip \"", name, "\": ", count, " samples are too many");
    return false;
  }
  return true;
}

ClipPtr AudioClip::FromFloat(std::string name, int frequency, int channels, std::vector<float> samples) {
  if (!CheckLayout(name, frequency, channels, samples.size())) return nullptr;
  auto bad = std::find_if(samples.begin(), samples.end(), [](float v) { return !std::isfinite(v); });
  if (bad != samples.end()) {
    Log::Error("AudioClip \"", name, "\": sample ", bad - samples.begin(), " is not a finite number");
    return nullptr;
  }
  // Counted before the move below empties the vector: 6 stereo samples give 3 frames.
  int frames = int(samples.size() / channels);
  // The constructor is private, so make_shared could not call it.
  return ClipPtr(new AudioClip(std::move(name), frequency, channels, frames, std::move(samples)));
}

ClipPtr AudioClip::FromInt16(std::string name, int frequency, int channels, std::vector<int16_t> samples) {
  // Every 16-bit value is a valid sample, so no scan like the one for floats is needed.
  if (!CheckLayout(name, frequency, channels, samples.size())) return nullptr;
  int frames = int(samples.size() / channels);
  return ClipPtr(new AudioClip(std::move(name), frequency, channels, frames, std::move(samples)));
}

SampleFormat AudioClip::format() const {
  return std::holds_alternative<std::vector<float>>(m_samples) ? SampleFormat::Float32 : SampleFormat::Int16;
}

std::span<const float> AudioClip::floatSamples() const {
  if (auto* v = std::get_if<std::vector<float>>(&m_samples)) return *v;
  return {};
}

std::span<const int16_t> AudioClip::int16Samples() const {
  if (auto* v = std::get_if<std::vector<int16_t>>(&m_samples)) return *v;
  return {};
}

std::span<const std::byte> AudioClip::bytes() const {
  return std::visit([](const auto& v) { return std::as_bytes(std::span(v)); }, m_samples);
}

}  // namespace Tavrin::Engine
