#pragma once
// A 1080 x 1920 screen (one screen pixel per canvas unit at the reference
// resolution), scripted pointer input feeding the event system, and helpers
// that build UI elements.
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_savedWidth = Engine::Screen::width();
    m_savedHeight = Engine::Screen::height();
    Engine::Screen::SetSize(1080, 1920);
    input = std::make_unique<Engine::InputService>(*app, script);
    events = std::make_unique<Engine::EventSystem>(*app);
  }
  void TearDown() override {
    events.reset();
    input.reset();
    EngineTest::TearDown();
    Engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  static Engine::Canvas* MakeCanvas(int sortingOrder = 0, std::string name = "Canvas") {
    return Engine::Canvas::Create(std::move(name), sortingOrder);
  }
  static Engine::RectTransform* Root(Engine::Canvas* canvas) { return canvas->rectTransform(); }

  // A rect anchored and pivoted at its parent's centre, `position` off it.
  static Engine::RectTransform* MakeRect(std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                                         Engine::Vec2 size) {
    auto* rect = Engine::RectTransform::Create(std::move(name), parent);
    rect->SetRect({0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return rect;
  }
  static Engine::UiImage* MakeImage(std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                                    Engine::Vec2 size) {
    return MakeRect(std::move(name), parent, position, size)->gameObject().AddComponent<Engine::UiImage>();
  }
  static Engine::Button* MakeButton(std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                                    Engine::Vec2 size) {
    return MakeImage(std::move(name), parent, position, size)->gameObject().AddComponent<Engine::Button>();
  }

  // Screen pixels of a canvas point given from the screen centre (scale 1).
  static Engine::Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

  // Each of these is one frame of input, stepped at once.
  void Press(Engine::Vec2 screen) {
    script.PressAt(screen).EndFrame();
    Step();
  }
  void MoveTo(Engine::Vec2 screen) {
    script.MoveTo(screen).EndFrame();
    Step();
  }
  void Release() {
    script.Release().EndFrame();
    Step();
  }
  void Tap(Engine::Vec2 screen) {
    script.PressAt(screen).Release().EndFrame();
    Step();
  }

  Engine::ScriptedInputBackend script;
  std::unique_ptr<Engine::InputService> input;
  std::unique_ptr<Engine::EventSystem> events;

 private:
  int m_savedWidth = 0, m_savedHeight = 0;
};

}  // namespace Tavrin::Testing
