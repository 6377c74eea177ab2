// A level in full play (enemies walking interpolated between fixed steps,
// units firing, effects and damage numbers, drops) drawn by the render
// service, frame after frame, against the plain one-sprite-at-a-time drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/BotProfile.h"
#include "data/UserDataHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderService.h"
#include "flow/GameController.h"
#include "flow/GameScene.h"
#include "support/GameScenesFixture.h"
#include "support/ReferenceDrawing.h"

namespace Tavrin::Plumeward {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // the game's window, the screen's shape

class PlayDrawingTest : public Testing::GameScenesTest {
 protected:
  void SetUp() override {
    GameScenesTest::SetUp();
    render = std::make_unique<Engine::RenderService>(*app, recorder);
  }
  void TearDown() override {
    render.reset();
    GameScenesTest::TearDown();
  }

  Testing::QuadRecorder recorder{kWidth, kHeight};
  std::unique_ptr<Engine::RenderService> render;
};

TEST_F(PlayDrawingTest, ALevelInPlayDrawsThePlainDrawingsQuadsToTheBit) {
  StartInput();
  UserDataHandler::Ins()->curLevelId = 4;
  Load(GameScene::Gameplay);
  ASSERT_NE(GameController::Ins(), nullptr);
  Engine::SceneObject::Create("Bot")->AddComponent<AutoplayBot>(finger, HabitsOf(BotProfile::Casual));
  int busiest = 0;
  for (int frame = 1; frame <= 60 * 15; ++frame) {
    Step();
    if (frame % 5 != 0) continue;
    ASSERT_TRUE(Testing::SameFrame(recorder.quads, render->lastFrame(), Testing::DrawnByReference(kWidth, kHeight)))
        << "frame " << frame;
    busiest = std::max(busiest, render->lastFrame().spritesDrawn);
  }
  EXPECT_GT(busiest, 100) << "the level was in play";
}

}  // namespace
}  // namespace Tavrin::Plumeward
