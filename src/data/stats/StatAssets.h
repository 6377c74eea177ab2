#pragma once
// Loading the stat records from the authored data folder (see
// assets/data/README.md, "File formats"). Each loader reads one file, checks
// types and ranges, and on any fault returns nothing with `error` naming the
// file and every faulty field, one per line.
#include <filesystem>
#include <optional>
#include <string>

#include "data/stats/EnemyStatTable.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"

namespace Tavrin::Plumeward {

inline constexpr const char* kGunShopFile = "guns.json";
inline constexpr const char* kSkillShopFile = "skills.json";
inline constexpr const char* kShieldStatFile = "shield.json";
inline constexpr const char* kEnemyStatsFile = "enemies.json";

std::optional<GunShopSO> LoadGunShop(const std::filesystem::path& dir, std::string& error);
std::optional<SkillShopSO> LoadSkillShop(const std::filesystem::path& dir, std::string& error);
std::optional<ShieldStatSO> LoadShieldStat(const std::filesystem::path& dir, std::string& error);
std::optional<EnemyStatTable> LoadEnemyStats(const std::filesystem::path& dir, std::string& error);

}  // namespace Tavrin::Plumeward
