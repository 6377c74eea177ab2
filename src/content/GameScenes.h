#pragma once
// The game's scenes, built in code: Loading (the first), DataTransfer (the kept
// managers), Menu and Gameplay.
#include "flow/GameScene.h"

namespace Tavrin::Engine {
class SceneManager;
}

namespace Tavrin::Plumeward {

class GameCatalogue;

// The scenes read their assets from `catalogue`, which must outlive them. With
// `drillEveryFrames` above 0 the kept managers also play and save that often
// for the crash drill (DrillPlay). With `startLevel` above 0 (1-based) the
// loading scene goes straight to the gameplay scene, on that level, made the
// record's current one and unlocked; the caller checks it is a level. Else
// the loading scene goes on to `firstScene`.
void RegisterGameScenes(Engine::SceneManager& scenes, GameCatalogue& catalogue, int drillEveryFrames = 0,
                        int startLevel = 0, GameScene firstScene = GameScene::Menu);

}  // namespace Tavrin::Plumeward
