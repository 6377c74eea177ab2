#include "app/BotSight.h"

#include "board/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::Plumeward::BotSight {

std::optional<Engine::Vec2> ScreenCentre(const Engine::Component& element) {
  const auto* rect = element.GetComponent<Engine::RectTransform>();
  if (!rect) return std::nullopt;
  const Engine::Rect r = rect->screenRect();
  return Engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

std::optional<Engine::Vec2> ScreenOf(const Node& node) {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return std::nullopt;
  const Engine::Vec3 p = camera->WorldToScreenPoint(node.transform().position());
  return Engine::Vec2{p.x, p.y};
}

Engine::Button* ButtonNamed(const Engine::SceneObject& root, std::string_view name) {
  std::vector<Engine::Button*> buttons;
  root.GetComponentsInChildren(buttons);
  for (Engine::Button* button : buttons)
    if (button->gameObject().name() == name && button->IsInteractable()) return button;
  return nullptr;
}

}  // namespace Tavrin::Plumeward::BotSight
