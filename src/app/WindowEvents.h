#pragma once
// The window's and the app's state events as the game hears them. Losing focus
// or going to the background pauses the game (its components hear
// OnApplicationPause: the record is saved there) and tells the current ad
// network the app is in the background; coming back undoes both. The network
// hears each change once, however many events report it. Leaving the screen
// (minimised, hidden, a phone app sent away) also stops the frames until it is
// back.
union SDL_Event;

namespace Tavrin::Engine {
class Application;
class FramePacer;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

void ApplyWindowEvent(const SDL_Event& e, Engine::Application& app, Engine::FramePacer& pacer);

}  // namespace Tavrin::Plumeward
