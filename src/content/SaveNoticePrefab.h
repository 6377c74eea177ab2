#pragma once
#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

// The kept save-failure notice: a canvas over the dialogs and under the fader,
// with a hidden panel and its line near the top of the screen.
const Engine::Prefab& SaveNoticePrefab();

}  // namespace Tavrin::Plumeward
