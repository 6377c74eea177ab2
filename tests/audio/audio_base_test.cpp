/*
 * Drives AudioBase through an AudioService and checks the starts noted by a NullAudioBackend, so
 * no sound device is needed. The first fixture gives the player a music source, an effect source
 * and three silent clips. The second builds on it with the game's own clips and notes when and how
 * loudly each effect began. The crowd tests mix those notes by hand and compare the peak with the
 * limits. Since a request may be refused by its timing or by the voices already busy, the tests
 * step the engine clock between requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioBase.h"
#include "audio/GameSounds.h"
#include "content/EffectPrefabs.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/InterfaceSlot.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::NullAudioBackend;
using Engine::SceneObject;
using Played = NullAudioBackend::Played;

Engine::ClipPtr Silence(const char* name) {
  // 200 samples at a rate of 1000 last 0.2 s.
  return AudioClip::FromFloat(name, 1000, 1, std::vector<float>(200, 0.0f));
}

class AudioBaseTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The service takes the app by reference, so it can only be built once the base fixture has
    // set it up, and TearDown drops it before the app goes.
    service.emplace(*app, backend);
    SceneObject* o = SceneObject::Create("Audio");
    player = o->AddComponent<AudioBase>();
    player->m_musicAus = o->AddComponent<AudioSource>();
    player->m_sfxAus = o->AddComponent<AudioSource>();
    for (const char* name : {"click", "boom", "menu"}) player->AddClip(Silence(name));
  }
  void TearDown() override {
    service.reset();
    EngineTest::TearDown();
  }

  NullAudioBackend backend;
  std::optional<Engine::AudioService> service;
  AudioBase* player = nullptr;
};

TEST_F(AudioBaseTest, TheSoundSliderIsTheLoudnessOfEveryEffect) {
  player->SetSoundVolume(0.5f);
  player->PlaySound("click");
  player->SetSoundVolume(0);
  player->PlaySound("boom");
  // A slider at zero does not suppress the effect: the start is still recorded, with volume 0.
  EXPECT_EQ(backend.history(), (std::vector{Played{"click", 0.5f, false}, Played{"boom", 0, false}}));
}

TEST_F(AudioBaseTest, MusicReplacesMusicAndFollowsItsVolume) {
  player->PlayMusic("boom", false);
  player->SetMusicVolume(0.5f);
  player->PlayMusic(std::vector<std::string>{"menu"}, true);
  // The first start carries 0.3 because no music volume had been set yet; the second takes the 0.5
  // set between the two calls.
  EXPECT_EQ(backend.history(), (std::vector{Played{"boom", 0.3f, false}, Played{"menu", 0.5f, true}}));
  // Two starts but one voice left: the second piece took the place of the first. The volume change
  // below must reach that sounding voice, not just the next start.
  ASSERT_EQ(backend.voices().size(), 1u);
  player->SetMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(backend.voices()[0].volume, 0.2f);
}

TEST_F(AudioBaseTest, MissingClipsListsAndSourcesPlayNothingButVolumesAreKept) {
  player->PlayMusic("menu", true);
  player->PlaySound("no such clip");
  player->PlaySound(std::vector<std::string>{});
  player->PlayMusic(std::vector<std::string>{}, true);
  EXPECT_EQ(backend.history(), (std::vector{Played{"menu", 0.3f, true}}));
  // Without a source there is nothing to apply the volume to, yet the field must still take the
  // value.
  player->m_sfxAus.Reset();
  player->SetSoundVolume(0.7f);
  EXPECT_FLOAT_EQ(player->sfxVolume, 0.7f);
  EXPECT_EQ(InterfaceSlot<IVolumeControl>::Get(), player) << "the saved volumes reach it at start-up";
}

// The game's own clips on the player, for the effects played many at once.
// Every start is noted, so the test can mix what a device would have played.
class EffectSoundsTest : public AudioBaseTest {
 protected:
  struct Start {
    Engine::ClipPtr clip;
    double at;
    float volume;
  };

  void SetUp() override {
    AudioBaseTest::SetUp();
    AddGameSounds(*player);
  }
  static std::vector<std::string> One(std::string_view clip) { return {std::string(clip)}; }
  // The growth of the history tells whether the request was let through; only then is a start
  // noted, with the volume that reached the backend.
  void Play(std::string_view clip) {
    const size_t before = backend.history().size();
    player->PlayEffectSound(One(clip));
    if (backend.history().size() > before)
      starts.push_back({player->Clip(clip), Engine::Time::unscaledTime(), backend.history().back().volume});
  }
  // The loudest sample of every start mixed together.
  float MixedPeak() const {
    // Needs at least one start, and takes the rate of the first clip for all of them.
    const int rate = starts.front().clip->frequency();
    std::vector<float> mix;
    for (const Start& s : starts) {
      // Start times become sample offsets: at a rate of 1000, a start at 0.5 s is added from
      // sample 500 on. Overlapping starts sum up, and the mix only ever grows to fit the latest
      // end.
      const size_t from = static_cast<size_t>(s.at * rate);
      const auto samples = s.clip->floatSamples();
      mix.resize(std::max(mix.size(), from + samples.size()), 0.0f);
      for (size_t i = 0; i < samples.size(); ++i) mix[from + i] += samples[i] * s.volume;
    }
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  static float Peak(const Engine::AudioClip& clip) {
    float peak = 0;
    for (float v : clip.floatSamples()) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  // A busy moment, `frames` long: every frame hits and shots, deaths often,
  // blows and fireballs bursting every few frames.
  void Storm(int frames) {
    // In 180 frames this asks for 1080 hits, 540 shots, 60 deaths, 36 explosions and 45 fireball
    // hits. The step comes last, so the requests of one frame share one moment.
    for (int frame = 0; frame < frames; ++frame) {
      for (int i = 0; i < 6; ++i) Play(EffectSound::Hit);
      for (int i = 0; i < 3; ++i) Play(EffectSound::Shot);
      if (frame % 3 == 0) Play(EffectSound::EnemyDeath);
      if (frame % 5 == 0) Play(EffectSound::Explosion);
      if (frame % 4 == 0) Play(EffectSound::FireballHit);
      Step();
    }
  }

  std::vector<Start> starts;
};

TEST_F(EffectSoundsTest, ACrowdOfEffectsStaysAsLoudAsAFewAndNeverClipsOverTheMusic) {
  player->PlayMusic("music_battle_1", true);
  const float music = Peak(*player->Clip("music_battle_1")) * player->musicVolume;
  for (float volume : {1.0f, 0.5f}) {
    // Each volume is judged on its own starts only.
    starts.clear();
    player->SetSoundVolume(volume);
    Storm(180);
    // Guards against meeting the limit by silencing one kind of effect altogether.
    std::set<std::string> heard;
    for (const Start& s : starts) heard.insert(s.clip->name());
    for (std::string_view clip : {EffectSound::Hit, EffectSound::Shot, EffectSound::EnemyDeath,
                                  EffectSound::Explosion, EffectSound::FireballHit})
      EXPECT_TRUE(heard.contains(std::string(clip))) << clip << " is never heard in the crowd at volume " << volume;
    EXPECT_LE(MixedPeak(), EffectVoices::kHeadroom) << "at volume " << volume;
    // Adding the two peaks is the worst case, whatever point of the music the loudest effect falls
    // on.
    EXPECT_LT(MixedPeak() + music, 1.0f) << "at volume " << volume;
    // Lets the effects of this round die away before the next volume is tried.
    StepSeconds(2);
  }
}

TEST_F(EffectSoundsTest, TheSmallOnesNeverKeepABlowOut) {
  Storm(60);
  for (int i = 0; i < 10; ++i) {
    for (std::string_view small : {EffectSound::Hit, EffectSound::Shot, EffectSound::EnemyDeath}) Play(small);
    Step();
  }
  const size_t before = starts.size();
  // The storm never asks for this clip, so a repeat gap cannot hold it back; only voices taken by
  // the others could.
  Play(EffectSound::ShieldHit);
  ASSERT_EQ(starts.size(), before + 1);
}

TEST_F(EffectSoundsTest, TheSameClipStartsOnceAtAMomentAndALoneEffectAlwaysPlays) {
  // Five requests at one moment give one start. The explosion follows a single step later because
  // the gap applies per clip, and the hit is heard again once the gap has passed.
  for (int i = 0; i < 5; ++i) player->PlayEffectSound(One(EffectSound::Hit));
  Step();
  player->PlayEffectSound(One(EffectSound::Explosion));
  StepSeconds(EffectVoices::kRepeatGap);
  player->PlayEffectSound(One(EffectSound::Hit));
  EXPECT_EQ(backend.history(), (std::vector{Played{"sfx_hit", 1, false}, Played{"sfx_explosion", 1, false},
                                            Played{"sfx_hit", 1, false}}));
}

TEST_F(EffectSoundsTest, OneClipIsPlayedWithoutADrawAndSeveralByTheGamesRandomSource) {
  Engine::Random::InitState(5);
  player->PlayEffectSound(One(EffectSound::Hit));
  // If playing the lone clip had drawn a number, this value would be the second after the seed and
  // would differ from the first one drawn below.
  const uint32_t next = Engine::Random::NextU32();
  Engine::Random::InitState(5);
  EXPECT_EQ(Engine::Random::NextU32(), next) << "a lone clip leaves the seeded sequence as it was";
  const std::vector<std::string> both{std::string(EffectSound::Hit), std::string(EffectSound::Shot)};
  std::set<std::string> played;
  for (int i = 0; i < 40; ++i) {
    player->PlayEffectSound(both);
    StepSeconds(0.3);
  }
  // The history still holds the lone hit from the beginning, so the set reaches two as soon as a
  // shot has been picked.
  for (const Played& p : backend.history()) played.insert(p.clip);
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(EffectSoundsTest, NoClipNoSourceOrAParkedSourcePlaysNothing) {
  player->PlayEffectSound({});
  player->PlayEffectSound(One("no such clip"));
  // The source shares its object with the player, so this parks both; the call still runs because
  // it is made directly. Parking has to come before the source is reset, as the object is reached
  // through it.
  player->m_sfxAus->gameObject().SetActive(false);
  player->PlayEffectSound(One(EffectSound::Hit));
  player->m_sfxAus.Reset();
  player->PlayEffectSound(One(EffectSound::Hit));
  EXPECT_TRUE(backend.history().empty());
}

}  // namespace
}  // namespace Tavrin::Plumeward
