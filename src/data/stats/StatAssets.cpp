/*
 * Loads the stat assets from a data folder. Each public loader joins the folder with its fixed
 * file name and picks the asset type; the shared template does the reading.
 */
#include "data/stats/StatAssets.h"

#include "data/assets/AssetFile.h"

namespace Tavrin::Plumeward {
namespace {

template <class T>
std::optional<T> Load(const std::filesystem::path& file, std::string& error) {
  // Filled locally, so a failed load returns nullopt and no half-read asset reaches the caller.
  T asset;
  if (!LoadAssetFile(file, asset, error)) return std::nullopt;
  return asset;
}

}  // namespace

std::optional<GunShopSO> LoadGunShop(const std::filesystem::path& dir, std::string& error) {
  return Load<GunShopSO>(dir / kGunShopFile, error);
}

std::optional<SkillShopSO> LoadSkillShop(const std::filesystem::path& dir, std::string& error) {
  return Load<SkillShopSO>(dir / kSkillShopFile, error);
}

std::optional<ShieldStatSO> LoadShieldStat(const std::filesystem::path& dir, std::string& error) {
  return Load<ShieldStatSO>(dir / kShieldStatFile, error);
}

std::optional<EnemyStatTable> LoadEnemyStats(const std::filesystem::path& dir, std::string& error) {
  return Load<EnemyStatTable>(dir / kEnemyStatsFile, error);
}

}  // namespace Tavrin::Plumeward
