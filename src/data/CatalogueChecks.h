#pragma once
// The checks of the catalogue that a file's own Validate cannot make: names of
// entries in other files, quests the catalogue makes impossible, and the form
// of the names that art, sound and prefabs are made from. Each reports into
// the AssetCheck of the file that holds the faulty value.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioSO.h"
#include "data/QuestGroupSO.h"
#include "data/assets/AssetCheck.h"
#include "data/stats/EnemyStatTable.h"
#include "data/stats/GunShopSO.h"
#include "data/stats/ShieldStatSO.h"
#include "data/stats/SkillShopSO.h"
#include "dialogs/DialogTypesSO.h"
#include "pooling/PoolersSO.h"
#include "progression/BoosterTableSO.h"
#include "progression/CollectableTableSO.h"
#include "progression/SkillCollectedTableSO.h"

namespace Tavrin::Plumeward::CatalogueChecks {

// 1 to 64 characters, each a letter, a digit, "_" or "-": a name is never a path.
bool IsWellFormedName(std::string_view name);
// `kind` says what the name names: "sprite", "audio clip", "prefab".
void WellFormedName(const AssetCheck& check, std::string_view field, std::string_view name, std::string_view kind);

// Board items are taken from the pools by the gun's pool key.
void GunShop(const GunShopSO& guns, const AssetCheck& check, const std::vector<std::string>& poolKeys);
// Waves take an enemy from the pools by its id.
void Enemies(const EnemyStatTable& enemies, const AssetCheck& check, const std::vector<std::string>& poolKeys);
void SkillShop(const SkillShopSO& skills, const AssetCheck& check);
void Shield(const ShieldStatSO& shield, const AssetCheck& check);
// A WarriorUnlock quest counts guns first reached by merging (at most one per
// gun after the first); an UpgradeShield quest counts shield upgrades (at most
// maxLevel - level). Asking for more could never be completed.
void Quests(const QuestGroupSO& quests, const AssetCheck& check, size_t gunCount, const ShieldStatSO& shield);
void Boosters(const BoosterTableSO& boosters, const AssetCheck& check);
// Each enemy drops from the table of its id: an enemy of `enemies` without
// one is a fault (it would never drop a coin). A table that no enemy uses is
// only a warning in the log, naming the table and the enemy ids there are: it
// changes nothing in play, and a misspelt id already leaves its enemy without
// a table.
void Drops(const CollectableTableSO& drops, const AssetCheck& check, const EnemyStatTable& enemies);
void CollectedSkills(const SkillCollectedTableSO& skills, const AssetCheck& check);
void Audio(const AudioSO& audio, const AssetCheck& check);
void Dialogs(const Panekit::DialogTypesSO& dialogs, const AssetCheck& check);
void Pools(const Cistern::PoolersSO& pools, const AssetCheck& check);

}  // namespace Tavrin::Plumeward::CatalogueChecks
