#pragma once
// The first scene's driver: loads the data scene beside itself (where the kept
// managers claim their slots), reports the progress, then replaces everything
// not kept by the final scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handler.h"
#include "engine/core/SceneManager.h"
#include "flow/GameScene.h"

namespace Tavrin::Plumeward {

class LoadingScene : public Engine::Component {
 public:
  GameScene m_finalScene = GameScene::Menu;
  GameScene m_dataScene = GameScene::DataTransfer;
  Engine::Event<float> OnLoading;

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<Engine::AsyncOperation> m_loading;
  bool m_switched = false;
};

}  // namespace Tavrin::Plumeward
