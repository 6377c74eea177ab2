#pragma once
// Fades the screen out, loads a scene and fades back in. Kept across scene
// loads. Its animator has the triggers "fade_out" and "fade_in" and a state
// "ScreenFader_Out" (fully covered); its full-screen image blocks the pointer
// while enabled. Waits run in game time.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handler.h"
#include "engine/core/SceneManager.h"
#include "foundation/Singleton.h"

namespace Tavrin::Engine {
class Animator;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class ScreenFader : public Singleton<ScreenFader> {
 public:
  static constexpr float DURATION = 0.37f;
  static constexpr std::string_view kCoveredState = "ScreenFader_Out";

  // Set by the builder of the fader's object.
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<Engine::UiImage> m_blocker;

  void FadeOut(std::function<void()> onComplete = {});
  void FadeIn(std::function<void()> onComplete = {});
  // Ignored while a load is in progress. A scene that cannot be reached (no
  // scene of that name, the fader inactive, or deactivated before the load)
  // is logged by name and leaves neither the loading flag nor the blocker on.
  void GotoScene(std::string_view sceneName);
  bool isLoading() const { return m_isLoading; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);
  void SetBlocking(bool blocking);

  bool m_isLoading = false;
  std::string m_pendingScene;  // while loading
};

}  // namespace Tavrin::Plumeward
