#pragma once
// The HUD button that upgrades the shield: it shows what the next upgrade adds
// ("+50") and its price, and follows skill upgrades, whose price reduction
// changes the shield's upgrade price. At the maximum level, where no upgrade
// is sold, it shows "Max" in place of the price, no gain and no coin.
#include <string_view>

#include "combat/shield/ShieldButton.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class UpgradeShieldButton : public ShieldButton {
 public:
  static constexpr std::string_view kMaxText = "Max";

  Engine::Ref<Engine::Text> durabilityGainText;  // optional
  Engine::Ref<Engine::Text> upgradePriceText;    // optional
  Engine::Ref<Engine::SceneObject> priceCoin;    // optional: the coin beside the price

  // The button's click.
  void Upgrade();
  void UpdateUI() override;
};

}  // namespace Tavrin::Plumeward
