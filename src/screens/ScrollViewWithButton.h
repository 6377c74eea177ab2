#pragma once
// Moves the scroll view on its object while its arrow buttons are held, by
// `scrollSpeed` of the normalized position per frame (not per second), never
// starting a step from beyond either end.
#include "engine/core/Component.h"

namespace Tavrin::Engine {
class ScrollRect;
}

namespace Tavrin::Plumeward {

class ScrollButton;

class ScrollViewWithButton : public Engine::Component {
 public:
  // Any may be left unset.
  void SetButtons(ScrollButton* left, ScrollButton* right, ScrollButton* up, ScrollButton* down);
  void SetScrollSpeed(float speed) { m_scrollSpeed = speed; }

  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<ScrollButton> m_leftBtn, m_rightBtn, m_upBtn, m_downBtn;
  float m_scrollSpeed = 0.01f;
  Engine::Ref<Engine::ScrollRect> m_scrollRect;
};

}  // namespace Tavrin::Plumeward
