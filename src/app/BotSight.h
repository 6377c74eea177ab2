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

}  // namespace BotSight
}  // namespace Tavrin::Plumeward
