#pragma once
// The game's scenes, built in code: Loading (the first), DataTransfer (the kept
// managers), Menu and Gameplay.
namespace Tavrin::Engine {
class SceneManager;
}

namespace Tavrin::Plumeward {

void RegisterGameScenes(Engine::SceneManager& scenes);

}  // namespace Tavrin::Plumeward
