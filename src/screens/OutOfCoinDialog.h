#pragma once
// "Not enough coins": shown in place of whatever dialog is up when a purchase
// fails for want of coins. It stops play while shown and gives back only the
// pause it took (StopPlayDialog): over a level already lost or won, closing it
// starts nothing.
#include "dialogs/StopPlayDialog.h"

namespace Tavrin::Plumeward {

class OutOfCoinDialog : public StopPlayDialog {};

}  // namespace Tavrin::Plumeward
