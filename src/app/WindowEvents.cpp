/*
 * Translates SDL events into the game's pause state and frame pacing, then tells the ad network if
 * the pause state changed.
 */
#include "app/WindowEvents.h"

#include <SDL.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Application.h"
#include "engine/time/FramePacer.h"

namespace Tavrin::Plumeward {
namespace {

using namespace Engine;

void ApplyPauseAndPacing(const SDL_Event& e, Application& app, FramePacer& pacer) {
  if (e.type == SDL_APP_WILLENTERBACKGROUND) {
    app.SetPaused(true);
    pacer.SetBackground(true);
  }
  if (e.type == SDL_APP_DIDENTERFOREGROUND) {
    pacer.SetBackground(false);
    app.SetPaused(false);
  }
  // e.window is valid only for window events, as SDL_Event is a union.
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    // Minimising pauses and stops frames; hiding alone stops only the frames.
    case SDL_WINDOWEVENT_MINIMIZED: app.SetPaused(true); [[fallthrough]];
    case SDL_WINDOWEVENT_HIDDEN: pacer.SetBackground(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: app.SetPaused(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      pacer.SetBackground(false);
      app.SetPaused(false);
      break;
    // Being visible again brings the frames back, but a paused game waits for focus or restore.
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: pacer.SetBackground(false); break;
    default: break;
  }
}

}  // namespace

void ApplyWindowEvent(const SDL_Event& e, Application& app, FramePacer& pacer) {
  const bool wasPaused = app.isPaused();
  ApplyPauseAndPacing(e, app, pacer);
  // Focus loss followed by minimising pauses twice but notifies once, since the second event
  // changes nothing.
  if (app.isPaused() == wasPaused) return;
  // After the components: the record is saved before an ad can come up.
  if (Ads::AdNetwork* network = Ads::AdNetwork::Current())
    network->AppStateChanged.Invoke(app.isPaused() ? Ads::AppState::Background : Ads::AppState::Foreground);
}

}  // namespace Tavrin::Plumeward
