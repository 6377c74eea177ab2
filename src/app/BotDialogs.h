#pragma once
// The skilled bot inside the dialogs its habits open: in the booster shop it
// buys the cheapest booster not running that its coins cover beyond the
// reserve, three times over; in the chest dialog it pays to open while the
// price leaves the reserve (never the ad); in the quest list it claims the
// first quest whose button says "CLAIM". With nothing more to do there it
// taps the dialog's close button. Dialogs it has no habit for are left alone
// (those that close themselves, and the level's end).
#include <optional>

#include "app/BotSight.h"

namespace Tavrin::Panekit {
class Dialog;
}

namespace Tavrin::Plumeward::BotDialogs {

struct Answer {
  bool mine = false;  // a dialog of the bot's habits has the screen
  BotSight::Gesture gesture;  // entries out of a list's view are scrolled to
  bool closing = false;  // the tap is the close button's: nothing left to do there
};

// Only a fully shown dialog is answered with a tap.
Answer Look(const Panekit::Dialog& shown, long long reserve);

}  // namespace Tavrin::Plumeward::BotDialogs
