/*
 * Builds the catalogue by reading its asset files one after another, stopping at the first that
 * fails. Load creates the object and hands it out only when LoadFiles succeeds, so a half-filled
 * catalogue is destroyed and never seen by a caller. LoadChecked follows a file's own checks with
 * those that need the rest of the catalogue, passed in as functions that report faults to a shared
 * AssetCheck.
 */
#include "data/GameCatalogue.h"

#include <utility>

#include "data/CatalogueChecks.h"
#include "data/assets/AssetFile.h"
#include "data/stats/StatAssets.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;

// Valid only once the enemy table has loaded; before that the list would be empty and no enemy
// name would be known.
std::vector<std::string> IdsOf(const EnemyStatTable& enemies) {
  std::vector<std::string> ids;
  ids.reserve(enemies.enemyStats.size());
  for (const auto& enemy : enemies.enemyStats) ids.push_back(enemy.id);
  return ids;
}

// Loads one file (its own checks, and its references to the `known` names),
// then runs `links`, the catalogue's further checks of that file.
template <class T, class Links, class... Known>
bool LoadChecked(const fs::path& dir, std::string_view file, T& asset, std::string& error, const Links& links,
                 const Known&... known) {
  // The further checks run only on a file that has loaded, so they need not allow for a half-read
  // asset.
  if (!LoadAssetFile(dir / file, asset, error, known...)) return false;
  const AssetCheck check{std::string(file)};
  links(asset, check);
  if (check.ok()) return true;
  error = check.Report();
  return false;
}

}  // namespace

std::unique_ptr<GameCatalogue> GameCatalogue::Load(const fs::path& dir, std::string& error) {
  // The constructor is private, out of reach of std::make_unique, so the object is made with new
  // here.
  std::unique_ptr<GameCatalogue> catalogue(new GameCatalogue());
  if (!catalogue->LoadFiles(dir, error)) return nullptr;
  return catalogue;
}

bool GameCatalogue::LoadFiles(const fs::path& dir, std::string& error) {
  namespace checks = CatalogueChecks;
  // Files are read in the order of their references: the names a file may use
  // come from files already loaded.
  if (!LoadChecked(dir, Cistern::PoolersSO::kFileName, pools, error, checks::Pools)) return false;
  const std::vector<std::string> poolKeys = pools.PoolKeys();
  // Turns a check that also wants the pool names into the two-argument form LoadChecked calls. The
  // names are held by reference, which holds because the functions are used only within this call.
  const auto withPools = [&poolKeys](auto check) {
    return [&poolKeys, check](const auto& asset, const AssetCheck& c) { check(asset, c, poolKeys); };
  };
  // Reads gunShop and shieldStat when it is called, not here, so the quests must stay behind both
  // in the chain below.
  const auto reachable = [this](const QuestGroupSO& q, const AssetCheck& c) {
    checks::Quests(q, c, gunShop.gunStats.size(), shieldStat);
  };
  // The && chain runs left to right and stops at the first failure. Arguments such as
  // IdsOf(enemyStats) are evaluated only when their turn comes, so they see filled tables; moving
  // the levels above the enemies would check them against an empty list.
  return LoadChecked(dir, kEnemyStatsFile, enemyStats, error, withPools(checks::Enemies)) &&
         LoadChecked(dir, kGunShopFile, gunShop, error, withPools(checks::GunShop)) &&
         LoadChecked(dir, kSkillShopFile, skillShop, error, checks::SkillShop) &&
         LoadChecked(dir, kShieldStatFile, shieldStat, error, checks::Shield) &&
         LoadAssetFile(dir / LevelManagerSO::kFileName, levels, error, IdsOf(enemyStats)) &&
         LoadChecked(dir, QuestGroupSO::kFileName, quests, error, reachable) &&
         LoadChecked(dir, BoosterTableSO::kFileName, boosters, error, checks::Boosters) &&
         LoadChecked(dir, SkillCollectedTableSO::kFileName, collectedSkills, error, checks::CollectedSkills,
                     poolKeys) &&
         LoadAssetFile(dir / BundleRewardSO::kFileName, chestBundle, error) &&
         LoadChecked(
             dir, CollectableTableSO::kFileName, drops, error,
             [this](const CollectableTableSO& d, const AssetCheck& c) { checks::Drops(d, c, enemyStats); }, poolKeys) &&
         LoadChecked(dir, Panekit::DialogTypesSO::kFileName, dialogs, error, checks::Dialogs) &&
         LoadChecked(dir, AudioSO::kFileName, audio, error, checks::Audio) &&
         LoadAssetFile(dir / AdmobConfig::kFileName, ads, error) &&
         LoadAssetFile(dir / GameConfigSO::kFileName, gameConfig, error);
}

}  // namespace Tavrin::Plumeward
