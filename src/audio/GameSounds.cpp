#include "audio/GameSounds.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "audio/AudioBase.h"
#include "engine/audio/SoundSynth.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::ClipPtr;
using Engine::Envelope;
using Engine::SoundSynth;
using Engine::Tone;
using Engine::Waveform;

constexpr uint32_t kNoiseSeed = 7;

// A pitch (MIDI number, 0 for a rest) held for `beats`.
struct Note {
  int midi;
  float beats;
};

// Soft edges on every note, so the notes of a line join without clicks.
constexpr Envelope kPluck{0.004f, 0.15f, 0.25f, 0.05f};
constexpr Envelope kLegato{0.01f, 0.08f, 0.7f, 0.06f};
constexpr Envelope kBlip{0.003f, 0.04f, 0.6f, 0.03f};
constexpr Envelope kRing{0.004f, 0.12f, 0.45f, 0.25f};

float Hz(int midi) { return SoundSynth::NoteHz(midi); }

std::vector<Tone> Line(std::initializer_list<Note> notes, float beatSeconds, Waveform waveform, float gain,
                       Envelope envelope) {
  std::vector<Tone> tones;
  for (const Note& n : notes) {
    const float seconds = n.beats * beatSeconds;
    if (n.midi == 0)
      tones.push_back(Tone::Rest(seconds));
    else
      tones.push_back(Tone{waveform, Hz(n.midi), Hz(n.midi), seconds, gain, envelope});
  }
  return tones;
}

// One drum hit per marked step of `pattern` ('.' is silence), each dying away
// within its step.
std::vector<Tone> Drums(std::string_view pattern, int bars, float stepSeconds, const Tone& hit) {
  std::vector<Tone> tones;
  for (int bar = 0; bar < bars; ++bar)
    for (char step : pattern) {
      Tone t = step == '.' ? Tone::Rest(stepSeconds) : hit;
      t.seconds = stepSeconds;
      tones.push_back(t);
    }
  return tones;
}

Tone Kick(float gain) { return Tone{Waveform::Sine, 150, 45, 0, gain, {0.002f, 0.12f, 0, 0.01f}}; }
Tone Snare(float gain) { return Tone{Waveform::Noise, 7000, 2500, 0, gain, {0.001f, 0.1f, 0, 0.01f}}; }
Tone Hat(float gain) { return Tone{Waveform::Noise, 22050, 22050, 0, gain, {0.001f, 0.03f, 0, 0.005f}}; }

// An arpeggio of a chord per bar, eighth notes: root, third, fifth, octave and back.
std::vector<Tone> Arpeggio(std::initializer_list<std::pair<int, bool>> chords, float beatSeconds, float gain) {
  std::vector<Tone> tones;
  for (auto [root, minor] : chords) {
    const int third = minor ? 3 : 4;
    for (int offset : {0, third, 7, 12, 7, third, 0, third}) {
      const float hz = Hz(root + offset);
      tones.push_back(Tone{Waveform::Sine, hz, hz, beatSeconds / 2, gain, kPluck});
    }
  }
  return tones;
}

// Eighth-note bass, each bar on one root, with the octave where `shape` says 12.
std::vector<Tone> Bass(std::initializer_list<int> roots, std::initializer_list<int> shape, float beatSeconds,
                       Waveform waveform, float gain) {
  std::vector<Tone> tones;
  for (int root : roots)
    for (int offset : shape) {
      const float hz = Hz(root + offset);
      tones.push_back(Tone{waveform, hz, hz, beatSeconds / 2, gain, kBlip});
    }
  return tones;
}

class Maker {
 public:
  ClipPtr Layers(std::string name, std::initializer_list<std::vector<Tone>> voices) {
    std::vector<ClipPtr> layers;
    for (const auto& voice : voices) layers.push_back(m_synth.Render(name, voice));
    return m_synth.Mix(std::move(name), layers);
  }

  // Menu: C major, 120 beats a minute, four bars (8 s) of C G Am F.
  ClipPtr MenuLoop(std::string name) {
    const float beat = 0.5f;
    return Layers(std::move(name),
                  {
                      Line({{76, 1}, {74, 0.5f}, {72, 0.5f}, {74, 1}, {76, 1},
                            {74, 1.5f}, {71, 0.5f}, {67, 2},
                            {72, 1}, {76, 1}, {79, 1}, {76, 1},
                            {77, 1}, {76, 0.5f}, {74, 0.5f}, {72, 2}},
                           beat, Waveform::Sine, 0.11f, kLegato),
                      Arpeggio({{60, false}, {55, false}, {57, true}, {53, false}}, beat, 0.06f),
                      Line({{48, 2}, {55, 1}, {48, 1}, {43, 2}, {50, 1}, {43, 1},
                            {45, 2}, {52, 1}, {45, 1}, {41, 2}, {48, 1}, {41, 1}},
                           beat, Waveform::Sine, 0.14f, kLegato),
                      Drums("x...x...", 4, beat / 2, Kick(0.11f)),
                      Drums(".h.h.h.h", 4, beat / 2, Hat(0.025f)),
                  });
  }

