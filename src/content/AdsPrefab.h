#pragma once
// The ad service of the game: the ad manager, kept across scenes from
// start-up, whose controller template is the mobile network's controller with
// all five units and the consent component over a copy of `config`.
namespace Tavrin {
class AdmobConfig;
}
namespace Tavrin::Engine {
class Prefab;
}

namespace Tavrin::Plumeward {

Engine::Prefab AdmobControllerPrefab(const AdmobConfig& config);
void BuildAdManager(const AdmobConfig& config);

}  // namespace Tavrin::Plumeward
