// The golden run: one level, one seed, the skilled bot at the pointer, a fixed
// number of frames, and a hash of where everything ended (the record, the
// board, the enemies, the shield, the wave, the random source) against a
// constant. It catches any change of the game's behaviour, meant or not.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/AutoplayBot.h"
#include "app/BotProfile.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "combat/enemies/Actor.h"
#include "combat/shield/Shield.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "support/GameScenesFixture.h"
#include "support/StateHash.h"
#include "waves/Onrush_WaveController.h"

namespace Tavrin::Plumeward {
namespace {

constexpr int kLevelId = 2;  // the third level: three kinds of enemy
constexpr unsigned kSeed = 20261224;
constexpr int kFrames = 60 * 50;
constexpr double kWallClock = 1.8e9;  // the day's timers and offers, the same on any day
constexpr uint64_t kGoldenHash = 0x27BC80C66CE7F9FDull;

class GoldenRunTest : public Testing::GameScenesTest {
 protected:
  // The seed from here on, a fresh record on the level, the skilled bot at the
  // pointer, kFrames frames.
  void Play() {
    Engine::WallClock::SetOverride([] { return kWallClock; });
    Engine::Random::InitState(kSeed);
    StartInput();
    UserDataHandler::Ins()->curLevelId = kLevelId;
    Load(GameScene::Gameplay);
    ASSERT_NE(GameController::Ins(), nullptr);
    bot = Engine::SceneObject::Create("Golden Bot")
              ->AddComponent<AutoplayBot>(finger, HabitsOf(BotProfile::Skilled));
    Step(kFrames);
  }

  void TearDown() override {
    GameScenesTest::TearDown();
    Engine::WallClock::ClearOverride();
  }

  // The record as saved, less what follows the wall clock or the settings.
  static void AddRecord(Testing::StateHash& hash) {
    UserDataFields fields = *UserDataHandler::Ins();
    fields.timeActions.clear();
    fields.setting = {};
    hash.Add(Engine::Json::ToJsonText(fields));
  }
  static void AddBoard(Testing::StateHash& hash) {
    for (const auto& ref : BoardController::Ins()->nodeList) {
      const Node* node = ref.Get();
      const NodeItem* item = node ? node->CurNodeItem() : nullptr;
      hash.Add(static_cast<uint64_t>(node ? static_cast<int>(node->state) + 1 : 0));
      hash.Add(static_cast<uint64_t>(item ? item->Id() + 1 : 0));
    }
  }
  static void AddEnemies(Testing::StateHash& hash) {
    const Onrush::Onrush_WaveController* wave = GameController::Ins()->CurWave();
    hash.Add(static_cast<uint64_t>(wave->CurrentWaveIndex()));
    for (const auto& ref : wave->enemyRemainings) {
      const Engine::SceneObject* enemy = ref.Get();
      if (!enemy) continue;
      hash.Add(enemy->transform().position());
      hash.Add(enemy->GetComponent<Actor>()->curHp());
      hash.Add(static_cast<uint64_t>(enemy->activeInHierarchy()));
    }
  }
  uint64_t FinalState() const {
    Testing::StateHash hash;
    AddRecord(hash);
    AddBoard(hash);
    AddEnemies(hash);
    hash.Add(GameController::Ins()->CurShield()->durability());
    hash.Add(static_cast<uint64_t>(bot->gestures()));
    hash.Add(static_cast<uint64_t>(Engine::Random::NextU32()));
    return hash.value();
  }

  Engine::Ref<AutoplayBot> bot;
};

TEST_F(GoldenRunTest, EndsInTheRecordedState) {
  Play();
  ASSERT_TRUE(bot.Get());
  ASSERT_GT(bot->gestures(), 10) << "the bot played";
  const uint64_t state = FinalState();
  char found[24];
  std::snprintf(found, sizeof found, "0x%016" PRIX64, state);
  EXPECT_EQ(state, kGoldenHash)
      << "The golden run ended in another state: it now hashes to " << found << ".\n"
      << "If your change alters the game's behaviour on purpose (content, tuning, combat, the bot's habits), "
         "put this value in kGoldenHash in the same commit and say so in its message.\n"
      << "If it should not have, look for what it changed in the run: a random draw added or moved, wall-clock "
         "time or the machine's speed read by the game, iteration in the order of pointers or hashes, a frame "
         "phase reordered, or a lookup (a pool's free copy, a target) that now picks another.";
}

}  // namespace
}  // namespace Tavrin::Plumeward