  // Battle: A minor, 128 beats a minute, four bars (7.5 s) of Am F C G, the
  // bass pulsing on every eighth under a four-to-the-floor kick.
  ClipPtr BattleLoopA(std::string name) {
    return BattleLoop(std::move(name), 128, {45, 41, 48, 43}, {0, 0, 0, 0, 0, 0, 0, 0}, "x.x.x.x.",
                      {{76, 0.5f}, {76, 0.5f}, {72, 0.5f}, {76, 0.5f}, {79, 1}, {76, 1},
                       {77, 0.5f}, {76, 0.5f}, {74, 0.5f}, {72, 0.5f}, {74, 2},
                       {72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 0.5f}, {76, 0.5f}, {72, 1},
                       {71, 0.5f}, {72, 0.5f}, {74, 1}, {71, 1}, {69, 1}});
  }

  // Battle: D minor, 140 beats a minute, four bars (about 6.9 s) of Dm Bb C A,
  // the A major pulling back to the start; octave-jumping bass, a 3-3-2 kick.
  ClipPtr BattleLoopB(std::string name) {
    return BattleLoop(std::move(name), 140, {50, 46, 48, 45}, {0, 0, 12, 0, 0, 12, 0, 12}, "x..x..x.",
                      {{74, 0.5f}, {77, 0.5f}, {81, 1}, {79, 0.5f}, {77, 0.5f}, {76, 1},
                       {74, 1}, {70, 0.5f}, {74, 0.5f}, {77, 2},
                       {76, 0.5f}, {79, 0.5f}, {84, 1}, {79, 0.5f}, {76, 0.5f}, {72, 1},
                       {73, 1}, {76, 1}, {81, 1}, {79, 0.5f}, {76, 0.5f}});
  }

  ClipPtr Click(std::string name) {
    return m_synth.Render(std::move(name), Tone{Waveform::Sine, 1500, 900, 0.04f, 0.35f, {0.002f, 0.015f, 0.3f, 0.015f}});
  }

  // A coin: a short note and a higher, ringing one.
  ClipPtr Buy(std::string name) {
    const std::initializer_list<Note> coin{{83, 0.07f}, {88, 0.28f}};
    return Layers(std::move(name), {Line(coin, 1, Waveform::Sine, 0.35f, kRing),
                                    Line(coin, 1, Waveform::Square, 0.08f, kRing)});
  }

  // A quick rising arpeggio over a bright sweep.
  ClipPtr BuyBooster(std::string name) {
    const std::initializer_list<Note> rise{{72, 0.06f}, {76, 0.06f}, {79, 0.06f}, {84, 0.06f}, {88, 0.3f}};
    return Layers(std::move(name),
                  {Line(rise, 1, Waveform::Sine, 0.3f, kRing), Line(rise, 1, Waveform::Square, 0.07f, kRing),
                   {Tone{Waveform::Sine, 600, 2400, 0.54f, 0.08f, {0.05f, 0.1f, 0.8f, 0.25f}}}});
  }

  ClipPtr Upgrade(std::string name) {
    const std::initializer_list<Note> rise{{67, 0.07f}, {72, 0.07f}, {76, 0.07f}, {79, 0.07f}, {84, 0.32f}};
    return Layers(std::move(name),
                  {Line(rise, 1, Waveform::Sine, 0.32f, kRing),
                   {Tone{Waveform::Square, 400, 1600, 0.28f, 0.05f, {0.01f, 0.05f, 0.8f, 0.1f}}}});
  }

  // A fanfare climbing to a held major chord.
  ClipPtr GunUnlocked(std::string name) {
    const float lead = 0.12f;
    auto chordNote = [&](int midi) { return Line({{0, 3}, {midi, 0.7f / lead}}, lead, Waveform::Sine, 0.09f, kRing); };
    return Layers(std::move(name), {
                                       Line({{72, 1}, {76, 1}, {79, 1}, {84, 0.7f / lead}}, lead, Waveform::Sine, 0.22f, kRing),
                                       Line({{72, 1}, {76, 1}, {79, 1}, {84, 0.7f / lead}}, lead, Waveform::Square, 0.05f, kRing),
                                       chordNote(64), chordNote(67), chordNote(72),
                                   });
  }

