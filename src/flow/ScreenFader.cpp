#include "flow/ScreenFader.h"

#include "engine/render/Animator.h"
#include "engine/ui/UiImage.h"
#include "foundation/Timer.h"

namespace Tavrin::Plumeward {

void ScreenFader::OnEnable() { Engine::SceneManager::Current().sceneLoaded.Add(this, &ScreenFader::OnSceneLoaded); }

void ScreenFader::OnDisable() {
  Engine::SceneManager::Current().sceneLoaded.Remove(this, &ScreenFader::OnSceneLoaded);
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
  m_isLoading = true;
  FadeOut([name = std::string(sceneName)] { Engine::SceneManager::Current().LoadScene(name); });
}

void ScreenFader::OnSceneLoaded(const Engine::Scene&, Engine::LoadSceneMode) {
  const Engine::Animator* anim = m_animator.Get();
  if (anim && anim->IsInState(0, kCoveredState)) FadeIn();
  m_isLoading = false;
}

}  // namespace Tavrin::Plumeward
