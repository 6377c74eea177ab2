// Every button and slider of every screen is a fair target for a thumb: inside the safe
// area and at least 144 x 144 canvas units (9 mm on a phone), on a 9:16 and a
// notched 9:21 phone and on a 3:4 tablet, through the real scenes and every
// dialog template the table names, their captions each on one line. No HUD
// button hides the lanes enemies walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogType.h"
#include "dialogs/DialogTypesSO.h"
#include "content/BattlefieldArt.h"
#include "dialogs/UiParts.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "support/RealGame.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Rect;

constexpr float kMinTouch = 144;  // canvas units

struct Device {
  const char* name;
  int width, height;
  Rect safeArea;  // screen pixels, y up
};

void PrintTo(const Device& device, std::ostream* os) { *os << device.name; }

// The tall phone loses 132 pixels to its notch and 84 to its rounded corners and home bar.
constexpr Device kDevices[] = {
    {"Phone9x16", 1080, 1920, {0, 0, 1080, 1920}},
    {"Phone9x21", 1080, 2520, {0, 84, 1080, 2520 - 84 - 132}},
    {"Tablet3x4", 1536, 2048, {0, 0, 1536, 2048}},
};

std::string PathOf(const Engine::Transform& t) {
  const Engine::Transform* parent = t.parent();
  return (parent ? PathOf(*parent) + "/" : std::string()) + t.gameObject().name();
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class TouchLayout : public Testing::RealGameTest, public ::testing::WithParamInterface<Device> {
 protected:
  void SetUp() override {
    Engine::Screen::SetSize(GetParam().width, GetParam().height);
    Engine::Screen::SetSafeArea(GetParam().safeArea);
    RealGameTest::SetUp();
  }

  // Each live button or slider that takes a touch (under `root` when given: a dialog may
  // have none): inside the safe area (a button in a scroll view only as far as
  // its viewport shows it) and big enough.
  void ExpectEveryButtonTouchable(const std::string& screen, Engine::Transform* root = nullptr) {
    Engine::Canvas::UpdateAll();
    int checked = 0;
    for (Engine::Button* button : root ? AllActiveUnder<Engine::Button>(*root) : AllActive<Engine::Button>())
      if (button->interactable) checked += ExpectTouchable(screen, *button);
    for (Engine::Slider* slider : root ? AllActiveUnder<Engine::Slider>(*root) : AllActive<Engine::Slider>())
      if (slider->interactable) checked += ExpectTouchable(screen, *slider);
    if (!root) {
      EXPECT_GT(checked, 0) << screen << " has no button to check";
    }
  }

  // Whether the control shows on screen at all; if so, its checks are made.
  static bool ExpectTouchable(const std::string& screen, Engine::Component& control) {
    auto* rect = control.GetComponent<Engine::RectTransform>();
    auto* canvas = control.gameObject().GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) return false;
    const Rect safe = Engine::Screen::safeArea();
    const std::string where = screen + ": " + PathOf(control.transform());
    Rect shown = rect->screenRect();
    const float scale = canvas->scaleFactor();
    EXPECT_GE(shown.width / scale + 0.5f, kMinTouch) << where << " is too narrow";
    EXPECT_GE(shown.height / scale + 0.5f, kMinTouch) << where << " is too low";
    for (Engine::Transform* up = control.transform().parent(); up; up = up->parent())
      if (up->gameObject().GetComponent<Engine::RectMask2D>())
        if (auto* viewport = up->gameObject().GetComponent<Engine::RectTransform>())
          shown = Intersect(shown, viewport->screenRect());
    if (shown.width <= 0 || shown.height <= 0) return false;
    constexpr float kSlack = 0.5f;  // pixels of rounding
    EXPECT_GE(shown.x, safe.x - kSlack) << where << " leaves the safe area on the left";
    EXPECT_GE(shown.y, safe.y - kSlack) << where << " leaves the safe area at the bottom";
    EXPECT_LE(shown.x + shown.width, safe.x + safe.width + kSlack) << where << " leaves the safe area on the right";
    EXPECT_LE(shown.y + shown.height, safe.y + safe.height + kSlack) << where << " leaves the safe area at the top";
    return true;
  }

  // Every caption on a live button fits its rect on one line, at this screen's
  // scale, as the text renderer lays it out: a wrapped caption spills off its face.
  static void ExpectCaptionsOnOneLine(const std::string& screen, Engine::Transform& root) {
    Engine::TextureStore store;
    Engine::TextCache texts(store);
    for (Engine::Button* button : AllActiveUnder<Engine::Button>(root))
      for (Engine::Text* text : AllActiveUnder<Engine::Text>(button->transform())) {
        auto* canvas = text->gameObject().GetComponentInParent<Engine::Canvas>();
        auto* rect = text->GetComponent<Engine::RectTransform>();
        if (text->text().empty() || !canvas || !rect) continue;
        const float scale = canvas->scaleFactor();
        const int pixels = static_cast<int>(std::lround(text->fontSize() * scale));
        const int wrap = static_cast<int>(std::lround(rect->rect().width * scale));
        const auto* wrapped = texts.Get(text->text(), pixels, text->fontStyle(), wrap, Engine::LineAlign::Center);
        ASSERT_NE(wrapped, nullptr) << "no font";
        const int wrappedHeight = wrapped->height;
        const auto* line = texts.Get(text->text(), pixels, text->fontStyle(), 0, Engine::LineAlign::Center);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(wrappedHeight, line->height)
            << screen << ": \"" << text->text() << "\" on " << PathOf(button->transform()) << " wraps";
      }
  }

  // A dialog's closing cross sits where every dialog keeps it: its panel's top right corner.
  static void ExpectCloseAtTheCorner(const std::string& dialog, Engine::Transform& root) {
    for (Engine::Button* button : AllActiveUnder<Engine::Button>(root)) {
      if (button->gameObject().name() != "Close") continue;
      const auto* panel = button->transform().parent()->gameObject().GetComponent<Engine::RectTransform>();
      ASSERT_NE(panel, nullptr) << dialog;
      const Engine::Vec2 at = button->GetComponent<Engine::RectTransform>()->anchoredPosition();
      const Engine::Vec2 corner = Panekit::UiParts::CloseButtonAt(panel->sizeDelta());
      EXPECT_NEAR(at.x, corner.x, 0.5f) << dialog;
      EXPECT_NEAR(at.y, corner.y, 0.5f) << dialog;
    }
  }
};

