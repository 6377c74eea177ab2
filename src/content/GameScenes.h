#pragma once
// The game's scenes, built in code: Loading (the first), DataTransfer (the kept
// managers), Menu and Gameplay.
namespace Tavrin::Engine {
class SceneManager;
}

namespace Tavrin::Plumeward {

class GameCatalogue;

// The scenes read their assets from `catalogue`, which must outlive them.
void RegisterGameScenes(Engine::SceneManager& scenes, GameCatalogue& catalogue);

}  // namespace Tavrin::Plumeward
