/*
 * Builds small canvases of images with press and drag probes, sends taps, presses and moves
 * through the fixture, and checks which element got each event and in what order. The probes
 * append lines such as "click:over" to one log, so an expected list fixes the order between
 * elements as well as the hits. Later siblings lie on top, so the order of the creation calls in a
 * test is part of its setup. Positions given to At are offsets from the middle of the screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/PointerProbes.h"

namespace Tavrin::Engine {
namespace {

using Testing::DragProbe;
using Testing::EventLog;
using Testing::PressProbe;
using ::testing::ElementsAre;

class PointerRouting : public Testing::UiTest {
 protected:
  // An image taking presses, centred `position` off its parent's centre.
  PressProbe* Target(std::string name, RectTransform* parent, Vec2 position, Vec2 size = {200, 200}) {
    // The image is what gets hit; the probe on the same object only receives the events.
    auto* probe = MakeImage(std::move(name), parent, position, size)->gameObject().AddComponent<PressProbe>();
    probe->log = &log;
    return probe;
  }
  // Only the clicks, in order.
  std::vector<std::string> Clicks() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind("click:", 0) == 0) out.push_back(line);
    return out;
  }

  EventLog log;
};

TEST_F(PointerRouting, TheLaterSiblingIsOnTopWhereElementsOverlap) {
  auto* root = Root(MakeCanvas());
  Target("under", root, {0, 0});
  Target("over", root, {100, 0});
  Tap(At(50, 0));    // both
  Tap(At(-80, 0));   // only the first
  EXPECT_THAT(Clicks(), ElementsAre("click:over", "click:under"));
}

TEST_F(PointerRouting, AChildIsOverItsParent) {
  auto* root = Root(MakeCanvas());
  auto* parent = Target("parent", root, {0, 0}, {400, 400});
  Target("child", parent->GetComponent<RectTransform>(), {0, 0}, {100, 100});
  Tap(At(0, 0));
  Tap(At(150, 150));
  EXPECT_THAT(Clicks(), ElementsAre("click:child", "click:parent"));
}

TEST_F(PointerRouting, CanvasSortingOrderComesBeforeCreationOrder) {
  auto* high = Root(MakeCanvas(5, "high"));
  auto* low = Root(MakeCanvas(0, "low"));
  auto* sameAsLow = Root(MakeCanvas(0, "later"));
  Target("onHigh", high, {0, 0});
  // These two cover the same area, x 200 to 400, on canvases of equal order, so only the age of
  // the canvas can decide.
  Target("onLow", low, {300, 0});
  Target("onLater", sameAsLow, {300, 0});
  Tap(At(0, 0));
  Tap(At(300, 0));  // equal orders: the canvas made later is on top
  EXPECT_THAT(Clicks(), ElementsAre("click:onHigh", "click:onLater"));
}

TEST_F(PointerRouting, ACanvasGroupNotBlockingRaycastsLetsThePointerThrough) {
  auto* root = Root(MakeCanvas());
  Target("beneath", root, {0, 0});
  auto* top = Target("top", root, {0, 0});
  auto* group = top->gameObject().AddComponent<CanvasGroup>();
  Tap(At(0, 0));
  // The group is on the target itself and blocks by default, as the first tap shows.
  group->blocksRaycasts = false;
  Tap(At(0, 0));
  EXPECT_THAT(Clicks(), ElementsAre("click:top", "click:beneath"));
}

TEST_F(PointerRouting, AnImageThatIsNoRaycastTargetLetsThePointerThrough) {
  auto* root = Root(MakeCanvas());
  Target("button", root, {0, 0});
  auto* decoration = MakeImage("decoration", root, {0, 0}, {300, 300});
  decoration->raycastTarget = false;
  Tap(At(0, 0));
  EXPECT_THAT(Clicks(), ElementsAre("click:button"));
}

TEST_F(PointerRouting, ABlockingImageWithoutHandlersSwallowsThePointer) {
  auto* root = Root(MakeCanvas());
  Target("button", root, {0, 0});
  MakeImage("overlay", root, {0, 0}, {1080, 1920});
  Tap(At(0, 0));
  // The click is lost rather than passed on: handlers are looked for among the parents of the
  // element hit, and the button is a sibling.
  EXPECT_TRUE(Clicks().empty());
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(PointerRouting, InactiveAndDisabledElementsAreNotHit) {
  auto* root = Root(MakeCanvas());
  Target("beneath", root, {0, 0});
  auto* hidden = Target("hidden", root, {0, 0});
  auto* disabled = Target("disabled", root, {0, 0});
  hidden->gameObject().SetActive(false);
  // Only the image is switched off; the object and its probe stay active, so this shows that the
  // hit depends on the image.
  disabled->GetComponent<UiImage>()->SetEnabled(false);
  Tap(At(0, 0));
  EXPECT_THAT(Clicks(), ElementsAre("click:beneath"));
}

TEST_F(PointerRouting, AMaskClipsThePointerToItsRect) {
  auto* root = Root(MakeCanvas());
  Target("beneath", root, {0, 0}, {1000, 1000});
  auto* viewport = MakeRect("viewport", root, {0, 0}, {200, 200});
  viewport->gameObject().AddComponent<RectMask2D>();
  // The row reaches from x -400 to 400 but the viewport only from -100 to 100, so x 300 is in the
  // row's rect and still outside the mask.
  Target("inside", viewport, {0, 0}, {800, 100});
  Tap(At(50, 0));   // in the viewport
  Tap(At(300, 0));  // on the clipped part of the row
  EXPECT_THAT(Clicks(), ElementsAre("click:inside", "click:beneath"));
}

TEST_F(PointerRouting, EventsBubbleToTheNearestAncestorTakingThem) {
  auto* root = Root(MakeCanvas());
  auto* button = Target("button", root, {0, 0}, {400, 200});
  auto* icon = MakeImage("icon", button->GetComponent<RectTransform>(), {0, 0}, {50, 50});
  Tap(At(0, 0));
  // Raycast reports the topmost element hit, the icon, even though the events went to its parent.
  EXPECT_EQ(events->Raycast(At(0, 0)), &icon->gameObject());
  EXPECT_THAT(log, ElementsAre("enter:button", "down:button", "up:button", "click:button"));
}

TEST_F(PointerRouting, EnterAndExitFollowThePointerAcrossNestedElements) {
  auto* root = Root(MakeCanvas());
  auto* outer = Target("outer", root, {0, 0}, {400, 400});
  Target("inner", outer->GetComponent<RectTransform>(), {0, 0}, {100, 100});
  Target("other", root, {600, 0}, {100, 100});
  MoveTo(At(150, 0));
  // The pointer is still within outer, so no exit is logged for it. Leaving both at once later
  // exits the child before the parent.
  MoveTo(At(0, 0));
  MoveTo(At(600, 0));
  MoveTo(At(-400, -800));
  EXPECT_THAT(log, ElementsAre("enter:outer", "enter:inner", "exit:inner", "exit:outer", "enter:other",
                               "exit:other"));
}

TEST_F(PointerRouting, UpGoesToThePressedElementWhereverThePointerLifts) {
  auto* root = Root(MakeCanvas());
  Target("a", root, {-300, 0});
  Target("b", root, {300, 0});
  Press(At(-300, 0));
  MoveTo(At(300, 0));
  Release();
  // No click, because the press was on a and the lift is over b; b sees no down or up either.
  EXPECT_THAT(log, ElementsAre("enter:a", "down:a", "exit:a", "enter:b", "up:a"));
}

TEST_F(PointerRouting, TheOverUiQueryAnswersForTheLastRoutedPointer) {
  auto* root = Root(MakeCanvas());
  Target("button", root, {0, 0});
  auto* glass = MakeImage("glass", root, {400, 0}, {200, 200});
  glass->raycastTarget = false;
  struct Case {
    Vec2 at;
    bool over;
  };
  for (Case c : {Case{At(0, 0), true}, Case{At(400, 0), false}, Case{At(-400, 0), false}}) {
    MoveTo(c.at);
    EXPECT_EQ(events->IsPointerOverGameObject(), c.over) << c.at.x;
  }
}

class DragRouting : public PointerRouting {
 protected:
  void SetUp() override {
    PointerRouting::SetUp();
    auto* root = Root(MakeCanvas());
    auto* area = MakeImage("area", root, {0, 0}, {800, 800});
    dragger = area->gameObject().AddComponent<DragProbe>();
    dragger->log = &log;
    // Takes presses but not drags, so one gesture splits: press events stay with the button and
    // drag events bubble up to the area.
    Target("button", area->GetComponent<RectTransform>(), {0, 0}, {200, 200});
  }
  DragProbe* dragger = nullptr;
};

TEST_F(DragRouting, ADragBeginsPastTheThresholdAndEndsThePressWithoutAClick) {
  Press(At(0, 0));
  MoveTo(At(0, 5));    // under the 10-pixel threshold
  MoveTo(At(0, 40));
  MoveTo(At(0, 60));
  Release();
  // The button gets its up as soon as the drag begins, so the release sends it nothing more and no
  // click follows.
  EXPECT_THAT(log, ElementsAre("enter:button", "down:button", "potential:area", "begin:area",
                               "up:button", "drag:area", "drag:area", "end:area"));
  // One entry for the begin and one for each drag, measured from the press point. The move to 40
  // causes both a begin and a drag, each with the full 40 and not just the part past the
  // threshold.
  EXPECT_THAT(dragger->travel, ElementsAre(Vec2{0, 40}, Vec2{0, 40}, Vec2{0, 60}));
}

TEST_F(DragRouting, SmallMovesStillClick) {
  Press(At(0, 0));
  MoveTo(At(3, 4));
  Release();
  EXPECT_THAT(Clicks(), ElementsAre("click:button"));
}

}  // namespace
}  // namespace Tavrin::Engine
