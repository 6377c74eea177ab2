/*
 * Runs a scene change as fade out, load, fade in. GotoScene raises the loading flag and gives
 * FadeOut a callback that loads the scene after DURATION; the sceneLoaded handler, subscribed on
 * enable and removed on disable, then starts the fade in and lowers the flag. The blocker goes on
 * when a fade out begins and off when a fade in ends.
 */
#include "flow/ScreenFader.h"

#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/UiImage.h"
#include "foundation/Timer.h"

namespace Tavrin::Plumeward {

void ScreenFader::OnEnable() { Engine::SceneManager::Current().sceneLoaded.Add(this, &ScreenFader::OnSceneLoaded); }

void ScreenFader::OnDisable() {
  Engine::SceneManager::Current().sceneLoaded.Remove(this, &ScreenFader::OnSceneLoaded);
  // The fade's wait ended with the object: that load will never come.
  if (m_isLoading) {
    Engine::Log::Warning("ScreenFader: deactivated before scene '", m_pendingScene, "' loaded");
    m_isLoading = false;
    SetBlocking(false);
  }
}

void ScreenFader::SetBlocking(bool blocking) {
  if (Engine::UiImage* image = m_blocker.Get()) image->SetEnabled(blocking);
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
  if (Engine::Animator* anim = m_animator.Get()) anim->SetTrigger("fade_out");
  SetBlocking(true);
  Timer::Schedule(*this, DURATION, std::move(onComplete));
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
  if (Engine::Animator* anim = m_animator.Get()) anim->SetTrigger("fade_in");
  Timer::Schedule(*this, DURATION, [this, done = std::move(onComplete)] {
    SetBlocking(false);
    if (done) done();
  });
}

void ScreenFader::GotoScene(std::string_view sceneName) {
  if (m_isLoading) return;
  if (!Engine::SceneManager::Current().IsRegistered(sceneName)) {
    Engine::Log::Error("ScreenFader: no scene '", sceneName, "' to go to");
    return;
  }
  // Checked before the flag is raised: an inactive fader is not subscribed to sceneLoaded, so the
  // flag would stay set and later calls would return at the top.
  if (!isActiveAndEnabled()) {
    Engine::Log::Error("ScreenFader: inactive, so scene '", sceneName, "' is not loaded");
    return;
  }
  m_isLoading = true;
  m_pendingScene = sceneName;
  FadeOut([name = m_pendingScene] { Engine::SceneManager::Current().LoadScene(name); });
}

void ScreenFader::OnSceneLoaded(const Engine::Scene&, Engine::LoadSceneMode) {
  const Engine::Animator* anim = m_animator.Get();
  // A scene loaded without a fade out finds the animator in another state and gets no fade in.
  if (anim && anim->IsInState(0, kCoveredState)) FadeIn();
  m_isLoading = false;
}

}  // namespace Tavrin::Plumeward
