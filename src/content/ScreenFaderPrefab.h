#pragma once
#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

// The kept screen fader: a top canvas with a full-screen dark image that blocks
// the pointer while shown, an animator with the fade states, and its curtain.
const Engine::Prefab& ScreenFaderPrefab();

}  // namespace Tavrin::Plumeward
