/*
 * Builds a small tab strip by hand and checks how the controller, its buttons and their pages
 * answer pointer events. The pages and the controller's four events write into one shared list of
 * strings, so a test can check what happened and in which order. Build wires everything and then
 * steps one frame, in which the controller initialises; most tests then clear the list to look at
 * their own action alone. Pointer handlers are called directly, without going through hit testing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "screens/TabButton.h"
#include "screens/TabContent.h"
#include "screens/TabController.h"
#include "support/EngineFixture.h"

namespace Tavrin {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vec3;
using Calls = std::vector<std::string>;

class RecordingPage : public TabContent {
 public:
  // Has to be set before the page loads, as LoadContent writes through it unchecked.
  Calls* calls = nullptr;
  void LoadContent() override { calls->push_back(gameObject().name() + " loaded"); }
};

// All five colours differ, so a comparison tells which look was applied.
const Color kIdle = Color::Hex(0x808080), kHover = Color::Hex(0x00FF00), kSelected = Color::Hex(0xFFFF00);
const Color kActiveText = Color::Hex(0x111111), kInactiveText = Color::Hex(0xEEEEEE);

class TabWidgetTest : public Testing::EngineTest {
 protected:
  // Three tabs at x = -300, 0 and 300, each with a page; `selected` is authored.
  void Build(int selected) {
    // Tabs, looks and listeners are all in place before the Step at the end. The controller raises
    // its init event within that step, so a listener added later would miss it. The index is used
    // unchecked and must be 0, 1 or 2.
    auto* root = RectTransform::Create("Tabs");
    holder = RectTransform::Create("Holder", root);
    auto* pages = RectTransform::Create("Pages", root);
    std::vector<TabButton*> buttons;
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Tab" + std::to_string(i);
      auto* rect = RectTransform::Create(name, holder);
      rect->SetAnchoredPosition({-300.0f + 300.0f * static_cast<float>(i), 10});
      auto* button = rect->gameObject().AddComponent<TabButton>();
      button->tabImage = rect->gameObject().AddComponent<Engine::UiImage>();
      button->btnText = RectTransform::Create("Label", rect)->gameObject().AddComponent<Engine::Text>();
      button->tabSelected = &RectTransform::Create("On", rect)->gameObject();
      button->tabInactive = &RectTransform::Create("Off", rect)->gameObject();
      auto* page = RectTransform::Create("Page" + std::to_string(i), pages)->gameObject().AddComponent<RecordingPage>();
      page->calls = &calls;
      button->content = page;
      buttons.push_back(button);
      pagesByIndex.push_back(page);
    }
    // Keeps the order as built. The controller moves tabs about in its own list, so tests look
    // tabs up here to get a fixed index.
    tabs = buttons;
    controller = root->gameObject().AddComponent<TabController>();
    controller->SetTabs(buttons, buttons[static_cast<size_t>(selected)], &holder->gameObject());
    TabController::Looks looks;
    looks.idleSprite = Sprite("idle");
    looks.idleColor = kIdle;
    looks.hoverSprite = Sprite("hover");
    looks.hoverColor = kHover;
    looks.selectedSprite = Sprite("selected");
    looks.selectedColor = kSelected;
    looks.activeTextColor = kActiveText;
    looks.inactiveTextColor = kInactiveText;
    controller->SetLooks(looks);
    controller->onInit.Add([this] { calls.push_back("init"); });
    controller->onSelected.Add([this] { calls.push_back("selected"); });
    controller->onEnter.Add([this] { calls.push_back("enter"); });
    controller->onExit.Add([this] { calls.push_back("exit"); });
    Step();
  }
  static std::shared_ptr<const Engine::Sprite> Sprite(const char* name) {
    auto s = std::make_shared<Engine::Sprite>();
    s->name = name;
    return s;
  }
  static std::string SpriteOf(TabButton* b) { return b->tabImage->sprite()->name; }
  bool PageShown(int i) const { return pagesByIndex[static_cast<size_t>(i)]->gameObject().activeSelf(); }
  // Each tab's place, in the order of the tabs as built.
  std::vector<float> Places() const {
    // Reads positions by build order, whatever the drawing order under the holder has become.
    std::vector<float> x;
    for (TabButton* b : tabs) x.push_back(b->transform().localPosition().x);
    return x;
  }

  RectTransform* holder = nullptr;
  TabController* controller = nullptr;
  std::vector<TabButton*> tabs;
  std::vector<RecordingPage*> pagesByIndex;
  Calls calls;
  Engine::PointerEventData pointer;
};

TEST_F(TabWidgetTest, InitShowsOnlyTheSelectedPageAndLoadsItAfterRaisingInit) {
  Build(1);
  EXPECT_FALSE(PageShown(0));
  EXPECT_TRUE(PageShown(1));
  EXPECT_FALSE(PageShown(2));
  // The order matters: init is raised first, and only then does the selected page load. Pages 0
  // and 2 are hidden without ever loading.
  EXPECT_EQ(calls, (Calls{"init", "Page1 loaded"}));
  EXPECT_EQ(tabs[0]->Controller(), controller);
  EXPECT_EQ(pagesByIndex[2]->Controller(), controller);
  EXPECT_EQ(controller->startPositions(), (std::vector<Vec3>{{-300, 10, 0}, {0, 10, 0}, {300, 10, 0}}));
  EXPECT_EQ(TabController::Ins(), controller);
}

TEST_F(TabWidgetTest, LooksMarkTheSelectedTabAndIdleTheOthers) {
  Build(1);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const bool selected = i == 1;
    TabButton* b = tabs[static_cast<size_t>(i)];
    EXPECT_EQ(b->tabSelected->activeSelf(), selected);
    EXPECT_EQ(b->tabInactive->activeSelf(), !selected);
    EXPECT_EQ(SpriteOf(b), selected ? "selected" : "idle");
    EXPECT_EQ(b->tabImage->color(), selected ? kSelected : kIdle);
    EXPECT_EQ(b->btnText->color(), selected ? kActiveText : kInactiveText);
  }
}

TEST_F(TabWidgetTest, ClickingTheSelectedTabKeepsItsPageAndDoesNotReloadIt) {
  Build(0);
  calls.clear();
  tabs[0]->OnPointerDown(pointer);
  EXPECT_TRUE(PageShown(0));
  // The click still raises the selected event, but no "Page0 loaded" comes with it.
  EXPECT_EQ(calls, Calls{"selected"});
}

TEST_F(TabWidgetTest, ClickingAnotherTabSwapsThePagesAndLoadsTheNewOne) {
  Build(0);
  calls.clear();
  tabs[2]->OnPointerDown(pointer);
  EXPECT_FALSE(PageShown(0));
  EXPECT_TRUE(PageShown(2));
  EXPECT_EQ(controller->selectedTab(), tabs[2]);
  // The page loads before the event is raised, so a listener finds the new content already loaded.
  EXPECT_EQ(calls, (Calls{"Page2 loaded", "selected"}));
  EXPECT_EQ(SpriteOf(tabs[2]), "selected");
  EXPECT_EQ(SpriteOf(tabs[0]), "idle");
}

TEST_F(TabWidgetTest, TheSelectedTabIsDrawnLastAtItsOwnPlace) {
  Build(1);
  controller->ResetTabButtons();
  ASSERT_EQ(holder->transform().childCount(), 3);
  // The last of the three children is drawn on top of its siblings. Reordering must not shift the
  // tabs along the strip, hence the check of their places right after.
  EXPECT_EQ(&holder->transform().GetChild(2)->gameObject(), &tabs[1]->gameObject());
  EXPECT_EQ(Places(), (std::vector<float>{-300, 0, 300}));
  tabs[0]->OnPointerDown(pointer);
  EXPECT_EQ(&holder->transform().GetChild(2)->gameObject(), &tabs[0]->gameObject());
  EXPECT_EQ(Places(), (std::vector<float>{-300, 0, 300}));
  // The chosen tab goes to the end and the others keep their order: {0, 1, 2} becomes {0, 2, 1}
  // with tab 1 selected, then {2, 1, 0} once tab 0 is clicked.
  EXPECT_EQ(controller->tabButtons(), (std::vector<TabButton*>{tabs[2], tabs[1], tabs[0]}));
}

TEST_F(TabWidgetTest, HoveringAnIdleTabShowsTheHoverLookAndLeavingRestoresIt) {
  Build(0);
  calls.clear();
  tabs[1]->OnPointerEnter(pointer);
  EXPECT_EQ(SpriteOf(tabs[1]), "hover");
  EXPECT_EQ(tabs[1]->tabImage->color(), kHover);
  tabs[1]->OnPointerExit(pointer);
  EXPECT_EQ(SpriteOf(tabs[1]), "idle");
  tabs[0]->OnPointerEnter(pointer);
  // Hovering the selected tab raises the enter event but leaves its look alone.
  EXPECT_EQ(SpriteOf(tabs[0]), "selected");
  EXPECT_EQ(calls, (Calls{"enter", "exit", "enter"}));
}

TEST_F(TabWidgetTest, SetActiveTabSelectsInRangeWithoutTouchingThePages) {
  Build(0);
  calls.clear();
  // With three tabs, 3 is one past the end and -1 one before the start; both leave the selection
  // as it was.
  controller->SetActiveTab(3);
  controller->SetActiveTab(-1);
  EXPECT_EQ(controller->selectedTab(), tabs[0]);
  controller->SetActiveTab(2);
  EXPECT_EQ(controller->selectedTab(), tabs[2]);
  // The selection and the looks change, but page 0 stays up and no event is raised. A caller that
  // wants the page swapped as well has to go through a click.
  EXPECT_TRUE(PageShown(0));
  EXPECT_FALSE(PageShown(2));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(SpriteOf(tabs[2]), "selected");
}

TEST_F(TabWidgetTest, AButtonWithoutAControllerForwardsNothing) {
  // Made without a controller, so each handler has to cope with having none to forward to.
  auto* loose = SceneObject::Create("Loose")->AddComponent<TabButton>();
  loose->OnPointerDown(pointer);
  loose->OnPointerEnter(pointer);
  loose->OnPointerExit(pointer);
  EXPECT_EQ(loose->Controller(), nullptr);
}

}  // namespace
}  // namespace Tavrin
