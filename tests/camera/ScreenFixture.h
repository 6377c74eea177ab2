#pragma once
// A fresh application with a main camera (half height 9.6, at (0, 0, -10)) on
// a screen a test sets; the screen's size and dpi are put back afterwards.
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

class ScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_width = Engine::Screen::width(), m_height = Engine::Screen::height(), m_dpi = Engine::Screen::dpi();
    auto* o = Engine::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetLocalPosition({0, 0, -10});
    cam = o->AddComponent<Engine::Camera>();
    cam->orthographicSize = 9.6f;
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::Screen::SetSize(m_width, m_height);
    Engine::Screen::SetDpi(m_dpi);
  }
  // A screen of that many pixels whose diagonal measures `inches`.
  static void SetScreen(int width, int height, float inches) {
    Engine::Screen::SetSize(width, height);
    Engine::Screen::SetDpi(std::sqrt(float(width) * float(width) + float(height) * float(height)) / inches);
  }

  Engine::Camera* cam = nullptr;

 private:
  int m_width = 0, m_height = 0;
  float m_dpi = 0;
};

}  // namespace Tavrin::Testing
