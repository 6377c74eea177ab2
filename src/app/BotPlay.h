#pragma once
// The skilled bot's habits beyond the board, each as the HUD button it would
// tap to start it now (nothing when the habit has nothing to do):
// - a collected skill, ready and charged, once kSkillCrowd enemies or more
//   walk in the half of the field nearest the wall;
// - the quest button while a quest waits to be claimed;
// - the chest button while a chest waits and its price leaves the reserve;
// - the booster shop once the coins reach kRichTimes the price of a booster
//   not running, beyond the reserve;
// - the shield's upgrade button while the upgrade leaves the reserve and no
//   enemy is on the field, or enemies or not (the bot does so once a wave).
// The reserve is what restocking the board with first guns costs: kReserveGuns
// of them.
#include <optional>

#include "engine/math/Vector.h"

namespace Tavrin::Plumeward::BotPlay {

constexpr int kSkillCrowd = 4;
constexpr int kRichTimes = 3;
constexpr int kReserveGuns = 3;

// The record's coins; 0 without a record.
long long Coins();
long long Reserve();
// Enemies alive in the half of the field nearest the wall, as the screen shows them.
int EnemiesNearTheWall();

std::optional<Engine::Vec2> SkillTap();
std::optional<Engine::Vec2> QuestTap();
std::optional<Engine::Vec2> ChestTap();
std::optional<Engine::Vec2> BoosterTap();
// The index of the wave in play; -1 outside a level.
int WaveIndex();
std::optional<Engine::Vec2> ShieldUpgradeTap(bool evenWithEnemies);

}  // namespace Tavrin::Plumeward::BotPlay
