#pragma once
// An enemy's hit-point bar in the world: a background and a fill sprite that
// grows from the left, gliding to each new value like every fill bar. Taken
// from its pool by the enemy's visuals and deactivated when the enemy goes.
#include "engine/core/SceneObject.h"
#include "screens/ImageFilled.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

class HealthBar : public ImageFilled {
 public:
  // Where damage numbers appear.
  Engine::Ref<Engine::SceneObject> floatingDamagePoint;
  // The fill, its pivot at its left edge; its x scale shows the value.
  Engine::Ref<Engine::SpriteRenderer> m_fillSprite;

  void UpdateValue(float progress, bool isReverse = false) override;
  // The value drawn now, on its way to fillAmount().
  float shownFill() const { return m_shown; }

  // Handed out again: full at once, with no glide from its last life.
  void OnEnable() override;
  void Update() override;

 private:
  void Draw();

  float m_shown = 1;
  float m_from = 1;
  float m_glide = 1;  // 0..1 through the glide
};

}  // namespace Tavrin::Plumeward
