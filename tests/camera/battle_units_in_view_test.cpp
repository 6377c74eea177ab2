// Every unit on a battle slot is wholly on screen, on each screen shape the
// game supports (9:16 and 9:21 phones, 3:4 tablets), whatever its gun: the
// smallest and the biggest art.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "board/BoardController.h"
#include "board/Node.h"
#include "board/NodeItem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

struct ScreenShape {
  const char* name;
  int width, height;
};

constexpr ScreenShape kShapes[] = {
    {"Phone9x16", 1080, 1920},
    {"Phone9x21", 1080, 2520},
    {"Tablet3x4", 1536, 2048},
};

void PrintTo(const ScreenShape& shape, std::ostream* os) { *os << shape.name; }

enum class GunArt { Smallest, Biggest };

class BattleUnitsInView : public Testing::RealGameTest,
                          public ::testing::WithParamInterface<std::tuple<ScreenShape, GunArt>> {
 protected:
  // The tested size is set before the base SetUp brings up the game, so whatever start-up reads
  // from the screen already has it.
  void SetUp() override {
    const ScreenShape shape = std::get<0>(GetParam());
    Engine::Screen::SetSize(shape.width, shape.height);
    RealGameTest::SetUp();
  }
  // The size goes back after the game is torn down, so teardown still runs on the tested shape.
  void TearDown() override {
    RealGameTest::TearDown();
    Engine::Screen::SetSize(m_width, m_height);
  }

 private:
  // These initialisers run when the fixture is constructed, before SetUp changes the size, so they
  // hold the size to go back to.
  int m_width = Engine::Screen::width(), m_height = Engine::Screen::height();
};

TEST_P(BattleUnitsInView, EveryBattleSlotShowsItsWholeUnit) {
  OpenScene(GameScene::Gameplay, 1);
  BoardController* board = BoardController::Ins();
  ASSERT_NE(board, nullptr);
  const int guns = static_cast<int>(catalogue->gunShop.gunStats.size());
  ASSERT_GT(guns, 0);
  // The first gun in the catalogue stands for the smallest art and the last for the biggest: with
  // ten guns, indices 0 and 9. With a single gun both cases use index 0.
  const int gun = std::get<1>(GetParam()) == GunArt::Smallest ? 0 : guns - 1;
  while (!board->IsAllNodeFull()) board->PlaceItem(gun);
  StepSeconds(1);  // grown in

  const Engine::Camera* cam = Engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // Viewport (0, 0) is the bottom left corner and (1, 1) the top right, so these two points bound
  // the visible rectangle in world units.
  const Engine::Vec3 low = cam->ViewportToWorldPoint({0, 0, 0}), high = cam->ViewportToWorldPoint({1, 1, 0});
  int units = 0;
  for (const auto& ref : board->nodeList) {
    const Node* node = ref.Get();
    ASSERT_NE(node, nullptr);
    if (node->nodeType != NodeType::Battle) continue;
    NodeItem* item = node->CurNodeItem();
    ASSERT_NE(item, nullptr);
    ++units;
    for (Engine::SpriteRenderer* sprite : AllActiveUnder<Engine::SpriteRenderer>(item->transform())) {
      // A disabled renderer or one without a sprite draws nothing, so its bounds do not matter
      // here.
      if (!sprite->enabled() || !sprite->sprite()) continue;
      const Engine::Bounds b = sprite->bounds();
      const std::string where = "slot at x " + std::to_string(node->transform().position().x) + ", y " +
                                std::to_string(node->transform().position().y) + ": " +
                                sprite->gameObject().name();
      // Absorbs float rounding at the edges: with the left edge at -5.4, a minimum of -5.4005
      // passes and -5.402 fails.
      constexpr float kSlack = 1e-3f;
      EXPECT_GE(b.min().x, low.x - kSlack) << where << " leaves the screen on the left, at x " << b.min().x;
      EXPECT_LE(b.max().x, high.x + kSlack) << where << " leaves the screen on the right, at x " << b.max().x;
      EXPECT_GE(b.min().y, low.y - kSlack) << where << " leaves the screen at the bottom";
      EXPECT_LE(b.max().y, high.y + kSlack) << where << " leaves the screen at the top";
    }
  }
  // Without a battle slot the loop above would check nothing and still pass.
  EXPECT_GT(units, 0);
}

// Three shapes by two arts make six runs, with names such as Phone9x21Biggest.
INSTANTIATE_TEST_SUITE_P(Shapes, BattleUnitsInView,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(GunArt::Smallest, GunArt::Biggest)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == GunArt::Smallest ? "Smallest" : "Biggest");
                         });

}  // namespace
}  // namespace Tavrin::Plumeward
