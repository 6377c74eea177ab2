#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioBase.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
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
  return AudioClip::FromFloat(name, 1000, 1, std::vector<float>(200, 0.0f));
}

class AudioBaseTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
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
  EXPECT_EQ(backend.history(), (std::vector{Played{"click", 0.5f, false}, Played{"boom", 0, false}}));
}

TEST_F(AudioBaseTest, MusicReplacesMusicAndFollowsItsVolume) {
  player->PlayMusic("boom", false);
  player->SetMusicVolume(0.5f);
  player->PlayMusic(std::vector<std::string>{"menu"}, true);
  EXPECT_EQ(backend.history(), (std::vector{Played{"boom", 0.3f, false}, Played{"menu", 0.5f, true}}));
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
  player->m_sfxAus.Reset();
  player->SetSoundVolume(0.7f);
  EXPECT_FLOAT_EQ(player->sfxVolume, 0.7f);
  EXPECT_EQ(InterfaceSlot<IVolumeControl>::Get(), player) << "the saved volumes reach it at start-up";
}

}  // namespace
}  // namespace Tavrin::Plumeward
