#pragma once
// A fresh application with a screen of known size, a main camera and helpers
// to place plain or textured sprites.
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

class RenderTest : public EngineTest {
 public:
  // 20 x 10 world units on a 200 x 100 output: 10 pixels per unit.
  static constexpr int kWidth = 200, kHeight = 100;

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_savedWidth = Engine::Screen::width();
    m_savedHeight = Engine::Screen::height();
    Engine::Screen::SetSize(kWidth, kHeight);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Engine::Screen::SetSize(m_savedWidth, m_savedHeight);
  }

  Engine::Camera* MakeCamera(Engine::Vec3 position = {0, 0, -10}, float size = 5) {
    auto* o = Engine::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetLocalPosition(position);
    auto* cam = o->AddComponent<Engine::Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = Engine::Color::Black();
    return cam;
  }

  // A plain rectangle of width x height pixels at 100 pixels per unit.
  static std::shared_ptr<const Engine::Sprite> PlainSprite(int width, int height, Engine::Vec2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Engine::Sprite>();
    s->width = width;
    s->height = height;
    s->pivot = pivot;
    return s;
  }

  Engine::SpriteRenderer* MakeSprite(std::string name, Engine::Vec3 position,
                                     std::shared_ptr<const Engine::Sprite> sprite, Engine::Color color,
                                     std::string_view layer = "Default", int order = 0) {
    auto* o = Engine::SceneObject::Create(std::move(name));
    o->transform().SetLocalPosition(position);
    auto* r = o->AddComponent<Engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->color = color;
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
  }

  Engine::TextureStore store;

 private:
  int m_savedWidth = 0, m_savedHeight = 0;
};

}  // namespace Tavrin::Testing

namespace Tavrin::Engine {
inline void PrintTo(const Rgba8& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace Tavrin::Engine
