#include "engine/ui/Text.h"

namespace Tavrin::Engine {

void Text::SetText(std::string_view text) { m_text.assign(text); }

void Text::SetColor(Color color) { m_color = color; }

void Text::SetFontSize(int fontSize) { m_fontSize = fontSize; }

}  // namespace Tavrin::Engine
