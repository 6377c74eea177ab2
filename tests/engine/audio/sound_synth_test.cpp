/*
 * Checks the sound generator's clip format, lengths, loudness, pitch, envelopes, noise, mixing and
 * error lines. Rendered signals are mostly judged by measurement instead of stored samples: Peak
 * gives the loudest magnitude, and RisingZeroCrossings counts cycles, from which the pitch follows
 * once the length is known. Refusals come back as a null clip together with one log line naming
 * the clip, which the tests compare word for word. Expected frame counts rest on the default rate
 * of 22050 Hz.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundSynth.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

constexpr int kRate = SoundSynth::kSampleRate;

// Gives 0 for an empty span. A NaN sample is passed over, since std::max keeps its first argument
// when the comparison fails.
float Peak(std::span<const float> s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Counts steps from below zero to zero or above, one per cycle of a plain wave. A wave that begins
// at zero has no step into its first cycle, so the count can be one short and the callers allow
// some slack.
int RisingZeroCrossings(std::span<const float> s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
  return n;
}

TEST(SoundSynth, ClipsAreMonoFloatAtTheSynthRate) {
  SoundSynth synth;
  auto clip = synth.Render("a", Tone{});
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "a");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), kRate);
  EXPECT_EQ(clip->format(), SampleFormat::Float32);
  EXPECT_EQ(SoundSynth(1, 8000).Render("b", Tone{})->frequency(), 8000);
}

TEST(SoundSynth, ToneSequencesLastTheSumOfTheirTones) {
  struct Case {
    std::vector<Tone> tones;
    int frames;
  };
  // If each tone were rounded alone, the four quarters would come to 4 x 5513 = 22052 frames, and
  // the hundred tones of 220.5 frames to 22100, instead of 22050. The last row is only about 0.02
  // frames long, so it needs a minimum of one frame.
  const std::vector<Case> cases = {
      {{Tone{.seconds = 1}}, kRate},
      // Each quarter second alone would round 5512.5 up; together they must not drift.
      {{Tone{.seconds = 0.25f}, Tone::Rest(0.25f), Tone{.seconds = 0.25f}, Tone{.seconds = 0.25f}}, kRate},
      {std::vector<Tone>(100, Tone{.seconds = 0.01f}), kRate},
      {{Tone{.seconds = 0.25f}}, 5513},
      {{Tone{.seconds = 1e-6f}}, 1},  // never empty
  };
  SoundSynth synth;
  for (const auto& c : cases) {
    auto clip = synth.Render("seq", c.tones);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), c.frames) << c.tones.size() << " tones";
  }
}

TEST(SoundSynth, TonesStayWithinTheirGainAndStartAndEndSilent) {
  SoundSynth synth;
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Noise}) {
    // The sustain level of 1 keeps the envelope at the top after the attack, so the peak can come
    // close to the full gain of 0.6.
    Tone tone{w, 300, 600, 0.5f, 0.6f, {0.01f, 0.05f, 1.0f, 0.1f}};
    auto clip = synth.Render("t", tone);
    ASSERT_TRUE(clip);
    auto s = clip->floatSamples();
    EXPECT_LE(Peak(s), 0.6f + 1e-6f) << int(w);
    EXPECT_GT(Peak(s), 0.5f) << int(w) << ": the envelope should reach full gain";
    EXPECT_EQ(s.front(), 0.0f) << int(w);
    EXPECT_LT(std::fabs(s.back()), 0.01f) << int(w);
  }
}

TEST(SoundSynth, ASquareWaveHoldsTheSustainLevel) {
  SoundSynth synth;
  auto clip = synth.Render("sq", Tone{Waveform::Square, 100, 100, 1, 0.5f, {0.01f, 0.01f, 0.5f, 0.01f}});
  // Takes half a second starting a quarter second in, clear of the attack, decay and release.
  // There the level is gain 0.5 times sustain 0.5, which is 0.25.
  auto s = clip->floatSamples().subspan(kRate / 4, kRate / 2);
  // ASSERT stops at the first wrong sample; EXPECT could print thousands of failures.
  for (float v : s) ASSERT_FLOAT_EQ(std::fabs(v), 0.25f);
  EXPECT_NEAR(RisingZeroCrossings(s), 50, 1);  // 100 Hz for half a second
}

TEST(SoundSynth, ASweepGlidesFromItsStartToItsEndPitch) {
  SoundSynth synth;
  auto clip = synth.Render("glide", Tone{Waveform::Sine, 200, 800, 1, 0.5f, {0, 0, 1, 0}});
  auto s = clip->floatSamples();
  // A tenth of a second is 2205 frames, so the count is a tenth of the average pitch.
  int early = RisingZeroCrossings(s.first(kRate / 10));
  int late = RisingZeroCrossings(s.last(kRate / 10));
  // An exponential glide averages about 215 Hz over its first tenth, 745 Hz over its last.
  EXPECT_NEAR(early, 21, 2);
  // This check tells the glide from a linear one, which would average 770 Hz here and give about
  // 77 crossings, outside the tolerance.
  EXPECT_NEAR(late, 74, 2);
}

TEST(SoundSynth, AnEnvelopeLongerThanItsToneIsSqueezedIn) {
  SoundSynth synth;
  // Attack, decay and release ask for 0.6 s in a tone of 0.1 s.
  auto clip = synth.Render("short", Tone{Waveform::Sine, 440, 440, 0.1f, 0.5f, {0.2f, 0.2f, 0.5f, 0.2f}});
  ASSERT_TRUE(clip);
  auto s = clip->floatSamples();
  EXPECT_EQ(s.size(), std::size_t(kRate / 10 + 0.5f));
  // An envelope merely cut off at 0.1 s would stop halfway up its attack, at about 0.25, and would
  // not end near silence. Passing both checks takes an envelope that is shortened as a whole.
  EXPECT_GT(Peak(s), 0.3f);
  EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(SoundSynth, NoiseFollowsTheSeedAndItsPitch) {
  // Noise takes a new value once per cycle of its pitch, so a pitch equal to the sample rate
  // changes it on every frame.
  Tone white{Waveform::Noise, float(kRate), float(kRate), 0.2f, 1, {0, 0, 1, 0}};
  // Each render gets a new synth, so the seed alone decides the samples and earlier renders cannot
  // affect them.
  auto a = SoundSynth(7).Render("n", white);
  auto b = SoundSynth(7).Render("n", white);
  auto c = SoundSynth(8).Render("n", white);
  EXPECT_TRUE(std::ranges::equal(a->floatSamples(), b->floatSamples()));
  EXPECT_FALSE(std::ranges::equal(a->floatSamples(), c->floatSamples()));

  auto Changes = [](std::span<const float> s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += s[i] != s[i - 1];
    return n;
  };
  Tone low = white;
  // 100 Hz over 0.2 s gives 20 held values, against 4410 frames of white noise.
  low.startHz = low.endHz = 100;
  int whiteChanges = Changes(a->floatSamples());
  int lowChanges = Changes(SoundSynth(7).Render("rumble", low)->floatSamples());
  // The one percent of slack leaves room for neighbouring random values that happen to be equal.
  EXPECT_GT(whiteChanges, int(a->samples() * 0.99));
  EXPECT_NEAR(lowChanges, 20, 1);  // a new value every 1/100 s
}

TEST(SoundSynth, ReadyMadeSoundsHaveTheirLengthsAndStayInRange) {
  SoundSynth synth;
  struct Case {
    ClipPtr clip;
    int frames;
  };
  // Frame counts are seconds times 22050: 0.4 s gives 8820 and 0.3 s gives 6615, while 0.25 s
  // gives 5512.5, which rounds up to 5513.
  const std::vector<Case> cases = {
      {synth.Click("click"), 661},
      {synth.NoiseBurst("burst", 0.25f), 5513},
      {synth.Sweep("up", 200, 1200, 0.4f), 8820},
      {synth.Sweep("down", 900, 100, 0.3f, Waveform::Sine), 6615},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.clip);
    EXPECT_EQ(c.clip->samples(), c.frames) << c.clip->name();
    EXPECT_LE(Peak(c.clip->floatSamples()), 1.0f) << c.clip->name();
    EXPECT_GT(Peak(c.clip->floatSamples()), 0.1f) << c.clip->name();
    EXPECT_EQ(c.clip->floatSamples().front(), 0.0f) << c.clip->name();
  }
}

TEST(SoundSynth, NotesFollowEqualTemperament) {
  // Notes count in semitones with 69 at 440 Hz, so twelve up doubles the pitch and twelve down
  // halves it. Note 60 lies nine below: 440 x 2^(-9/12) is about 261.63 Hz.
  EXPECT_FLOAT_EQ(SoundSynth::NoteHz(69), 440);
  EXPECT_FLOAT_EQ(SoundSynth::NoteHz(81), 880);
  EXPECT_FLOAT_EQ(SoundSynth::NoteHz(57), 220);
  EXPECT_NEAR(SoundSynth::NoteHz(60), 261.63f, 0.01f);
}

TEST(SoundSynth, UnplayableTonesAreRefusedWithALineNamingClipAndTone) {
  struct Case {
    Tone bad;
    const char* error;
  };
  // Ordered comparisons with NaN are false, so a check that only rejects values below zero would
  // let it through. The NaN rows hold only if the check asks whether the value is inside the
  // allowed range.
  const float nan = std::nanf("");
  const std::vector<Case> cases = {
      {Tone{.seconds = 0}, "tone 1: length must be above 0 and at most 600 s"},
      {Tone{.seconds = -1}, "tone 1: length must be above 0 and at most 600 s"},
      {Tone{.seconds = nan}, "tone 1: length must be above 0 and at most 600 s"},
      {Tone{.startHz = -5}, "tone 1: pitch must be 0 Hz or above"},
      {Tone{.endHz = nan}, "tone 1: pitch must be 0 Hz or above"},
      {Tone{.gain = 1.5f}, "tone 1: gain must be within 0..1"},
      {Tone{.envelope = {.attack = -0.1f}}, "tone 1: envelope times must be 0 or above"},
      {Tone{.envelope = {.sustain = 2}}, "tone 1: envelope sustain must be within 0..1"},
  };
  SoundSynth synth;
  for (const auto& c : cases) {
    LogCapture log;
    // The bad tone comes second, after a valid default one, so "tone 1" in the messages shows that
    // counting starts at 0.
    std::vector<Tone> tones{Tone{}, c.bad};
    EXPECT_FALSE(synth.Render("fx", tones)) << c.error;
    EXPECT_EQ(log.Texts(), std::vector<std::string>{std::string("SoundSynth \"fx\": ") + c.error});
  }
  LogCapture log;
  EXPECT_FALSE(synth.Render("empty", std::span<const Tone>{}));
  EXPECT_FALSE(SoundSynth(1, 0).Render("rate", Tone{}));
  // Each tone of 250 s is allowed by itself; only the sum of 750 s breaks the limit of 600 s.
  EXPECT_FALSE(synth.Render("long", std::vector<Tone>(3, Tone{.seconds = 250})));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"SoundSynth \"empty\": no tones",
                                                   "SoundSynth \"rate\": sample rate 0 Hz is outside 1..192000",
                                                   "SoundSynth \"long\": the tones last 750 s; a clip lasts at most 600 s"}));
}

TEST(SoundSynth, MixingSumsLayersOverTheLongest) {
  SoundSynth synth;
  const std::vector<ClipPtr> layers{AudioClip::FromFloat("a", kRate, 1, {0.1f, 0.2f, 0.3f}),
                                    AudioClip::FromFloat("b", kRate, 1, {0.5f, -0.2f})};
  ClipPtr mixed = synth.Mix("chord", layers);
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->name(), "chord");
  // 0.1 + 0.5 is 0.6 and 0.2 - 0.2 is 0. The third frame exists only in the longer layer and
  // passes through as 0.3.
  const std::vector<float> expected{0.6f, 0.0f, 0.3f};
  ASSERT_EQ(mixed->floatSamples().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(mixed->floatSamples()[i], expected[i], 1e-6f);
}

TEST(SoundSynth, MixingRefusesLayersItCannotAdd) {
  SoundSynth synth;
  const ClipPtr mono = AudioClip::FromFloat("mono", kRate, 1, {0.1f});
  // After the empty list, each row breaks one condition: a null clip, two channels, another rate,
  // or integer samples. Where the valid mono clip comes first, the message must name layer 1.
  const std::vector<std::pair<std::vector<ClipPtr>, const char*>> cases = {
      {{}, "SoundSynth \"mix\": no layers to mix"},
      {{mono, nullptr}, "SoundSynth \"mix\": layer 1 is not a mono float clip of 22050 Hz"},
      {{AudioClip::FromFloat("stereo", kRate, 2, {0.1f, 0.1f})},
       "SoundSynth \"mix\": layer 0 is not a mono float clip of 22050 Hz"},
      {{mono, AudioClip::FromFloat("slow", 8000, 1, {0.1f})},
       "SoundSynth \"mix\": layer 1 is not a mono float clip of 22050 Hz"},
      {{AudioClip::FromInt16("ints", kRate, 1, {100})},
       "SoundSynth \"mix\": layer 0 is not a mono float clip of 22050 Hz"},
  };
  for (const auto& [layers, error] : cases) {
    LogCapture log;
    EXPECT_FALSE(synth.Mix("mix", layers)) << error;
    EXPECT_EQ(log.Texts(), std::vector<std::string>{error});
  }
}

}  // namespace
}  // namespace Tavrin::Engine
