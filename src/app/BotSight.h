#pragma once
// What the autoplay bot can see of the screen: where a slot or a button is,
// and which button of a dialog carries a caption's name. Looking never changes
// the game.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class Button;
}

namespace Tavrin::Plumeward {

class Node;

namespace BotSight {

// The first T under any root of the current world; null for none.
template <class T>
T* FindInScene() {
  std::vector<Engine::SceneObject*> roots;
  Engine::World::Current().GetRoots(roots);
  for (Engine::SceneObject* root : roots)
    if (T* found = root->GetComponentInChildren<T>()) return found;
  return nullptr;
}

// The centre of a UI element on the screen; nullopt when it has no rect.
std::optional<Engine::Vec2> ScreenCentre(const Engine::Component& element);
// Where a board slot is on the screen; nullopt without a main camera.
std::optional<Engine::Vec2> ScreenOf(const Node& node);
// The active, interactable button named `name` under `root`; null for none.
Engine::Button* ButtonNamed(const Engine::SceneObject& root, std::string_view name);
// The same under any root of the current world.
Engine::Button* ButtonInScene(std::string_view name);

// Where a UI element inside a scrolled list is, against the list's view.
enum class InList { Shown, Above, Below, Unplaced };
InList PlaceInList(const Engine::Component& element);
// The drag that brings a list's entry that is above or below into view:
// a third of the view's height the right way from its middle.
struct Stroke {
  Engine::Vec2 from, to;
};
std::optional<Stroke> ScrollTowards(const Engine::Component& element);

// A tap, or a drag in its place, or neither.
struct Gesture {
  std::optional<Engine::Vec2> tap;
  std::optional<Stroke> drag;
  bool any() const { return tap || drag; }
};
// A tap on an active element; nothing on one that is hidden.
Gesture TapOn(const Engine::Component* element);
// A list's entry: tapped in view, scrolled to otherwise.
Gesture Reach(const Engine::Component& element);

}  // namespace BotSight
}  // namespace Tavrin::Plumeward
