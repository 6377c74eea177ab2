/*
 * Finds things on the screen for the bot and turns them into gestures. Lookups by name give a
 * button, ScreenCentre and ScreenOf give its or a slot's position, and Reach chooses between a tap
 * and a scrolling drag by where PlaceInList puts the element. Positions are computed at the moment
 * of the call, so a gesture should be used before the layout moves.
 */
#include "app/BotSight.h"

#include "board/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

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
  // A button of the right name that is not interactable does not end the search; a later one with
  // the same name can still match.
  for (Engine::Button* button : buttons)
    if (button->gameObject().name() == name && button->IsInteractable()) return button;
  return nullptr;
}

Engine::Button* ButtonInScene(std::string_view name) {
  std::vector<Engine::SceneObject*> roots;
  Engine::World::Current().GetRoots(roots);
  for (const Engine::SceneObject* root : roots)
    if (Engine::Button* found = ButtonNamed(*root, name)) return found;
  return nullptr;
}

namespace {

std::optional<Engine::Rect> ListView(const Engine::Component& element) {
  const auto* list = element.gameObject().GetComponentInParent<Engine::ScrollRect>();
  const auto* view = list ? list->GetComponent<Engine::RectTransform>() : nullptr;
  if (!view) return std::nullopt;
  return view->screenRect();
}

}  // namespace

// Screen y grows downwards.
InList PlaceInList(const Engine::Component& element) {
  const auto at = ScreenCentre(element);
  if (!at) return InList::Unplaced;
  const auto view = ListView(element);
  // An element outside any list counts as Shown, so Reach taps it directly. Inside a list the
  // centre decides, and an entry cut by the edge may still be tapped.
  if (!view || (at->y >= view->y && at->y <= view->y + view->height)) return InList::Shown;
  return at->y < view->y ? InList::Above : InList::Below;
}

std::optional<Stroke> ScrollTowards(const Engine::Component& element) {
  const InList place = PlaceInList(element);
  const auto view = ListView(element);
  if (!view || (place != InList::Above && place != InList::Below)) return std::nullopt;
  const Engine::Vec2 middle{view->x + view->width / 2, view->y + view->height / 2};
  // The content follows the finger, so an entry below needs an upward drag. For a view from y 100
  // with height 600 the middle is 400 and the third is -200: the stroke runs from 500 to 300.
  const float third = (place == InList::Below ? -view->height : view->height) / 3;
  return Stroke{{middle.x, middle.y - third / 2}, {middle.x, middle.y + third / 2}};
}

Gesture TapOn(const Engine::Component* element) {
  if (!element || !element->gameObject().activeInHierarchy()) return {};
  return {ScreenCentre(*element), std::nullopt};
}

Gesture Reach(const Engine::Component& element) {
  if (PlaceInList(element) == InList::Shown) return TapOn(&element);
  // An Unplaced element gets no stroke either, so the gesture is empty.
  return {std::nullopt, ScrollTowards(element)};
}

}  // namespace Tavrin::Plumeward::BotSight
