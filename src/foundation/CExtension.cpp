/*
 * Looks up an object's Text component and changes it; the object overload of SetText passes its
 * result to the Text overload, whose null check covers a missing component.
 */
#include "foundation/CExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Tavrin {

void CExtension::SetText(Engine::SceneObject* object, std::string_view value) {
  if (object) SetText(object->GetComponent<Engine::Text>(), value);
}

void CExtension::SetText(Engine::Text* text, std::string_view value) {
  if (text) text->SetText(value);
}

void CExtension::SetTextColor(Engine::SceneObject* object, Engine::Color color) {
  if (!object) return;
  if (auto* text = object->GetComponent<Engine::Text>()) text->SetColor(color);
}

}  // namespace Tavrin
