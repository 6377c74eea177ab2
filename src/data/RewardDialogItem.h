#pragma once
// One line of the reward dialog: an icon (a sprite name) and an amount.
#include <string>
#include <utility>

namespace Tavrin::Plumeward {

struct RewardDialogItem {
  std::string icon;
  int amount = 0;

  RewardDialogItem() = default;
  RewardDialogItem(std::string icon_, int amount_) : icon(std::move(icon_)), amount(amount_) {}
};

}  // namespace Tavrin::Plumeward
