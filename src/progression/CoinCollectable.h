#pragma once
// Coins: the drawn amount times the kill's multiplier, plus the passive skill
// INCREASE_ENEMY_BONUS on that product, rounded half to even (2.5 -> 2,
// 3.5 -> 4). Added to the player's coins (not saved here: the next save
// takes them), then UPDATE_COIN is posted.
#include "progression/Collectable.h"

namespace Tavrin::Plumeward {

class CoinCollectable : public Collectable {
 public:
  void Init(int bonusMultier) override;
  void TriggerHandle() override;
};

}  // namespace Tavrin::Plumeward
