/*
 * Runs the SDL_mixer backend on SDL's dummy audio driver and checks voice handling, channel
 * exhaustion, reopening and the fall back to a muted backend. Both fixtures set SDL_AUDIODRIVER
 * through a ScopedEnv member, so the variable is in place before a test body opens a device and is
 * put back when the fixture is destroyed. Tests that open the mixer directly get the reason for a
 * failure in a string, while those that go through OpenAudioBackend read the outcome from captured
 * log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // The text getenv points to may change with the next setenv, so it is copied first. An unset
    // variable leaves the optional empty, which the destructor tells apart from one set to an
    // empty string.
    if (const char* old = std::getenv(name)) m_old = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (m_old) setenv(m_name, m_old->c_str(), 1);
    else unsetenv(m_name);
  }
  // A copy would restore the variable a second time, perhaps after another scope had set it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* m_name;
  std::optional<std::string> m_old;
};

// The dummy driver needs no sound card and consumes samples as a device would.
class MixerBackendTest : public ::testing::Test {
 protected:
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  SoundSynth synth;
  ClipPtr shortTone = synth.Sweep("sweep", 300, 900, 5);  // outlasts any test
  // 48000 frames a second, 2 channels and 5 seconds make 480000 interleaved samples, all at the
  // level 1000.
  ClipPtr stereo = AudioClip::FromInt16("stereo", 48000, 2, std::vector<int16_t>(48000 * 2 * 5, 1000));
};

TEST_F(MixerBackendTest, OpensOnTheDummyDriverAndPlaysStopsAndLoops) {
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  ASSERT_TRUE(mixer) << error;
  EXPECT_THAT(mixer->Describe(), StartsWith("SDL_mixer on \"dummy\" at "));

  VoiceId once = mixer->Play(shortTone, 0.5f, false);
  VoiceId looped = mixer->Play(stereo, 1, true);
  ASSERT_NE(once, kNoVoice);
  ASSERT_NE(looped, kNoVoice);
  EXPECT_NE(once, looped);
  EXPECT_TRUE(mixer->IsPlaying(once));
  EXPECT_TRUE(mixer->IsPlaying(looped));
  mixer->SetVolume(once, 0.1f);

  mixer->Stop(once);
  EXPECT_FALSE(mixer->IsPlaying(once));
  EXPECT_TRUE(mixer->IsPlaying(looped));
  mixer->Stop(looped);
  EXPECT_FALSE(mixer->IsPlaying(looped));
  EXPECT_FALSE(mixer->IsPlaying(kNoVoice));
  EXPECT_EQ(mixer->Play(nullptr, 1, false), kNoVoice);
}

TEST_F(MixerBackendTest, AStoppedVoiceDoesNotStopTheNextOneOnItsChannel) {
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  ASSERT_TRUE(mixer) << error;
  VoiceId first = mixer->Play(shortTone, 1, false);
  mixer->Stop(first);
  VoiceId second = mixer->Play(shortTone, 1, false);  // reuses the freed channel
  // The old id must no longer reach the channel. If an id were just the channel number, this Stop
  // would end the second sound.
  mixer->Stop(first);
  mixer->SetVolume(first, 0);
  EXPECT_TRUE(mixer->IsPlaying(second));
  EXPECT_FALSE(mixer->IsPlaying(first));
}

TEST_F(MixerBackendTest, WhenEveryChannelIsBusyANewSoundIsDroppedWithALine) {
  std::string error;
  auto mixer = MixerAudioBackend::Open(error);
  ASSERT_TRUE(mixer) << error;
  // Looped sounds do not end by themselves, so every channel is still taken when the extra clip is
  // tried.
  for (int i = 0; i < MixerAudioBackend::kChannels; ++i) ASSERT_NE(mixer->Play(shortTone, 1, true), kNoVoice) << i;
  LogCapture log;
  EXPECT_EQ(mixer->Play(stereo, 1, false), kNoVoice);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"audio: all 16 channels busy; \"stereo\" not played"});
}

TEST_F(MixerBackendTest, ReopensAfterClosing) {
  // Each mixer goes out of scope at the end of its round, so the second round opens the device
  // after the first has been let go.
  for (int round = 0; round < 2; ++round) {
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    ASSERT_TRUE(mixer) << "round " << round << ": " << error;
    EXPECT_TRUE(mixer->IsPlaying(mixer->Play(shortTone, 1, false)));
  }
}

TEST_F(MixerBackendTest, AnUnusableDeviceGivesOneLineAndAMutedGame) {
  // Nests inside the fixture's setting: this scope puts "dummy" back, and the fixture then
  // restores what was there before the test.
  ScopedEnv missing{"SDL_AUDIODRIVER", "no-such-driver"};
  LogCapture log;
  auto backend = OpenAudioBackend();
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->Describe(), "null");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_THAT(log.Lines()[0].text, StartsWith("audio: cannot open the sound device ("));
  EXPECT_THAT(log.Lines()[0].text, EndsWith("); the game plays muted"));
  // Muted, not broken: sounds still report as they would.
  VoiceId voice = backend->Play(shortTone, 1, false);
  EXPECT_TRUE(backend->IsPlaying(voice));
}

class MixerSourceTest : public Testing::EngineTest {
 protected:
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(MixerSourceTest, SourcesPlayOnTheDeviceBackend) {
  // The capture has to exist before the backend opens, because the line naming the device is
  // logged during that call.
  LogCapture log;
  auto backend = OpenAudioBackend();
  EXPECT_THAT(log.Texts(), ::testing::ElementsAre(StartsWith("audio: SDL_mixer on \"dummy\"")));
  AudioService audio(*app, *backend);
  SoundSynth synth;
  auto* source = SceneObject::Create("music")->AddComponent<AudioSource>();
  source->clip = synth.Render("theme", Tone{Waveform::Sine, 220, 220, 4});
  source->loop = true;
  source->Play();
  Step(3);
  EXPECT_TRUE(source->isPlaying());
  source->SetVolume(0.5f);
  source->PlayOneShot(synth.Click("click"));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Tavrin::Engine
