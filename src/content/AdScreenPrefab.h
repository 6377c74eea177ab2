#pragma once
#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

// The kept screen of the simulated ad network (AdScreen): a top canvas over the
// fader with a dark full-screen cover that takes the pointer, the test ad's
// panel and the consent form's panel, all hidden until the network presents.
const Engine::Prefab& AdScreenPrefab();

}  // namespace Tavrin::Plumeward
