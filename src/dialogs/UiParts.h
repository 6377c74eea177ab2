#pragma once
// Building blocks for dialog and screen templates: rects with an image, a
// label or a skinned button, placed by their anchored position from the
// middle of their parent (anchors and pivot at the centre) unless stretched.
#include <string>
#include <string_view>

#include "dialogs/DialogSkin.h"
#include "engine/ui/TextAnchor.h"

namespace Tavrin::Engine {
class Button;
class RectTransform;
class Slider;
class Text;
class Transform;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Panekit::UiParts {

// The least a button may measure each way, in canvas units: 9 mm on a phone.
inline constexpr float kMinTouch = 144;

Engine::RectTransform* Rect(Engine::Transform& parent, std::string name, Engine::Vec2 size,
                            Engine::Vec2 position = {});
// Anchored on the parent's corners: fills it.
Engine::RectTransform* Stretched(Engine::Transform& parent, std::string name);

Engine::UiImage* Image(Engine::Transform& parent, std::string name, DialogSkin::SpriteRef sprite, Engine::Vec2 size,
                       Engine::Vec2 position = {});

struct LabelStyle {
  int fontSize = 48;
  Engine::Color color = DialogSkin::kInk;
  bool bold = false;
  Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
  // An outline of this colour when its alpha is above 0.
  Engine::Color outline = Engine::Color::Clear();
  bool shadow = false;
};

Engine::Text* Label(Engine::Transform& parent, std::string name, std::string_view text, const LabelStyle& style,
                    Engine::Vec2 size, Engine::Vec2 position = {});

// A raised button of that colour with a white bold caption.
Engine::Button* SkinButton(Engine::Transform& parent, std::string name, SkinColor color, std::string_view caption,
                           Engine::Vec2 size, Engine::Vec2 position = {});

// A groove with a rounded fill of that colour growing with the value and a
// knob at its end; the value runs from 0 to 1. The slider's own rect is the
// touch area: `size` wide and at least kMinTouch high, the groove in its middle.
Engine::Slider* SkinSlider(Engine::Transform& parent, std::string name, SkinColor color, Engine::Vec2 size,
                           Engine::Vec2 position = {});

// The round closing button with a cross, drawn `diameter` across; the finger
// gets at least kMinTouch around it.
Engine::Button* CloseButton(Engine::Transform& parent, Engine::Vec2 position, float diameter = 110);
// Where that button sits on a panel of `panelSize`: the top right corner, clear
// of the title ribbon's tails, its touch area no more than 28 past the panel's side.
Engine::Vec2 CloseButtonAt(Engine::Vec2 panelSize);

}  // namespace Tavrin::Panekit::UiParts
