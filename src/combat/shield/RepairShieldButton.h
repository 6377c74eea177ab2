#pragma once
// The HUD button that repairs the shield to full: it shows the repair price
// and a durability bar, and follows hits, upgrades and skill upgrades so both
// are current. The bar also empties when the level is lost, so a shield that
// broke never shows durability left.
#include "combat/shield/ShieldButton.h"

namespace Tavrin {
class ImageFilled;
}
namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class RepairShieldButton : public ShieldButton {
 public:
  Engine::Ref<Engine::Text> repairPriceText;  // optional
  Engine::Ref<ImageFilled> durabilityBar;     // optional

  // The button's click.
  void Repair();
  void UpdateUI() override;

  void RegisterEvents() override;
  void UnregisterEvents() override;
};

}  // namespace Tavrin::Plumeward
