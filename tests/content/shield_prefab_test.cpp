/*
 * Checks the built shield and its two HUD buttons from the outside, by casting rays at the one and
 * tapping the others. The first test shoots rays from the enemies' side and looks at where they
 * stop. The HUD tests send scripted presses through the input service and event system, then read
 * the result from the shield, the stat, the coin record and the button labels. The shield, record
 * and stat come from the shared shield fixture, so its SetUp has to run first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/shield/RepairShieldButton.h"
#include "combat/shield/ShieldFixture.h"
#include "combat/shield/ShieldVisual.h"
#include "combat/shield/UpgradeShieldButton.h"
#include "content/GameLayers.h"
#include "content/ShieldHud.h"
#include "content/ShieldPrefab.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::LayerMask;
using Engine::Physics2D;
using Engine::Vec2;

using ShieldPrefabTest = Testing::ShieldTest;

// Enemies come from x 6 along their lanes and stop at the shield's face.
TEST_F(ShieldPrefabTest, TheShieldStandsAcrossEveryLaneWithItsFaceAtMinusThree) {
  EXPECT_EQ(shield->gameObject().layer(), GameLayer::Shield);
  EXPECT_TRUE(shield->gameObject().CompareTag(GameTag::Shield));
  EXPECT_NE(shield->GetComponent<ShieldVisual>(), nullptr);
  EXPECT_NE(bonus, nullptr);
  Step();
  const LayerMask shields = LayerMask::Of(GameLayer::Shield);
  for (float y : {0.4f, 1.5f, 3.0f, 4.5f, 5.6f}) {
    // The ray starts at x 6 and may run 20 units to x -14, so a face at -3 is met after 9 units.
    // The mask leaves other layers out.
    const Engine::RaycastHit2D hit = Physics2D::Raycast({6, y}, {-1, 0}, 20, shields);
    ASSERT_TRUE(hit) << "at y " << y;
    EXPECT_NEAR(hit.point.x, -3, 1e-4) << "at y " << y;
    EXPECT_EQ(hit.collider->GetComponent<Shield>(), shield);
  }
  // Just outside the outer lanes the rays must pass, so the shield ends between y 0.1 and 0.4
  // below and between 5.6 and 5.9 above.
  for (float y : {0.1f, 5.9f}) EXPECT_FALSE(Physics2D::Raycast({6, y}, {-1, 0}, 20, shields)) << "at y " << y;
}

// The HUD's shield buttons, pressed as a player presses them.
class ShieldHudTest : public Testing::ShieldTest {
 protected:
  void SetUp() override {
    ShieldTest::SetUp();
    input = std::make_unique<Engine::InputService>(*app, script);
    events = std::make_unique<Engine::EventSystem>(*app);
    buttons = BuildShieldButtons(Engine::Canvas::Create("HUD", 10)->transform());
    // The builder gets just a parent transform, so the buttons have to be told which shield they
    // serve before a tap can act on it.
    buttons.repair->SetShield(shield);
    buttons.upgrade->SetShield(shield);
    Step();
  }
  void TearDown() override {
    // Both objects were built over *app, so they go before the base fixture is torn down, in the
    // reverse order of their creation.
    events.reset();
    input.reset();
    ShieldTest::TearDown();
  }

  Engine::Rect Box(const Engine::Component* button) const {
    return button->GetComponent<Engine::RectTransform>()->screenRect();
  }
  void Tap(const Engine::Component* button) {
    const Engine::Rect box = Box(button);
    // Presses the middle of the button's box and releases within the same scripted frame. The Step
    // after it lets the app take that frame in.
    script.PressAt({box.x + box.width / 2, box.y + box.height / 2}).Release().EndFrame();
    Step();
  }

  // Declared before the service that reads it, so it is destroyed after it.
  Engine::ScriptedInputBackend script;
  std::unique_ptr<Engine::InputService> input;
  std::unique_ptr<Engine::EventSystem> events;
  ShieldButtons buttons;
};

TEST_F(ShieldHudTest, BothButtonsAreLargeEnoughToPressAndApart) {
  for (const Engine::Component* button : {static_cast<const Engine::Component*>(buttons.repair),
                                          static_cast<const Engine::Component*>(buttons.upgrade)}) {
    EXPECT_GE(Box(button).width, 150);
    EXPECT_GE(Box(button).height, 150);
  }
  const Engine::Rect repair = Box(buttons.repair), upgrade = Box(buttons.upgrade);
  EXPECT_LE(repair.x + repair.width, upgrade.x) << "side by side, not overlapping";
}

TEST_F(ShieldHudTest, TappingTheButtonsRepairsAndUpgradesTheShield) {
  EXPECT_EQ(buttons.repair->repairPriceText->text(), "80");
  EXPECT_EQ(buttons.upgrade->durabilityGainText->text(), "+100");
  EXPECT_EQ(buttons.upgrade->upgradePriceText->text(), "125");

  SetCoins(1000);
  shield->TakeDamage(40);
  // 40 damage is mended in one tap, back to 100, for the 80 shown: 1000 - 80 = 920.
  Tap(buttons.repair);
  EXPECT_FLOAT_EQ(shield->durability(), 100);
  EXPECT_EQ(record->coin, 920);
  // The upgrade costs the 125 shown: 920 - 125 = 795. The label then moves on to the price of the
  // next level.
  Tap(buttons.upgrade);
  EXPECT_EQ(stat.level, 4);
  EXPECT_EQ(record->coin, 795);
  EXPECT_EQ(buttons.upgrade->upgradePriceText->text(), "185");

  // The 795 coins left cover the 185 of this last upgrade. At the top level the label turns to
  // "Max" and the coin beside it is hidden.
  Tap(buttons.upgrade);
  ASSERT_TRUE(stat.IsMaxLevel());
  EXPECT_EQ(buttons.upgrade->upgradePriceText->text(), "Max");
  // Asserted before use, because the next line reaches through the reference.
  ASSERT_NE(buttons.upgrade->priceCoin.Get(), nullptr) << "the built button names its coin";
  EXPECT_FALSE(buttons.upgrade->priceCoin->activeSelf());
}

}  // namespace
}  // namespace Tavrin::Plumeward
