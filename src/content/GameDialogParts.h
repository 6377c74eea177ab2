#pragma once
// Pieces the game's dialog templates share, over the dialog skin: buttons with
// an icon and the click sound, icons by name that stay hidden while the icon
// is missing, a row of buttons centred in the panel, body text, and a volume
// row (icon, caption, slider). Every button here is at least kMinTouch on each
// side and every text at least 40 units high, so they read and hit on a phone.
#include <string>
#include <string_view>

#include "dialogs/DialogSkin.h"
#include "engine/math/Vector.h"

namespace Tavrin::Panekit {
class Dialog;
}
namespace Tavrin::Engine {
class Button;
class SceneObject;
class RectTransform;
class Slider;
class Text;
class Transform;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward::GameDialogParts {

// The shared dialog frame (BuildDialogFrame) with a title small enough that
// "LEVEL 30 CLEARED" keeps to one line of the ribbon. Returns the panel.
Engine::Transform& Frame(Engine::SceneObject& root, Panekit::Dialog& dialog, Engine::Vec2 panelSize,
                         std::string_view title);

// The GameIcon of that name (ShowIcon): while there is none, nothing is drawn.
Engine::UiImage* Icon(Engine::Transform& parent, std::string name, std::string_view icon, Engine::Vec2 size,
                      Engine::Vec2 position = {});

// A skin button with the click sound: the icon left of the caption, or the
// icon alone when the caption is empty (the caption stands alone, centred,
// while the icon is missing).
Engine::Button* IconButton(Engine::Transform& parent, std::string name, Panekit::SkinColor color, std::string_view icon,
                           std::string_view caption, Engine::Vec2 size, Engine::Vec2 position = {});

// The round closing button on a panel's top right corner, with the click sound.
Engine::Button* CloseButton(Engine::Transform& parent, Engine::Vec2 panelSize);

// A rect across the panel whose active children line up centred, `spacing` apart.
Engine::RectTransform* ButtonRow(Engine::Transform& parent, float width, float height, float y, float spacing = 40);

// `count` icons of that name in a row, the middle one of an odd row raised and larger.
void IconRow(Engine::Transform& parent, std::string_view icon, int count, float side, float y);

// The home and replay pair under a level's main button.
struct HomeAndReplay {
  Engine::Button* home = nullptr;
  Engine::Button* replay = nullptr;
};
HomeAndReplay HomeReplayRow(Engine::Transform& parent, float y);

Engine::Text* Body(Engine::Transform& parent, std::string name, std::string_view text, int fontSize, Engine::Vec2 size,
                   Engine::Vec2 position = {});

// The icon and caption on the left, a slider from 0 to 1 on the right.
Engine::Slider* VolumeRow(Engine::Transform& parent, std::string name, std::string_view icon, std::string_view caption,
                          float width, Engine::Vec2 position);

}  // namespace Tavrin::Plumeward::GameDialogParts
