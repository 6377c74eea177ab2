#pragma once
// How the autoplay bot plays: its pace and which of a player's habits it has.
// Every profile keeps the lanes guarded, merges, buys guns and repairs the
// shield, a few gestures a second; the casual player does the same at a
// slower pace; the skilled one also fires collected skills, claims quests,
// opens chests, buys boosters and spends on upgrades.
#include <optional>
#include <string_view>

namespace Tavrin::Plumeward {

enum class BotProfile { Autoplay, Casual, Skilled };

struct BotHabits {
  int tapHoldFrames = 4;
  int dragFrames = 10;
  int restFrames = 12;  // between the end of a gesture and the next decision
  bool skills = false;
  bool quests = false;
  bool chests = false;
  bool boosters = false;
  bool upgrades = false;
};

BotHabits HabitsOf(BotProfile profile);
std::string_view ProfileName(BotProfile profile);
// "casual" or "skilled", the names --bot takes; nullopt for anything else.
std::optional<BotProfile> ProfileNamed(std::string_view name);

}  // namespace Tavrin::Plumeward
