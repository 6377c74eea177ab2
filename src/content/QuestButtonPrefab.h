#pragma once
// The quest button of the HUD and the main screen: the quest icon on a round
// face filling its zone, with the count of quests to claim ("x2") pulsing at
// its top right corner. The screen binds the returned button's click.
namespace Tavrin::Engine {
class Button;
class RectTransform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

Engine::Button* BuildQuestButton(Engine::RectTransform& zone);

}  // namespace Tavrin::Plumeward
