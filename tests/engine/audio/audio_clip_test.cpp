/*
 * Builds clips from float and 16-bit samples and checks that they keep their data and report the
 * right layout, and that a bad layout gives no clip and a log line naming it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

TEST(AudioClip, FloatClipsKeepTheirSamplesAndLayout) {
  // 8000 values over 2 channels make 4000 frames, which at 8000 Hz last 0.5 s. samples() counts
  // frames, while floatSamples() holds the values of both channels.
  auto clip = AudioClip::FromFloat("tone", 8000, 2, std::vector<float>(8000, 0.25f));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->format(), SampleFormat::Float32);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samples(), 4000);
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  EXPECT_EQ(clip->floatSamples().size(), 8000u);
  EXPECT_TRUE(clip->int16Samples().empty());
  EXPECT_EQ(clip->bytes().size(), 8000 * sizeof(float));
}

TEST(AudioClip, Int16ClipsKeepTheirSamplesAndLayout) {
  auto clip = AudioClip::FromInt16("beep", 44100, 1, std::vector<int16_t>{0, 1000, -1000, 32767});
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->format(), SampleFormat::Int16);
  EXPECT_EQ(clip->samples(), 4);
  EXPECT_EQ(clip->int16Samples()[3], 32767);
  EXPECT_TRUE(clip->floatSamples().empty());
  EXPECT_EQ(clip->bytes().size(), 4 * sizeof(int16_t));
}

struct BadLayout {
  int frequency, channels;
  std::vector<float> samples;
  const char* error;
};

TEST(AudioClip, BadLayoutsAreRefusedWithALineNamingTheClip) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each row breaks one rule, and 192001 is just past the upper limit. The index in the last two
  // messages counts from 0, so a NaN in second place is sample 1.
  const std::vector<BadLayout> cases = {
      {8000, 0, {0, 0}, "AudioClip \"bad\": 0 channels; a clip has 1 or 2"},
      {8000, 3, {0, 0, 0}, "AudioClip \"bad\": 3 channels; a clip has 1 or 2"},
      {0, 1, {0}, "AudioClip \"bad\": frequency 0 Hz is outside 1..192000"},
      {192001, 1, {0}, "AudioClip \"bad\": frequency 192001 Hz is outside 1..192000"},
      {8000, 1, {}, "AudioClip \"bad\": no samples"},
      {8000, 2, {0, 0, 0}, "AudioClip \"bad\": 3 samples do not make whole frames of 2 channels"},
      {8000, 1, {0, nan}, "AudioClip \"bad\": sample 1 is not a finite number"},
      {8000, 1, {std::numeric_limits<float>::infinity()}, "AudioClip \"bad\": sample 0 is not a finite number"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_FALSE(AudioClip::FromFloat("bad", c.frequency, c.channels, c.samples)) << c.error;
    // Compares the whole log, so a refused clip must write exactly one line.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.error});
  }
}

TEST(AudioClip, Int16ClipsAreCheckedToo) {
  LogCapture log;
  // Three values cannot fill frames of two channels, whichever format they are in.
  EXPECT_FALSE(AudioClip::FromInt16("odd", 8000, 2, {1, 2, 3}));
  EXPECT_TRUE(log.Contains("AudioClip \"odd\": 3 samples do not make whole frames of 2 channels"));
}

}  // namespace
}  // namespace Tavrin::Engine
