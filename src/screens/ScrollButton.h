#pragma once
// A button that reports whether it is held, for a scroll view moved by buttons.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Tavrin::Plumeward {

class ScrollButton : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  bool IsPointerDown() const { return m_isPointerDown; }

  void OnPointerDown(Engine::PointerEventData& event) override;
  void OnPointerUp(Engine::PointerEventData& event) override;

 private:
  bool m_isPointerDown = false;
};

}  // namespace Tavrin::Plumeward
