/*
 * Moves a slider by pointer and by code and checks its value, its visuals and its notifications.
 * The slider sits on a background image, and a stretched area inside that holds the fill and the
 * handle, which it moves through their anchors. Reported values go into `changes`, so a test can
 * check both how often and with what value listeners are called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace Tavrin::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// A 400-wide slider centred on the screen: its track runs from x = 340 to 740.
class SliderTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* background = MakeImage("slider", Root(MakeCanvas()), {0, 0}, {400, 40});
    slider = background->gameObject().AddComponent<Slider>();
    auto* area = RectTransform::Create("fill area", background->rectTransform());
    area->Stretch();
    auto* fill = RectTransform::Create("fill", area);
    fill->Stretch();
    // Fill and handle lie over the background; with raycastTarget off they leave the pointer to
    // it.
    fill->gameObject().AddComponent<UiImage>()->raycastTarget = false;
    auto* handle = RectTransform::Create("handle", area);
    // Anchored at a single x over the full height and 30 wide: moving both x anchors together
    // shifts the handle without changing its width.
    handle->SetRect({0, 0}, {0, 1}, {}, {30, 0});
    handle->gameObject().AddComponent<UiImage>()->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
  }
  // Gives screen pixels, not offsets from the centre; fractions outside 0 to 1 give points off the
  // track.
  static Vec2 OnTrack(float fraction) { return {340 + 400 * fraction, 960}; }

  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
  Press(OnTrack(0.25f));
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  MoveTo(OnTrack(0.75f));
  MoveTo(OnTrack(1.5f));  // past the end
  Release();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // One entry from the press and one per move; the release adds none, and 1.5 is reported as 1.
  EXPECT_THAT(changes, ElementsAre(FloatEq(0.25f), FloatEq(0.75f), FloatEq(1)));
}

TEST_F(SliderTest, TheRangeMapsTheTrack) {
  slider->minValue = 10;
  slider->maxValue = 20;
  Tap(OnTrack(0.3f));
  EXPECT_FLOAT_EQ(slider->value(), 13);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.4f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.4f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMax().x, 0.4f);
  Rect fill = slider->fillRect->screenRect();
  EXPECT_FLOAT_EQ(fill.x, 340);
  EXPECT_FLOAT_EQ(fill.width, 160);
}

TEST_F(SliderTest, SettingWithoutNotifyAndRepeatingAValueNotifyNothing) {
  slider->SetValueWithoutNotify(0.5f);
  slider->SetValue(0.5f);
  EXPECT_TRUE(changes.empty());
  slider->SetValue(7);  // clamped to the range
  EXPECT_THAT(changes, ElementsAre(FloatEq(1)));
}

TEST_F(SliderTest, NarrowingTheRangeClampsAndNotifiesOnTheNextFrame) {
  slider->SetValueWithoutNotify(0.9f);
  slider->maxValue = 0.5f;
  // maxValue is a plain field, so the clamp from 0.9 to 0.5 waits for the slider's next frame.
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_THAT(changes, ElementsAre(FloatEq(0.5f)));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
  slider->interactable = false;
  Press(OnTrack(0.25f));
  MoveTo(OnTrack(0.75f));
  Release();
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace Tavrin::Engine
