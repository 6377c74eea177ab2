#pragma once
// A bar that shows a progress by the fill of its image (the base of the enemy
// health bar). The fill glides to each new value in a tenth of a second. With a
// root set, the bar copies the root's world rotation every frame.
#include "engine/core/Component.h"
#include "engine/core/Handler.h"

namespace Tavrin::Engine {
class UiImage;
}

namespace Tavrin {

class ImageFilled : public Engine::Component {
 public:
  static constexpr float kFillTime = 0.1f;

  Engine::UiImage* filledImage() const;
  void SetFilledImage(Engine::UiImage* image);
  // For subclasses and listeners; nothing here raises it.
  Engine::Event<> OnComplete;

  // progress in 0..1; isReverse shows 1 - progress.
  virtual void UpdateValue(float progress, bool isReverse = false);
  void Show(bool isShow);

  Engine::SceneObject* Root() const { return m_root.Get(); }
  void SetRoot(Engine::SceneObject* root) { m_root = root; }
  // The value the fill is heading for.
  float fillAmount() const { return m_fillAmount; }

  void Update() override;

 protected:
  Engine::Ref<Engine::UiImage> m_filledImg;
  float m_fillAmount = 0;

 private:
  Engine::Ref<Engine::SceneObject> m_root;
};

}  // namespace Tavrin
