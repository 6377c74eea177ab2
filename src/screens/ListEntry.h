#pragma once
// The entries of a screen's list, which is rebuilt rather than patched: each
// a fresh copy of the list's template under the list's root, and its buttons
// bound to the screen.
#include <functional>

#include "engine/core/Prefab.h"

namespace Tavrin::Engine {
class Button;
class Object;
class SceneObject;
class Transform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

// A copy of `entryTemplate` under `root`, at its local origin with scale one;
// null without a root or a template.
Engine::SceneObject* AddEntry(Engine::Transform* root, const Engine::Prefab& entryTemplate);

// The button's click handlers are replaced by `action`, which lives no longer
// than `owner`, so an entry that outlives its screen calls nothing. Nothing
// without a button.
void ReplaceClick(Engine::Button* button, const Engine::Object* owner, std::function<void()> action);

}  // namespace Tavrin::Plumeward
