#pragma once
// "Rate us": yes marks the player as having rated (written at once) and opens
// the store page, which this build does not have; no only closes.
#include "dialogs/YesNoDialog.h"

namespace Tavrin::Plumeward {

class RateDialog : public YesNoDialog {
 public:
  void Start() override;
};

}  // namespace Tavrin::Plumeward