  // Sparkling high notes over a soft chord.
  ClipPtr Reward(std::string name) {
    auto pad = [&](int midi) { return Line({{midi, 0.6f}}, 1, Waveform::Sine, 0.09f, {0.03f, 0.1f, 0.6f, 0.3f}); };
    return Layers(std::move(name), {
                                       Line({{88, 0.05f}, {91, 0.05f}, {95, 0.05f}, {100, 0.25f}}, 1, Waveform::Sine, 0.22f, kRing),
                                       pad(72), pad(76), pad(79),
                                   });
  }

  // A short victory jingle in C, lead and a harmony a third below over the bass.
  ClipPtr LevelCompleted(std::string name) {
    const float beat = 0.15f;
    return Layers(std::move(name), {
                                       Line({{72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {84, 5}}, beat, Waveform::Sine, 0.22f, kLegato),
                                       Line({{72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {84, 5}}, beat, Waveform::Square, 0.04f, kLegato),
                                       Line({{64, 1}, {67, 1}, {72, 1}, {76, 2}, {72, 1}, {76, 5}}, beat, Waveform::Sine, 0.12f, kLegato),
                                       Line({{48, 3}, {43, 3}, {48, 5}}, beat, Waveform::Sine, 0.16f, kLegato),
                                   });
  }

  // Falling half steps ending on a drooping note.
  ClipPtr GameOver(std::string name) {
    std::vector<Tone> fall = Line({{67, 0.3f}, {66, 0.3f}, {65, 0.3f}}, 1, Waveform::Sine, 0.24f, kLegato);
    fall.push_back(Tone{Waveform::Sine, Hz(64), Hz(62), 0.9f, 0.24f, {0.01f, 0.1f, 0.7f, 0.5f}});
    std::vector<Tone> buzz = fall;
    for (Tone& t : buzz) {
      t.waveform = Waveform::Square;
      t.gain = 0.06f;
    }
    return Layers(std::move(name), {std::move(fall), std::move(buzz),
                                    {Tone{Waveform::Sine, Hz(40), Hz(40), 1.8f, 0.14f, {0.05f, 0.2f, 0.7f, 0.8f}}}});
  }

  // Ice: a falling whistle over a hiss and a few glassy notes.
  ClipPtr Freeze(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Sine, 2600, 1300, 0.6f, 0.16f, {0.01f, 0.1f, 0.7f, 0.3f}}},
                                       {Tone{Waveform::Noise, 22050, 22050, 0.6f, 0.1f, {0.02f, 0.2f, 0.3f, 0.3f}}},
                                       Line({{96, 0.07f}, {100, 0.07f}, {103, 0.3f}}, 1, Waveform::Sine, 0.14f, kRing),
                                   });
  }

  // Everything slowing: a long falling tone.
  ClipPtr Slow(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Sine, 700, 160, 0.6f, 0.35f, {0.01f, 0.1f, 0.8f, 0.25f}}},
                                       {Tone{Waveform::Square, 350, 80, 0.6f, 0.05f, {0.01f, 0.1f, 0.8f, 0.25f}}},
                                   });
  }

  // A roaring whoosh falling to a low rumble.
  ClipPtr Fireball(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Noise, 6000, 400, 0.7f, 0.3f, {0.03f, 0.2f, 0.6f, 0.35f}}},
                                       {Tone{Waveform::Sine, 120, 50, 0.7f, 0.3f, {0.02f, 0.2f, 0.6f, 0.35f}}},
                                   });
  }

  // A rising whistle with its exhaust.
  ClipPtr Missile(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Sine, 500, 1800, 0.45f, 0.22f, {0.02f, 0.1f, 0.8f, 0.2f}}},
                                       {Tone{Waveform::Noise, 22050, 22050, 0.45f, 0.12f, {0.01f, 0.1f, 0.5f, 0.25f}}},
                                   });
  }

  // Effects played by many copies at once sit lower than the rest, the
  // small ones lowest: a bullet's hit and a shot are heard dozens of times a
  // second.
  ClipPtr Hit(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Noise, 5000, 1500, 0.07f, 0.08f, {0.001f, 0.04f, 0.1f, 0.02f}}},
                                       {Tone{Waveform::Sine, 320, 120, 0.08f, 0.07f, {0.002f, 0.05f, 0.1f, 0.02f}}},
                                   });
  }

  // A dull pop at the muzzle.
  ClipPtr Shot(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Noise, 3000, 700, 0.06f, 0.05f, {0.001f, 0.035f, 0.1f, 0.02f}}},
                                       {Tone{Waveform::Sine, 190, 80, 0.07f, 0.065f, {0.002f, 0.04f, 0.1f, 0.02f}}},
                                   });
  }

  // A puff of smoke with a falling note.
  ClipPtr EnemyDeath(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Noise, 1800, 500, 0.3f, 0.085f, {0.005f, 0.1f, 0.4f, 0.15f}}},
                                       {Tone{Waveform::Sine, 560, 180, 0.22f, 0.085f, {0.004f, 0.08f, 0.4f, 0.1f}}},
                                   });
  }

  // A soft rising shimmer where an enemy steps out.
  ClipPtr EnemyAppear(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Sine, 700, 1400, 0.35f, 0.075f, {0.06f, 0.1f, 0.6f, 0.18f}}},
                                       {Tone{Waveform::Sine, 1050, 2100, 0.35f, 0.04f, {0.08f, 0.1f, 0.6f, 0.18f}}},
                                   });
  }

  // Stone struck: a thud and a gritty crumble.
  ClipPtr ShieldHit(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Sine, 110, 50, 0.3f, 0.19f, {0.002f, 0.1f, 0.3f, 0.15f}}},
                                       {Tone{Waveform::Noise, 1400, 300, 0.28f, 0.14f, {0.002f, 0.08f, 0.3f, 0.15f}}},
                                   });
  }

  // A fireball bursting: a roar of flame dying to a low rumble.
  ClipPtr FireballHit(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Noise, 5000, 600, 0.45f, 0.15f, {0.003f, 0.15f, 0.4f, 0.25f}}},
                                       {Tone{Waveform::Sine, 150, 55, 0.45f, 0.13f, {0.003f, 0.15f, 0.4f, 0.25f}}},
                                   });
  }

  // The big blow: a sharp crack, a roar and a long falling boom.
  ClipPtr Explosion(std::string name) {
    return Layers(std::move(name), {
                                       {Tone{Waveform::Noise, 9000, 3000, 0.08f, 0.12f, {0.001f, 0.05f, 0.2f, 0.03f}}},
                                       {Tone{Waveform::Noise, 2500, 150, 0.9f, 0.17f, {0.004f, 0.25f, 0.35f, 0.5f}}},
                                       {Tone{Waveform::Sine, 110, 32, 0.9f, 0.19f, {0.004f, 0.3f, 0.35f, 0.5f}}},
                                   });
  }

 private:
  // Four bars: a lead doubled in sine and square, a bass likewise on one root a
  // bar, kick, snare on two and four, and eighth-note hats.
  ClipPtr BattleLoop(std::string name, float bpm, std::initializer_list<int> roots, std::initializer_list<int> bassShape,
                     std::string_view kick, std::initializer_list<Note> lead) {
    const float beat = 60.0f / bpm;
    return Layers(std::move(name), {
                                       Line(lead, beat, Waveform::Sine, 0.08f, kLegato),
                                       Line(lead, beat, Waveform::Square, 0.03f, kLegato),
                                       Bass(roots, bassShape, beat, Waveform::Square, 0.035f),
                                       Bass(roots, bassShape, beat, Waveform::Sine, 0.09f),
                                       Drums(kick, 4, beat / 2, Kick(0.14f)),
                                       Drums("..s...s.", 4, beat / 2, Snare(0.08f)),
                                       Drums("hhhhhhhh", 4, beat / 2, Hat(0.02f)),
                                   });
  }

  SoundSynth m_synth{kNoiseSeed};
};

}  // namespace

