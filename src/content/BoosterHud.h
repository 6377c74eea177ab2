#pragma once
// The boosters' pieces of the HUD and the main screen: the column of running
// boosters (icon and countdown each) and the round button that opens the
// booster shop. Each builds into a zone the screen laid out.
namespace Tavrin::Engine {
class Button;
class RectTransform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class ActiveBoosterDrawer;

// Entries 120 x 124 in a column from the zone's top.
ActiveBoosterDrawer* BuildActiveBoosterList(Engine::RectTransform& zone);
// Fills the zone (at least 144 x 144); the screen binds its click.
Engine::Button* BuildBoosterShopButton(Engine::RectTransform& zone);

}  // namespace Tavrin::Plumeward
