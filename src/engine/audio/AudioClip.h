#pragma once
// A sound as PCM samples in memory: interleaved frames of 32-bit floats
// (-1..1) or signed 16-bit integers, one or two channels. Clips are immutable
// and shared; sources and backends hold them by shared_ptr.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Tavrin::Engine {

enum class SampleFormat { Float32, Int16 };

class AudioClip {
 public:
  static constexpr int kMaxFrequency = 192000;

  // Null, after an error line naming the clip, unless there are 1 or 2 channels,
  // a frequency in 1..kMaxFrequency and a non-empty whole number of frames (and,
  // for floats, no NaN or infinity).
  static std::shared_ptr<const AudioClip> FromFloat(std::string name, int frequency, int channels,
                                                    std::vector<float> samples);
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, int frequency, int channels,
                                                    std::vector<int16_t> samples);

  const std::string& name() const { return m_name; }
  int frequency() const { return m_frequency; }  // frames per second
  int channels() const { return m_channels; }
  SampleFormat format() const;
  int samples() const { return m_frames; }  // frames, that is samples per channel
  float length() const { return float(m_frames) / m_frequency; }  // seconds

  // Empty when the clip holds the other format.
  std::span<const float> floatSamples() const;
  std::span<const int16_t> int16Samples() const;
  std::span<const std::byte> bytes() const;

 private:
  using Samples = std::variant<std::vector<float>, std::vector<int16_t>>;
  AudioClip(std::string name, int frequency, int channels, int frames, Samples samples);
  static bool CheckLayout(const std::string& name, int frequency, int channels, std::size_t count);

  std::string m_name;
  int m_frequency;
  int m_channels;
  int m_frames;
  Samples m_samples;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Tavrin::Engine
