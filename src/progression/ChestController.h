#pragma once
// The player's unopened chests, kept across scene loads (created with the
// kept managers). Chests open newest first: the current chest is the last of
// the record's chests.
//
// Opening grants the chest's coins and skill charges, removes it and saves
// the record, whether or not a reward dialog can show it: a paid chest is
// never left shut. A chest without skill bonuses (only an edited record can
// hold one) opens the same way, for its coins alone. The reward dialog shows
// the coins first, then each bonus whose kind has a skill controller (a kind
// at capacity is listed though no charge is added), over the dialog that
// asked (STACK) while another chest remains, in its place (REPLACE_CURRENT)
// after the last.
#include <functional>

#include "data/UserDataRecords.h"
#include "engine/core/Handler.h"
#include "foundation/Singleton.h"

namespace Tavrin::Plumeward {

class ChestController : public Singleton<ChestController> {
 public:
  // Raised after a chest was opened (the record saved), before the reward
  // dialog's callers go on: chest buttons redraw their count.
  Engine::Event<> onChestOpened;

  // The newest chest, or null; valid until the chests next change.
  const ChestUserData* CurrentChest() const;
  int ChestRemaining() const;

  // Opens the current chest as above, then counts an OpenChest quest step and
  // calls OnOpenChest (may be empty). False, and nothing done, without a chest
  // or a player record.
  bool OpenChest(const std::function<void()>& OnOpenChest = {});
};

}  // namespace Tavrin::Plumeward
