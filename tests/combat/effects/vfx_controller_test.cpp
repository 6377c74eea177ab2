/*
 * Checks what an effect does each time its object is switched on: play its sound, then shake the
 * camera if told to. The fixture builds the audio player, the camera rig and an inactive effect;
 * HandOut activates an effect and steps one frame, after which tests read the backend's history
 * and the shake's state. The history runs through the whole test, so later expectations count
 * earlier plays too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioBase.h"
#include "camera/CamShake.h"
#include "combat/effects/VFXController.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::AudioSource;
using Engine::SceneObject;
using Played = Engine::NullAudioBackend::Played;

Engine::ClipPtr Tone(const char* name) {
  return Engine::AudioClip::FromFloat(name, 1000, 1, std::vector<float>(100, 0.1f));
}

// The audio player with its shared effects source at 0.6, a camera shake, and
// a parked effect with one sound that shakes.
class VFXControllerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    audio.emplace(*app, backend);
    SceneObject* player = SceneObject::Create("Audio");
    auto* base = player->AddComponent<AudioBase>();
    base->m_musicAus = player->AddComponent<AudioSource>();
    base->m_sfxAus = player->AddComponent<AudioSource>();
    base->SetSoundVolume(0.6f);
    base->AddClip(Tone("boom"));
    SceneObject* rig = SceneObject::Create("Camera Rig");
    shake = rig->AddComponent<CamShake>();
    shake->camTransform = rig;
    effect = MakeEffect();
  }
  // The service was built on the app, so it goes before the base fixture takes the app down.
  void TearDown() override {
    audio.reset();
    EngineTest::TearDown();
  }

  static VFXController* MakeEffect(bool ownSource = false) {
    SceneObject* o = SceneObject::Create("Effect");
    // Differs from the shared source's 0.6, so the volume in the history tells which source
    // played.
    if (ownSource) o->AddComponent<AudioSource>()->SetVolume(0.25f);
    auto* vfx = o->AddComponent<VFXController>();
    vfx->m_sounds = {"boom"};
    vfx->m_useCamShake = true;
    vfx->m_shakeDur = 0.3f;
    vfx->m_shakeFreq = 0.2f;
    vfx->m_shakeAmp = 2;
    // Parked before any frame is stepped, so the effect's first play comes from HandOut and not
    // from its creation.
    o->SetActive(false);
    return vfx;
  }
  void HandOut(VFXController* vfx) {
    vfx->gameObject().SetActive(true);
    Step();
  }

  // Declared before the service that uses it, so it is destroyed after it.
  Engine::NullAudioBackend backend;
  std::optional<Engine::AudioService> audio;
  CamShake* shake = nullptr;
  VFXController* effect = nullptr;
};

TEST_F(VFXControllerTest, EachHandingOutPlaysTheSoundOnTheSharedSourceAndShakesTheCamera) {
  for (int play = 0; play < 3; ++play) {
    HandOut(effect);
    EXPECT_TRUE(shake->canShake()) << "play " << play;
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.2f) << "the shake's frequency field is its amount";
    EXPECT_FLOAT_EQ(shake->decreaseFactor, 2) << "its amplitude field the decrease factor";
    effect->gameObject().SetActive(false);
    // Longer than the 0.3 s shake, so the next round's shake can't be mistaken for what is left of
    // this one.
    StepSeconds(0.5);
    EXPECT_FALSE(shake->canShake());
  }
  EXPECT_EQ(backend.history(), (std::vector<Played>(3, Played{"boom", 0.6f, false})));
}

TEST_F(VFXControllerTest, AnEffectWithASourceOfItsOwnPlaysOnIt) {
  HandOut(MakeEffect(true));
  EXPECT_EQ(backend.history(), (std::vector<Played>{Played{"boom", 0.25f, false}}));
}

TEST_F(VFXControllerTest, WithoutCamShakeSetItPlaysItsSoundWithoutShaking) {
  effect->m_useCamShake = false;
  HandOut(effect);
  EXPECT_EQ(backend.history().size(), 1u);
  EXPECT_FALSE(shake->canShake());
}

// Takes away the shake, the audio player and the clip list in turn. The history must stay at one
// entry from the first play on, as the later two have no player or no clips.
TEST_F(VFXControllerTest, NoShakeNoPlayerOrNoClipsSkipOnlyTheirOwnStep) {
  Engine::Destroy(&shake->gameObject());
  Step();
  HandOut(effect);
  EXPECT_EQ(backend.history().size(), 1u) << "no camera shake in the scene";
  effect->gameObject().SetActive(false);

  // The first rig is gone, so a new one is needed to show that the shake still happens without
  // audio.
  SceneObject* rig = SceneObject::Create("Camera Rig");
  shake = rig->AddComponent<CamShake>();
  shake->camTransform = rig;
  Engine::Destroy(&AudioBase::Ins()->gameObject());
  Step();
  StepSeconds(0.5);
  HandOut(effect);
  EXPECT_TRUE(shake->canShake()) << "no audio player";
  effect->gameObject().SetActive(false);

  effect->m_sounds.clear();
  HandOut(effect);
  EXPECT_EQ(backend.history().size(), 1u);
}

}  // namespace
}  // namespace Tavrin::Plumeward
