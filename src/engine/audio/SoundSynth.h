#pragma once
// Makes clips from tones at start-up, since the game ships no sound files. A
// tone is one waveform gliding from one pitch to another under an ADSR envelope
// that starts and ends at silence, so clips loop and join without clicks.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Tavrin::Engine {

// Noise holds each random value for one period of the tone's pitch: at the
// sample rate or above it is white, lower it rumbles.
enum class Waveform { Sine, Square, Noise };

// Times in seconds, sustain a level 0..1. The release fades out the end of the
// tone; when attack + decay + release exceed the tone, all three shrink alike.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

struct Tone {
  Waveform waveform = Waveform::Sine;
  float startHz = 440;
  float endHz = 440;  // glides exponentially from startHz (linearly if either is 0)
  float seconds = 0.2f;
  float gain = 0.5f;  // peak level 0..1
  Envelope envelope;

  static Tone Rest(float seconds) { return {Waveform::Sine, 0, 0, seconds, 0}; }
};

class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;

  // Noise is drawn from the synth's own generator, so making sounds never moves
  // the game's random sequence, and the same seed gives the same clips.
  explicit SoundSynth(uint32_t noiseSeed = 1, int sampleRate = kSampleRate);

  // The tones one after another as one mono clip of float samples. Null, after
  // an error line naming the clip and the tone, when a tone has a length not
  // above 0, a negative or non-finite pitch, or a gain or envelope out of range.
  ClipPtr Render(std::string name, std::span<const Tone> tones);
  ClipPtr Render(std::string name, const Tone& tone) { return Render(std::move(name), std::span(&tone, 1)); }

  // A glide between two pitches, for rising and falling effects.
  ClipPtr Sweep(std::string name, float fromHz, float toHz, float seconds, Waveform waveform = Waveform::Square);
  // A short, sharp tick for buttons.
  ClipPtr Click(std::string name);
  // A hiss that dies away, for hits and explosions.
  ClipPtr NoiseBurst(std::string name, float seconds);

  // The clips played together as one: mono float clips of this synth's sample
  // rate, summed sample by sample, as long as the longest. Chords and layered
  // music are made this way. Null, after an error line naming the clip, when
  // there is no layer or a layer is null, not mono float or of another rate.
  ClipPtr Mix(std::string name, std::span<const ClipPtr> layers) const;

  // Equal temperament, 69 = A4 = 440 Hz.
  static float NoteHz(int midiNote);

  int sampleRate() const { return m_sampleRate; }

 private:
  float NextNoise();

  uint32_t m_noise;
  int m_sampleRate;
};

}  // namespace Tavrin::Engine
