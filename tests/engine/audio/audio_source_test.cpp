/*
 * Plays clips through an AudioSource and reads the outcome from a backend that makes no sound but
 * lists its current voices and a history of what was started. The source reaches the backend
 * through the AudioService, and stepping frames is what brings voices to their end. A source has
 * one clip of its own, which Play restarts, and any number of overlapping one-shots; Stop and
 * volume changes act on both kinds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

namespace Tavrin::Engine {
namespace {

using Testing::EngineTest;
using Played = NullAudioBackend::Played;

// Silence of a given length; only the length matters here.
ClipPtr Silence(const char* name, float seconds, int frequency = 1000) {
  // At 1000 Hz a 0.5 s clip is 500 samples, so the clips stay small.
  return AudioClip::FromFloat(name, frequency, 1, std::vector<float>(std::size_t(seconds * frequency), 0.0f));
}

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio.emplace(*app, backend);
    object = SceneObject::Create("speaker");
    source = object->AddComponent<AudioSource>();
  }
  void TearDown() override {
    // The service was built on the app, so it goes before the base tears that down. The backend is
    // a plain member and outlives both.
    audio.reset();
    EngineTest::TearDown();
  }

  float VolumeOf(const char* clip) const {
    for (const auto& v : backend.voices())
      if (v.clip->name() == clip) return v.volume;
    // ADD_FAILURE does not end the case. Volumes are clamped to 0..1, so -1 makes the caller's
    // comparison fail as well.
    ADD_FAILURE() << clip << " is not playing";
    return -1;
  }

  NullAudioBackend backend;
  // Optional so that a case can drop the service while the source lives on.
  std::optional<AudioService> audio;
  SceneObject* object = nullptr;
  AudioSource* source = nullptr;
  ClipPtr music = Silence("music", 0.5f);
  ClipPtr click = Silence("click", 0.1f);
  ClipPtr boom = Silence("boom", 0.2f);
};

TEST_F(AudioSourceTest, AClipWithoutLoopStopsAfterItsLengthInRealTime) {
  source->clip = music;
  source->SetVolume(0.3f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend.history(), (std::vector{Played{"music", 0.3f, false}}));
  Time::SetTimeScale(0);  // a paused game still hears its sounds out
  // 29 and 31 frames lie on either side of the clip's 0.5 s, so the case does not hang on the
  // exact frame in which it ends.
  Step(29);
  EXPECT_TRUE(source->isPlaying());
  Step(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
  source->clip = music;
  source->loop = true;
  source->Play();
  // Six times the clip's length.
  StepSeconds(3);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.voices().empty());
  EXPECT_EQ(backend.history(), (std::vector{Played{"music", 1.0f, true}}));
}

TEST_F(AudioSourceTest, PlayRestartsAndReplacesTheSourcesClip) {
  source->clip = music;
  source->loop = true;
  source->Play();
  source->clip = boom;
  source->loop = false;
  source->Play();
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, boom);
  // The history shows that the music did start, while a single voice is left: the second Play
  // ended the first.
  EXPECT_EQ(backend.history(), (std::vector{Played{"music", 1, true}, Played{"boom", 1, false}}));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayAtSourceVolumeTimesScale) {
  source->SetVolume(0.5f);
  source->PlayOneShot(click, 0.5f);
  // The cap is on the product: 0.5 times 4 is 2, held to 1. Capping the scale first would have
  // given 0.5.
  source->PlayOneShot(boom, 4);  // capped at full volume
  source->PlayOneShot(click);
  EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's own clip";
  EXPECT_EQ(backend.history(),
            (std::vector{Played{"click", 0.25f, false}, Played{"boom", 1, false}, Played{"click", 0.5f, false}}));
  EXPECT_EQ(backend.voices().size(), 3u);
  // Past the 0.1 s of both clicks and short of the 0.2 s of the boom.
  StepSeconds(0.15);
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, boom);
}

TEST_F(AudioSourceTest, VolumeChangesReachWhatIsAlreadyPlaying) {
  source->clip = music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(boom, 0.5f);
  // A one-shot keeps its own scale: the boom goes from 1 times 0.5 to 0.5 times 0.5, which is
  // 0.25.
  source->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(VolumeOf("music"), 0.5f);
  EXPECT_FLOAT_EQ(VolumeOf("boom"), 0.25f);
  // Silence is not a stop: both voices must still be listed for VolumeOf to find them.
  source->SetVolume(0);
  EXPECT_FLOAT_EQ(VolumeOf("music"), 0);
  EXPECT_FLOAT_EQ(VolumeOf("boom"), 0);
}

TEST_F(AudioSourceTest, VolumeIsClampedToZeroToOne) {
  for (auto [set, read] : {std::pair{-1.0f, 0.0f}, {0.4f, 0.4f}, {7.0f, 1.0f}}) {
    source->SetVolume(set);
    EXPECT_FLOAT_EQ(source->volume(), read) << set;
  }
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  source->clip = music;
  source->Play();
  source->PlayOneShot(click);
  source->PlayOneShot(boom);
  source->Stop();
  EXPECT_TRUE(backend.voices().empty());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourcesStopOnlyTheirOwnSounds) {
  auto* other = SceneObject::Create("other")->AddComponent<AudioSource>();
  other->clip = music;
  other->Play();
  source->PlayOneShot(click);
  source->Stop();
  EXPECT_TRUE(other->isPlaying());
  ASSERT_EQ(backend.voices().size(), 1u);
  EXPECT_EQ(backend.voices()[0].clip, music);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
  source->clip = music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(boom);
  object->SetActive(false);
  // Deactivating ends the sounds inside the call, whereas the destruction below is checked after a
  // frame.
  EXPECT_TRUE(backend.voices().empty());

  object->SetActive(true);
  source->Play();
  Destroy(object);
  Step();
  EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioSourceTest, AnInactiveSourceWarnsAndPlaysNothing) {
  source->clip = music;
  object->SetActive(false);
  LogCapture log;
  source->Play();
  source->PlayOneShot(click);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"AudioSource on \"speaker\": cannot play \"music\" while disabled",
                                                   "AudioSource on \"speaker\": cannot play \"click\" while disabled"}));
  EXPECT_TRUE(backend.history().empty());
}

TEST_F(AudioSourceTest, MissingClipsDoNothing) {
  LogCapture log;
  // No clip has been set. Unlike playing while disabled, this is passed over without a warning.
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.history().empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioSourceTest, WithoutAServiceSourcesAreSilent) {
  // The source still keeps its volume with no service to pass it to. TearDown resets the optional
  // again, which does nothing when it is empty.
  audio.reset();
  source->clip = music;
  source->Play();
  source->PlayOneShot(click);
  source->SetVolume(0.2f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend.history().empty());
  EXPECT_FLOAT_EQ(source->volume(), 0.2f);
}

// The headless game plays for hours: its backend keeps no history, and still
// sounds and ends voices as one that keeps it.
TEST(NullAudioBackendTest, ADroppedHistoryStillSoundsAndEndsVoices) {
  NullAudioBackend backend(NullAudioBackend::History::Dropped);
  const ClipPtr boom = Silence("boom", 0.2f);
  const VoiceId voice = backend.Play(boom, 0.5f, false);
  EXPECT_TRUE(backend.IsPlaying(voice));
  EXPECT_TRUE(backend.history().empty());
  // Time is moved by hand, with no service or frames involved; 0.25 s goes past the clip's 0.2 s.
  backend.Advance(0.25f);
  EXPECT_FALSE(backend.IsPlaying(voice));
}

}  // namespace
}  // namespace Tavrin::Engine
