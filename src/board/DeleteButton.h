#pragma once
// The bin on the HUD: pointer enter and leave go to the board's delete
// handlers. A finger lifted over it leaves it in the frame of the release, as
// the board expects, whatever the pointer device reports. A tap on it removes
// the unit a tap selected. Without a board it does nothing.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Tavrin::Plumeward {

class DeleteButton : public Engine::Component,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IPointerClickHandler {
 public:
  void OnPointerEnter(Engine::PointerEventData& event) override;
  void OnPointerClick(Engine::PointerEventData& event) override;
  void OnPointerExit(Engine::PointerEventData& event) override;
  void Update() override;
  void OnDisable() override { m_hovered = false; }

 private:
  void Leave();

  bool m_hovered = false;
};

}  // namespace Tavrin::Plumeward
