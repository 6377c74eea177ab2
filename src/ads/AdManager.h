#pragma once
// Starts the ad service: a kept single instance that, when it awakes, builds
// a copy of its controller template at the origin and calls Init on it. The
// copy claims the single AdsController itself (and survives scene loads); a
// second manager, or a copy that finds a controller already there, is gone
// and initialises nothing.
#include "ads/AdsPlatform.h"
#include "engine/core/Prefab.h"
#include "foundation/Singleton.h"

namespace Tavrin {

class AdManager : public Singleton<AdManager> {
 public:
  // Which network the build is for; nothing reads it.
  AdsPlatform adsPlatform = AdsPlatform::Admob;
  // The controller object to create.
  Engine::Prefab adsController;

  void Awake() override;
};

}  // namespace Tavrin
