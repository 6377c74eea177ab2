#pragma once
// The dim layer under open dialogs: on while the registry shows dialogs, off
// when they close. After every scene load it goes off and the registry forgets
// its dialogs, which went with the old scene.
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace Tavrin::Engine {
class UiImage;
}

namespace Tavrin::Panekit {

class DialogOverlay : public Engine::Component {
 public:
  // The image on this object, taken at creation.
  Engine::Ref<Engine::UiImage> overlay;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SwitchOn();
  void SwitchOff();
  void Switch(bool on);
  void OnSceneLoaded(const Engine::Scene& scene, Engine::LoadSceneMode mode);

  bool m_listening = false;  // to the registry, from Start
};

}  // namespace Tavrin::Panekit
