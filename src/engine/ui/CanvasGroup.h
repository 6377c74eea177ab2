#pragma once
// Settings shared by a whole UI subtree: an alpha that multiplies every
// element's under it (nested groups multiply too), whether its buttons and
// sliders take input, and whether it takes the pointer at all.
#include "engine/core/Component.h"

namespace Tavrin::Engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return m_alpha; }
  void SetAlpha(float alpha);  // clamped to 0..1
  // False: controls under it ignore the pointer and show their disabled look.
  bool interactable = true;
  // False: nothing under it is hit by the pointer; what lies beneath is.
  bool blocksRaycasts = true;

  // Whether every live group from `t` up lets controls take input.
  static bool InteractableAt(const Transform& t);

 private:
  float m_alpha = 1;
};

}  // namespace Tavrin::Engine
