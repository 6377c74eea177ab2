/*
 * Checks the HUD's chest button against the chest list: the text of its count, its pulse, and the
 * events that make it redraw. MakeButton builds a canvas, a zone and the button inside it, and
 * keeps the zone and the button's component so that tests can read or destroy them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/ChestButtonPrefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ActionIds.h"
#include "foundation/ActionManagerExtension.h"
#include "progression/ChestFixture.h"
#include "screens/OpenChestButton.h"

namespace Tavrin::Plumeward::Testing {
namespace {

class ChestButtonTest : public ChestTest {
 protected:
  Engine::Button* MakeButton() {
    Engine::Canvas* canvas = Engine::Canvas::Create("HUD");
    zone = Engine::RectTransform::Create("Chest Button Zone", &canvas->transform());
    zone->SetSizeDelta({150, 150});
    Engine::Button* button = BuildChestButton(*zone);
    ui = button->GetComponent<OpenChestButton>();
    // One frame lets the new components start before a test reads the text.
    Step();
    return button;
  }
  std::string Count() const { return ui->m_chestRemainingCountingTxt->text(); }
  // The count's largest scale over `seconds`.
  float MostScale(double seconds) {
    // The pulse grows and shrinks, so a single reading could catch it at rest. Taking the largest
    // scale over many frames shows whether it moved at all.
    float most = 0;
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Step();
      most = std::max(most, ui->m_chestRemainingCountingTxt->transform().localScale().x);
    }
    return most;
  }

  Engine::RectTransform* zone = nullptr;
  OpenChestButton* ui = nullptr;
};

TEST_F(ChestButtonTest, CountsTheChestsAndPulsesWhileOneWaits) {
  Engine::Button* button = MakeButton();
  EXPECT_GE(button->GetComponent<Engine::RectTransform>()->sizeDelta().x, 144) << "a finger's touch";
  EXPECT_EQ(Count(), "x1");
  EXPECT_GT(MostScale(0.6), 1.1f);
  chests->OpenChest();
  EXPECT_EQ(Count(), "x0") << "redrawn as the chest opens";
  // Gives a pulse that was under way time to end; the measurement after it then expects the
  // resting scale.
  StepSeconds(3);
  EXPECT_FLOAT_EQ(MostScale(0.6), 1.0f) << "no pulse without a chest";
  // Changing the list tells nobody, so the text can only follow from the kill posted below. Four
  // digits also show the thousands separator.
  record->chests.resize(1234);
  ActionEventDispatcher::ActionManagerExtension::PostActionEvent(nullptr, ActionEventDispatcher::EnemyAction::DIE);
  EXPECT_EQ(Count(), "x1,234") << "redrawn on a kill, which may drop a chest";
}

TEST_F(ChestButtonTest, OutlivesTheChestControllerAndTheBus) {
  MakeButton();
  // The button must cope with a controller that is gone: the count falls back to 0. Destroying the
  // zone afterwards checks that the button can also be torn down in that state.
  Engine::Destroy(&chests->gameObject());
  Step();
  ui->UpdateUI();
  EXPECT_EQ(Count(), "x0");
  Engine::Destroy(&zone->gameObject());
  Step();
}

}  // namespace
}  // namespace Tavrin::Plumeward::Testing