TEST_P(TouchLayout, TheMenu) {
  OpenScene(GameScene::Menu, 4);  // the intro has played
  ExpectEveryButtonTouchable("menu");
}

TEST_P(TouchLayout, TheHud) {
  OpenScene(GameScene::Gameplay, 1);
  ExpectEveryButtonTouchable("HUD");
}

// The HUD's buttons keep clear of the ground enemies walk on, from the shield
// to the right edge where they come in: the side buttons used to stand over it.
TEST_P(TouchLayout, NoHudButtonStandsOverTheLanes) {
  OpenScene(GameScene::Gameplay, 1);
  Engine::Canvas::UpdateAll();
  const Engine::Camera* cam = Engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const float walkBottom = cam->WorldToScreenPoint({0, Battlefield::kWalkBottom, 0}).y;
  const float walkTop = cam->WorldToScreenPoint({0, Battlefield::kWalkTop, 0}).y;
  const float shieldFace = cam->WorldToScreenPoint({Battlefield::kShieldFace, 0, 0}).x;
  ASSERT_LT(walkBottom, walkTop);
  int checked = 0;
  for (Engine::Button* button : AllActive<Engine::Button>()) {
    const auto* canvas = button->gameObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas || canvas->gameObject().name() != "HUD Canvas") continue;
    const Rect shown = button->GetComponent<Engine::RectTransform>()->screenRect();
    ++checked;
    const bool overWalk = shown.y < walkTop && shown.y + shown.height > walkBottom && shown.x + shown.width > shieldFace;
    EXPECT_FALSE(overWalk) << PathOf(button->transform()) << " spans screen y " << shown.y << " .. "
                           << shown.y + shown.height << " over the lanes at " << walkBottom << " .. " << walkTop;
  }
  EXPECT_GT(checked, 0);
}

// Each template shown over the level in play, as the game shows them.
TEST_P(TouchLayout, EveryDialog) {
  OpenScene(GameScene::Gameplay, 1);
  Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
  ASSERT_NE(dialogs, nullptr);
  const auto& names = catalogue->dialogs.dialogs;
  for (size_t type = 0; type < names.size(); ++type) {
    if (names[type].empty() || !Panekit::DialogTemplates::Find(names[type])) continue;
    dialogs->Show(static_cast<Panekit::DialogType>(type), Panekit::ShowType::REPLACE_CURRENT);
    StepSeconds(1);
    if (!dialogs->current) continue;  // it closed itself
    // The screen under the dialog's shade takes no tap.
    ExpectEveryButtonTouchable(names[type], &dialogs->current->transform());
    ExpectCloseAtTheCorner(names[type], dialogs->current->transform());
    ExpectCaptionsOnOneLine(names[type], dialogs->current->transform());
    while (dialogs->current) {
      dialogs->CloseCurrent();
      StepSeconds(0.6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, TouchLayout, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tavrin::Plumeward
