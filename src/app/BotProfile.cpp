/*
 * Ties each bot profile to its pace and habits, and to its name in text.
 */
#include "app/BotProfile.h"

namespace Tavrin::Plumeward {

BotHabits HabitsOf(BotProfile profile) {
  switch (profile) {
    // A drag and the rest after it take 18 + 40 = 58 frames, against 10 + 12 = 22 by default.
    case BotProfile::Casual: return BotHabits{.tapHoldFrames = 6, .dragFrames = 18, .restFrames = 40};
    case BotProfile::Skilled: return BotHabits{.skills = true, .quests = true, .chests = true, .boosters = true, .upgrades = true};
    case BotProfile::Autoplay: break;
  }
  return BotHabits{};
}

std::string_view ProfileName(BotProfile profile) {
  switch (profile) {
    case BotProfile::Casual: return "casual";
    case BotProfile::Skilled: return "skilled";
    case BotProfile::Autoplay: break;
  }
  return "autoplay";
}

std::optional<BotProfile> ProfileNamed(std::string_view name) {
  if (name == "casual") return BotProfile::Casual;
  if (name == "skilled") return BotProfile::Skilled;
  // "autoplay" is refused here although ProfileName returns it.
  return std::nullopt;
}

}  // namespace Tavrin::Plumeward
