// The authored-data loaders: an input is a file name, a newline, and the file's
// text. A text that loads is written back (every field, enums as their numbers)
// and must load again and write the same text: what the loader lets through
// must survive its own writer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameCatalogue.h"
#include "data/assets/AssetFile.h"
#include "data/stats/StatAssets.h"
#include "engine/json/Json.h"

namespace {

using namespace Tavrin;
using namespace Tavrin::Plumeward;
namespace Json = Engine::Json;

// The names other files may refer to, from the authored data.
struct KnownNames {
  std::vector<std::string> poolKeys;
  std::vector<std::string> enemyIds;
};

// Loads the authored catalogue on the first call only and keeps the names for the whole process,
// so later inputs don't pay for it again.
const KnownNames& Known() {
  static const KnownNames names = [] {
    KnownNames known;
    std::string error;
    const auto catalogue = GameCatalogue::Load(AssetDataDirectory(), error);
    // Without the authored names the cross-file references could not be checked, so the run stops
    // here.
    if (!catalogue) __builtin_trap();
    known.poolKeys = catalogue->pools.PoolKeys();
    for (const auto& enemy : catalogue->enemyStats.enemyStats) known.enemyIds.push_back(enemy.id);
    return known;
  }();
  return names;
}

// The names are the lists a loader checks its references against; the pack stays empty for loaders
// that take none.
template <class T, class... Names>
void LoadAndRoundTrip(const std::string& name, std::string_view text, const Names&... names) {
  auto asset = std::make_unique<T>();
  std::string error;
  // A refused text is a normal outcome, not a finding; only accepted ones go through the round
  // trip.
  if (!LoadAssetText(name, text, *asset, error, names...)) return;
  const std::string written = Json::ToJsonText(*asset);
  // A fresh object, so a field the writer dropped cannot keep its value from the first load and
  // hide the difference.
  auto again = std::make_unique<T>();
  if (!LoadAssetText(name, written, *again, error, names...)) __builtin_trap();
  // Comparing the two texts covers whatever the writer emits without needing an equality operator
  // on each asset type.
  if (Json::ToJsonText(*again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Only the first newline splits the input: "ads.json", a newline and "{}" give that name and the
  // text "{}". Later newlines stay in the text.
  const size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return 0;
  const std::string name(input.substr(0, newline));
  const std::string_view text = input.substr(newline + 1);
  // Fetched before the name is looked at, so even an input with an unknown name triggers the
  // one-time load.
  const KnownNames& known = Known();
  // The name must match exactly; one that matches none of these runs no loader.
  if (name == Cistern::PoolersSO::kFileName) LoadAndRoundTrip<Cistern::PoolersSO>(name, text);
  if (name == kEnemyStatsFile) LoadAndRoundTrip<EnemyStatTable>(name, text);
  if (name == kGunShopFile) LoadAndRoundTrip<GunShopSO>(name, text);
  if (name == kSkillShopFile) LoadAndRoundTrip<SkillShopSO>(name, text);
  if (name == kShieldStatFile) LoadAndRoundTrip<ShieldStatSO>(name, text);
  // An input holds a single file, so the enemy ids it may refer to come from the authored stats.
  if (name == LevelManagerSO::kFileName) LoadAndRoundTrip<LevelManagerSO>(name, text, known.enemyIds);
  if (name == QuestGroupSO::kFileName) LoadAndRoundTrip<QuestGroupSO>(name, text);
  if (name == BoosterTableSO::kFileName) LoadAndRoundTrip<BoosterTableSO>(name, text);
  if (name == SkillCollectedTableSO::kFileName) LoadAndRoundTrip<SkillCollectedTableSO>(name, text, known.poolKeys);
  if (name == BundleRewardSO::kFileName) LoadAndRoundTrip<BundleRewardSO>(name, text);
  if (name == CollectableTableSO::kFileName) LoadAndRoundTrip<CollectableTableSO>(name, text, known.poolKeys);
  if (name == Panekit::DialogTypesSO::kFileName) LoadAndRoundTrip<Panekit::DialogTypesSO>(name, text);
  if (name == AudioSO::kFileName) LoadAndRoundTrip<AudioSO>(name, text);
  if (name == AdmobConfig::kFileName) LoadAndRoundTrip<AdmobConfig>(name, text);
  if (name == GameConfigSO::kFileName) LoadAndRoundTrip<GameConfigSO>(name, text);
  return 0;
}
