#pragma once
// Small builders for the screens made in code: rects, panels and labels.
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Tavrin::Plumeward::UiBuild {

// A rect under parent, anchored at `anchor` (0..1 on both axes), centred there
// at `offset`, of `size` canvas units.
Engine::RectTransform* Rect(std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                            Engine::Vec2 offset, Engine::Vec2 size);
Engine::UiImage* Panel(std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                       Engine::Vec2 size, Engine::Color color);
Engine::Text* Label(std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor, Engine::Vec2 offset,
                    Engine::Vec2 size, std::string_view text, int fontSize, Engine::Color color,
                    Engine::FontStyle style = Engine::FontStyle::Normal);

}  // namespace Tavrin::Plumeward::UiBuild
