#pragma once
// A plain buy button: a press buys one unit of the best gun the player can
// afford, through the catalogue's purchase (which charges, saves and posts
// BUY_GUN for the board). It shows the price that press would pay. With too
// few coins for any unlocked gun it shows the cheapest one's price, and a
// press shows the out-of-coin notice. A full board sells nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class BuyGunButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> priceText;

  // The gun a press buys; -1 without a catalogue, a record or an unlocked gun.
  int GunToBuy() const;
  // What a press would pay for it; -1 when there is nothing to buy.
  int Price() const;
  void Buy();
  // The price is redrawn whenever it changes.
  void Update() override;

 private:
  int PriceOf(int gunId) const;

  int m_shownPrice = -1;
};

}  // namespace Tavrin::Plumeward
