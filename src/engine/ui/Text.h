#pragma once
// A line of UI text: the string, its colour and its point size. Rendering comes
// with the UI canvas; the setters are the one way in, so a drawn text can later
// know when its cached image is stale.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {

class Text : public Component {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string_view text);
  Color color() const { return m_color; }
  void SetColor(Color color);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int fontSize);

 private:
  std::string m_text;
  Color m_color = Color::White();
  int m_fontSize = 14;
};

}  // namespace Tavrin::Engine
