/*
 * Creates list entries from a template and wires their buttons.
 */
#include "screens/ListEntry.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

Engine::SceneObject* AddEntry(Engine::Transform* root, const Engine::Prefab& entryTemplate) {
  if (!root || !entryTemplate) return nullptr;
  Engine::SceneObject* entry = entryTemplate.Instantiate(root);
  if (entry) Helper::AssignToRoot(root, &entry->transform(), {}, {1, 1, 1}, false);
  return entry;
}

void ReplaceClick(Engine::Button* button, const Engine::Object* owner, std::function<void()> action) {
  if (!button) return;
  // Cleared first, because onClick holds a list: adding alone would make one press run the old
  // action as well as the new.
  button->onClick.Clear();
  button->onClick.Add(Engine::Handler<>::From(std::move(action)).BoundTo(owner));
}

}  // namespace Tavrin::Plumeward