std::vector<ClipPtr> MakeGameSounds() {
  Maker make;
  std::vector<ClipPtr> clips{
      make.GameOver("sfx_game_over"),     make.LevelCompleted("sfx_level_completed"),
      make.Upgrade("sfx_upgrade"),         make.Buy("sfx_buy"),
      make.BuyBooster("sfx_buy_booster"), make.GunUnlocked("sfx_gun_unlocked"),
      make.Reward("sfx_reward"),           make.Click("sfx_click"),
      make.BattleLoopA("music_battle_1"), make.BattleLoopB("music_battle_2"),
      make.MenuLoop("music_menu"),         make.Freeze("sfx_freeze"),
      make.Slow("sfx_slow"),               make.Fireball("sfx_fireball"),
      make.Missile("sfx_missile"),         make.Hit("sfx_hit"),
      make.Shot("sfx_shot"),               make.EnemyDeath("sfx_enemy_death"),
      make.EnemyAppear("sfx_enemy_appear"), make.ShieldHit("sfx_shield_hit"),
      make.FireballHit("sfx_fireball_hit"), make.Explosion("sfx_explosion"),
  };
  return clips;
}

void AddGameSounds(AudioBase& player) {
  for (ClipPtr& clip : MakeGameSounds()) player.AddClip(std::move(clip));
}

}  // namespace Tavrin::Plumeward
