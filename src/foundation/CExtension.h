#pragma once
// Sets the text and colour of an object's Text component. An absent object or
// an object without a Text is left alone.
#include <string_view>

#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class SceneObject;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin {

class CExtension {
 public:
  CExtension() = delete;

  static void SetText(Engine::SceneObject* object, std::string_view value);
  static void SetText(Engine::Text* text, std::string_view value);
  static void SetTextColor(Engine::SceneObject* object, Engine::Color color);
};

}  // namespace Tavrin
