#pragma once
// The quest button of the HUD and the main screen: the quest icon on a face
// filling its zone (at least 144 units), with the count of quests to claim
// ("x2") pulsing on its top edge, kept clear of the screen's edge. The screen
// binds the returned button's click.
namespace Tavrin::Engine {
class Button;
class RectTransform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

Engine::Button* BuildQuestButton(Engine::RectTransform& zone);

}  // namespace Tavrin::Plumeward
