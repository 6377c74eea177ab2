/*
 * Posts game actions and states on an event bus and checks which clips AudioController starts or
 * stops in answer. A recording backend passes calls on to a null backend and keeps a text log,
 * which shows the order of a stop and a start as well as their number. The controller answers only
 * after RegisterEvents has run, either called by the test or brought about by adding a
 * GameController. The bus therefore has to exist before anything registers.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioSO.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "flow/GameController.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::SceneObject;
using Engine::VoiceId;

// Writes down every start and stop in order, so a test can tell which came first.
class RecordingBackend final : public Engine::AudioBackend {
 public:
  VoiceId Play(const Engine::ClipPtr& clip, float volume, bool loop) override {
    VoiceId id = inner.Play(clip, volume, loop);
    // Stop is given only a voice id, so the name is kept here for its log line.
    names[id] = clip->name();
    log.push_back("play " + clip->name() + (loop ? " (loop)" : ""));
    return id;
  }
  void SetVolume(VoiceId voice, float volume) override { inner.SetVolume(voice, volume); }
  void Stop(VoiceId voice) override {
    // Asked before the inner stop, since afterwards the voice no longer plays. Stopping a voice
    // that has already ended leaves no line, so the log shows only stops that cut a sound off.
    if (inner.IsPlaying(voice)) log.push_back("stop " + names[voice]);
    inner.Stop(voice);
  }
  bool IsPlaying(VoiceId voice) const override { return inner.IsPlaying(voice); }
  std::string Describe() const override { return "recording"; }

  Engine::NullAudioBackend inner;
  std::map<VoiceId, std::string> names;
  std::vector<std::string> log;
};

class AudioControllerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    service.emplace(*app, backend);
    SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher::ActionEventDispatcher>();
    clips.gameOver = "over";
    clips.levelCompleted = "won";
    clips.upgradeSuccess = "upgraded";
    clips.buySuccess = "bought";
    clips.buyBooster = "boosted";
    clips.gunUnlocked = "unlocked";
    clips.reward = "rewarded";
    clips.btnClick = "click";
    // With a single name in each list, whichever entry the controller picks is known in advance.
    clips.bgms = {"battle"};
    clips.menus = {"menu"};
    SceneObject* o = SceneObject::Create("Audio");
    player = o->AddComponent<AudioController>();
    // The controller reads the fixture's own table by pointer, so the table must outlive it.
    player->data = &clips;
    player->m_musicAus = o->AddComponent<AudioSource>();
    player->m_sfxAus = o->AddComponent<AudioSource>();
    for (const char* name : {"over", "won", "upgraded", "bought", "boosted", "unlocked", "rewarded", "battle", "menu"})
      player->AddClip(AudioClip::FromFloat(name, 1000, 1, std::vector<float>(5000, 0.0f)));
  }
  void TearDown() override {
    // Goes first because it was built on the app, which the base fixture takes down next. The game
    // state is static and would leak into the next test without the reset at the end.
    service.reset();
    EngineTest::TearDown();
    GameController::Reset();
  }

  template <class Id>
  static void Post(Id id) {
    // Works for actions and game states alike; the events are posted without a sender.
    ActionManagerExtension::PostActionEvent(nullptr, id);
  }

  RecordingBackend backend;
  std::optional<Engine::AudioService> service;
  AudioSO clips;
  AudioController* player = nullptr;
};

TEST_F(AudioControllerTest, IsTheAudioPlayerEveryoneFinds) { EXPECT_EQ(AudioBase::Ins(), player); }

TEST_F(AudioControllerTest, RegisteringAgainNeverDoublesASound) {
  struct Case {
    GameplayAction action;
    const char* clip;
  };
  const std::vector<Case> cases = {
      {GameplayAction::GET_REWARD, "rewarded"},     {GameplayAction::BUY_BOOSTER, "boosted"},
      {GameplayAction::BUY_GUN, "bought"},          {GameplayAction::UPGRADE_GUN, "upgraded"},
      {GameplayAction::UPGRADE_SHEILD, "upgraded"}, {GameplayAction::REPAIR_SHIELD, "upgraded"},
      {GameplayAction::UPGRADE_SKILL, "upgraded"},  {GameplayAction::GUN_UNLOCKED, "unlocked"},
  };
  // The second call must replace or skip the handlers of the first. If both stayed attached, each
  // post below would log two lines instead of one.
  player->RegisterEvents();
  player->RegisterEvents();
  for (const Case& c : cases) {
    // Cleared for each case, so the comparison covers the whole effect of one post. Four of the
    // actions share the upgrade sound.
    backend.log.clear();
    Post(c.action);
    EXPECT_EQ(backend.log, std::vector<std::string>{std::string("play ") + c.clip}) << c.clip;
  }
}

TEST_F(AudioControllerTest, ALevelStartLoopsItsMusicAtTheMusicVolume) {
  player->RegisterEvents();
  player->SetMusicVolume(0.4f);
  Post(GameState::Starting);
  EXPECT_EQ(backend.log, std::vector<std::string>{"play battle (loop)"});
  // The log has no volumes, so the level is read from the inner backend's only voice.
  ASSERT_EQ(backend.inner.voices().size(), 1u);
  EXPECT_FLOAT_EQ(backend.inner.voices()[0].volume, 0.4f);
}

TEST_F(AudioControllerTest, ALevelsEndStopsTheMusicBeforeItsSound) {
  const std::vector<std::pair<GameState, const char*>> cases = {{GameState::Completed, "play won"},
                                                                {GameState::Gameover, "play over"}};
  player->RegisterEvents();
  for (const auto& [state, sound] : cases) {
    // Each end of a level stops the music, so it is started afresh for each case and that start is
    // wiped from the log. What remains must be the stop first and the closing sound second.
    player->PlayMusic("battle", true);
    backend.log.clear();
    Post(state);
    EXPECT_EQ(backend.log, (std::vector<std::string>{"stop battle", sound}));
  }
}

TEST_F(AudioControllerTest, UnregisteredOrGoneItHearsNothing) {
  player->RegisterEvents();
  player->UnregisterEvents();
  Post(GameplayAction::BUY_GUN);
  Post(GameState::Starting);
  player->RegisterEvents();
  Engine::Destroy(&player->gameObject());
  // The step lets the destruction take effect before the next post. Handlers left on the bus at
  // that point would still answer for a controller that is gone.
  Step();
  Post(GameplayAction::BUY_GUN);
  EXPECT_EQ(backend.log, std::vector<std::string>{});
}

TEST_F(AudioControllerTest, TheGameControllerRegistersTheSoundsWithItsOwnHandlers) {
  // Neither RegisterEvents nor a step is called here, so the sounds must be registered while the
  // component is being added.
  SceneObject::Create("Game")->AddComponent<GameController>();
  Post(GameplayAction::BUY_GUN);
  EXPECT_EQ(backend.log, std::vector<std::string>{"play bought"});
}

}  // namespace
}  // namespace Tavrin::Plumeward
