// The bot in the real gameplay scene: it changes the game only through the
// pointer it is given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayBot.h"
#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "data/GameCatalogue.h"
#include "data/UserDataHandler.h"
#include "data/assets/AssetFile.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "foundation/Helper.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

// Takes the bot's frames as they fall due and throws their events away.
class DroppingBackend final : public Engine::InputBackend {
 public:
  explicit DroppingBackend(Engine::InputBackend& source) : m_source(source) {}
  void TakeEvents(std::vector<Engine::InputEvent>&) override {
    // The buffer is reused between calls, so it is emptied first or it would grow for the whole
    // run. The caller's vector is left unnamed and untouched: the game sees no events, while the
    // source is still drained on time.
    m_dropped.clear();
    m_source.TakeEvents(m_dropped);
  }

 private:
  Engine::InputBackend& m_source;
  std::vector<Engine::InputEvent> m_dropped;
};

class AutoplayBotTest : public Testing::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
    ASSERT_TRUE(catalogue) << error;
    GameController::Reset();
    // A store in memory gives each test a fresh record and keeps it away from any preferences on
    // disk.
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    NameGameLayers();
    RegisterGameScenes(app->scenes(), *catalogue);
    // This scene goes first because the record reached through UserDataHandler::Ins() is needed on
    // the next lines, before Gameplay is loaded.
    Helper::LoadScene(Engine::EnumName(GameScene::DataTransfer), false);
    Step(2);
    UserDataHandler::Ins()->curLevelId = 0;
    Helper::LoadScene(Engine::EnumName(GameScene::Gameplay), false);
    Step(2);
    ASSERT_NE(BoardController::Ins(), nullptr);
  }
  void TearDown() override {
    // Both were built on the app, so they go before the base class tears the engine down.
    events.reset();
    input.reset();
    EngineTest::TearDown();
    Engine::PlayerPrefs::SetStore(nullptr);
    GameController::Reset();
  }
  // The gun on every slot, -1 for none.
  static std::vector<int> Board() {
    std::vector<int> ids;
    for (const auto& ref : BoardController::Ins()->nodeList) {
      const Node* node = ref.Get();
      const NodeItem* item = node ? node->CurNodeItem() : nullptr;
      // A slot counts only when its node exists, is Full and holds an item; anything else gives
      // -1. The list keeps one entry per slot, so two snapshots compare slot by slot and a gun
      // that only moved still makes them differ.
      ids.push_back(node && node->state == NodeState::Full && item ? item->Id() : -1);
    }
    return ids;
  }

  std::unique_ptr<GameCatalogue> catalogue;
  // The order of these members matters: the later ones hold references to the earlier ones, and
  // destruction runs from the bottom up.
  Engine::ScriptedInputBackend botFinger;
  DroppingBackend dropped{botFinger};
  std::unique_ptr<Engine::InputService> input;
  std::unique_ptr<Engine::EventSystem> events;
};

// Connected: the game reads the bot's finger. Not: its input is lost on the way.
TEST_P(AutoplayBotTest, ActsOnlyThroughThePointer) {
  const bool connected = GetParam();
  // The two backends are different types, so one branch is cast to the shared base to give the
  // conditional a single reference type.
  input = std::make_unique<Engine::InputService>(*app, connected ? static_cast<Engine::InputBackend&>(botFinger) : dropped);
  events = std::make_unique<Engine::EventSystem>(*app);
  const int coins = UserDataHandler::Ins()->coin;
  // Coins and board are read before the bot exists, so later differences are measured from an
  // untouched start.
  const std::vector<int> board = Board();
  AutoplayBot* bot = Engine::SceneObject::Create("Bot")->AddComponent<AutoplayBot>(botFinger);
  StepSeconds(8);
  // Without this check the dropped case could pass simply because the bot never did anything.
  ASSERT_GT(bot->gestures(), 3) << "the bot tried its moves either way";
  if (connected) {
    EXPECT_LT(UserDataHandler::Ins()->coin, coins) << "it bought";
    EXPECT_NE(Board(), board) << "it moved and merged";
  } else {
    EXPECT_GE(UserDataHandler::Ins()->coin, coins) << "it bought nothing (the guns' kills may still pay)";
    EXPECT_EQ(Board(), board);
  }
}

INSTANTIATE_TEST_SUITE_P(Pointer, AutoplayBotTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Connected" : "Dropped"; });

}  // namespace
}  // namespace Tavrin::Plumeward
