#pragma once
// The chest button as the HUD and the main screen place it: built into their
// "Chest Button Zone", a raised square with the chest and, on its corner, the
// count of chests waiting. The screen binds the returned button's click to its
// open-chest action.
namespace Tavrin::Engine {
class Button;
class RectTransform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

Engine::Button* BuildChestButton(Engine::RectTransform& zone);

}  // namespace Tavrin::Plumeward
