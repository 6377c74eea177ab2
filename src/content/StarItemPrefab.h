#pragma once
// The star of an upgrade-level row (the HUD's gun panel, the shop's entries):
// a square image with StarItemUI, "star_on" when active and "star_off" when
// not, which differ by shape as well as colour.
#include "engine/core/Prefab.h"

namespace Tavrin::Plumeward {

Engine::Prefab StarItemPrefab(float size);

}  // namespace Tavrin::Plumeward
