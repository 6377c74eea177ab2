/*
 * Computes clips sample by sample. Render checks its tones, then writes each as a waveform times
 * gain times EnvelopeLevel, with the pitch driving a running phase; Sweep, Click and NoiseBurst
 * are preset tones passed to it. Mix adds finished clips together. Noise comes from m_noise, which
 * moves on with each render, so the same clips need the same seed and the same order of calls.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"

namespace Tavrin::Engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kMaxToneSeconds = 600;

bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool NonNegative(float v) { return std::isfinite(v) && v >= 0; }

// The reason a tone cannot be rendered, or null.
const char* ToneProblem(const Tone& t) {
  // InRange accepts its lower bound, so a length of exactly 0 is refused separately; Render
  // divides by the length.
  if (!InRange(t.seconds, 0, kMaxToneSeconds) || t.seconds == 0) return "length must be above 0 and at most 600 s";
  if (!NonNegative(t.startHz) || !NonNegative(t.endHz)) return "pitch must be 0 Hz or above";
  if (!InRange(t.gain, 0, 1)) return "gain must be within 0..1";
  const Envelope& e = t.envelope;
  if (!NonNegative(e.attack) || !NonNegative(e.decay) || !NonNegative(e.release))
    return "envelope times must be 0 or above";
  if (!InRange(e.sustain, 0, 1)) return "envelope sustain must be within 0..1";
  return nullptr;
}

long Frame(double seconds, int rate) { return std::lround(seconds * rate); }

double EnvelopeLevel(const Envelope& e, double t, double length) {
  double a = e.attack, d = e.decay, r = e.release;
  if (double total = a + d + r; total > length) {
    a *= length / total;
    d *= length / total;
    r *= length / total;
  }
  // A zero attack or decay makes its test fail, so neither division can be by zero.
  if (t < a) return t / a;
  if (t < a + d) return 1 - (1 - e.sustain) * (t - a) / d;
  if (t < length - r) return e.sustain;
  return r > 0 ? e.sustain * std::max(0.0, length - t) / r : e.sustain;
}

}  // namespace

// Zero is replaced because xorshift would stay at zero for ever.
SoundSynth::SoundSynth(uint32_t noiseSeed, int sampleRate)
    : m_noise(noiseSeed ? noiseSeed : 1), m_sampleRate(sampleRate) {}

// Twelve notes double the pitch: 81 gives 880 Hz and 57 gives 220 Hz.
float SoundSynth::NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

float SoundSynth::NextNoise() {
  // xorshift32: tiny, and the same on every platform.
  m_noise ^= m_noise << 13;
  m_noise ^= m_noise >> 17;
  m_noise ^= m_noise << 5;
  // Dividing by 2 to the 31st and taking 1 away maps the 32-bit state to -1..1.
  return float(m_noise) / 2147483648.0f - 1.0f;
}

ClipPtr SoundSynth::Render(std::string name, std::span<const Tone> tones) {
  if (m_sampleRate < 1 || m_sampleRate > AudioClip::kMaxFrequency) {
    Log::Error("SoundSynth \"", name, "\": sample rate ", m_sampleRate, " Hz is outside 1..", AudioClip::kMaxFrequency);
    return nullptr;
  }
  if (tones.empty()) {
    Log::Error("SoundSynth \"", name, "\": no tones");
    return nullptr;
  }
  // Every tone is checked before any noise is drawn, so a refused call leaves the generator where
  // it was.
  double totalSeconds = 0;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    if (const char* problem = ToneProblem(tones[i])) {
      Log::Error("SoundSynth \"", name, "\": tone ", i, ": ", problem);
      return nullptr;
    }
    totalSeconds += tones[i].seconds;
  }
  if (totalSeconds > kMaxToneSeconds) {
    Log::Error("SoundSynth \"", name, "\": the tones last ", std::lround(totalSeconds), " s; a clip lasts at most 600 s");
    return nullptr;
  }

  std::vector<float> samples;
  samples.reserve(std::size_t(Frame(totalSeconds, m_sampleRate)) + 1);
  // Tones start where the running total of seconds falls, so a long melody
  // keeps its tempo instead of drifting by a rounded sample per note.
  double startSeconds = 0;
  for (const Tone& tone : tones) {
    double endSeconds = startSeconds + tone.seconds;
    // Taking the difference of rounded totals spreads the rounding: ten tones of 0.1001 s at 22050
    // Hz give 22072 frames, where ten separately rounded ones would give 22070.
    long frames = Frame(endSeconds, m_sampleRate) - Frame(startSeconds, m_sampleRate);
    startSeconds = endSeconds;
    if (frames <= 0) continue;
    double length = double(frames) / m_sampleRate;
    bool exponential = tone.startHz > 0 && tone.endHz > 0;
    double phase = 0;  // in periods, carried across samples so glides stay smooth
    // Drawn for every tone that has frames, whatever its waveform, so adding even a sine tone
    // changes the noise that follows.
    float held = NextNoise();
    for (long i = 0; i < frames; ++i) {
      double t = double(i) / m_sampleRate;
      double u = t / length;
      // The exponential glide covers equal musical intervals in equal times: halfway from 440 to
      // 1760 Hz it is at 880, where a linear one would be at 1100. It needs both ends above 0
      // because of the ratio.
      double hz = exponential ? tone.startHz * std::pow(double(tone.endHz) / tone.startHz, u)
                              : tone.startHz + (tone.endHz - tone.startHz) * u;
      double wave = 0;
      switch (tone.waveform) {
        case Waveform::Sine: wave = std::sin(kTwoPi * phase); break;
        case Waveform::Square: wave = phase < 0.5 ? 1 : -1; break;
        case Waveform::Noise: wave = held; break;
      }
      samples.push_back(float(wave * tone.gain * EnvelopeLevel(tone.envelope, t, length)));
      phase += hz / m_sampleRate;
      if (phase >= 1) {
        // Removes all whole periods, as a pitch above the sample rate passes more than one per
        // sample. Noise still changes at most once per sample.
        phase -= std::floor(phase);
        held = NextNoise();
      }
    }
  }
  if (samples.empty()) samples.push_back(0);  // shorter than a sample
  return AudioClip::FromFloat(std::move(name), m_sampleRate, 1, std::move(samples));
}

ClipPtr SoundSynth::Mix(std::string name, std::span<const ClipPtr> layers) const {
  if (layers.empty()) {
    Log::Error("SoundSynth \"", name, "\": no layers to mix");
    return nullptr;
  }
  std::size_t length = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const ClipPtr& layer = layers[i];
    if (!layer || layer->channels() != 1 || layer->format() != SampleFormat::Float32 ||
        layer->frequency() != m_sampleRate) {
      Log::Error("SoundSynth \"", name, "\": layer ", i, " is not a mono float clip of ", m_sampleRate, " Hz");
      return nullptr;
    }
    // Layers are checked and measured in one pass, so nothing is summed unless all of them fit.
    length = std::max(length, layer->floatSamples().size());
  }
  std::vector<float> samples(length, 0.0f);
  for (const ClipPtr& layer : layers) {
    std::span<const float> source = layer->floatSamples();
    for (std::size_t i = 0; i < source.size(); ++i) samples[i] += source[i];
  }
  // The sum is not scaled or limited here, so peaks add up: three layers peaking together at 0.5
  // reach 1.5. Callers choose gains with this in mind.
  return AudioClip::FromFloat(std::move(name), m_sampleRate, 1, std::move(samples));
}

ClipPtr SoundSynth::Sweep(std::string name, float fromHz, float toHz, float seconds, Waveform waveform) {
  // Decay and release follow the length: a 1 s sweep falls to 0.8 by 0.205 s, holds, and fades
  // from 0.7 s.
  Tone tone{waveform, fromHz, toHz, seconds, 0.4f, {0.005f, seconds * 0.2f, 0.8f, seconds * 0.3f}};
  return Render(std::move(name), tone);
}

ClipPtr SoundSynth::Click(std::string name) {
  Tone tone{Waveform::Square, 1800, 700, 0.03f, 0.35f, {0.001f, 0.012f, 0.25f, 0.012f}};
  return Render(std::move(name), tone);
}

ClipPtr SoundSynth::NoiseBurst(std::string name, float seconds) {
  // The pitch glide sets how often the noise changes: at first every sample, and by the end, at
  // 22050 Hz, about every 11 samples, so the hiss grows duller as it fades.
  Tone tone{Waveform::Noise, float(m_sampleRate), 2000, seconds, 0.5f, {0.002f, seconds * 0.3f, 0.4f, seconds * 0.6f}};
  return Render(std::move(name), tone);
}

}  // namespace Tavrin::Engine
