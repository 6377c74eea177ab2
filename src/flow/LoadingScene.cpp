#include "flow/LoadingScene.h"

#include "engine/time/Time.h"

namespace Tavrin::Plumeward {

void LoadingScene::Start() {
  Engine::Time::SetTargetFrameRate(60);
  m_loading = Engine::SceneManager::Current().LoadSceneAsync(Engine::EnumName(m_dataScene),
                                                               Engine::LoadSceneMode::Additive);
}

void LoadingScene::Update() {
  if (!m_loading) return;
  OnLoading.Invoke(m_loading->progress());
  // Loads take effect at the end of the frame: ask once.
  if (m_loading->isDone() && !m_switched) {
    m_switched = true;
    Engine::SceneManager::Current().LoadScene(Engine::EnumName(m_finalScene));
  }
}

}  // namespace Tavrin::Plumeward
