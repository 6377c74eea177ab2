/*
 * Walks the loaded tables entry by entry and reports each faulty value at its own place, which
 * Field and Element spell out. Names of art, sound and prefabs go through WellFormedName, which
 * judges their form alone. GunShop and Enemies also hand their keys to Reference, Quests compares
 * amounts with bounds computed from guns and shield, and Drops matches ids in both directions. The
 * functions share no state and leave the tables unchanged, so they can run in any order.
 */
#include "data/CatalogueChecks.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Tavrin::Plumeward::CatalogueChecks {
namespace {

constexpr size_t kMaxNameLength = 64;

// The ranges are written out, so the result does not depend on the locale. A slash, a dot, a space
// or a byte of a non-ASCII letter is refused.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

void StatThumb(const AssetCheck& check, std::string_view thumb) { WellFormedName(check, "thumb", thumb, "sprite"); }

// The bound itself passes: with a most of 11, 11 is accepted and 12 is reported.
void AtMost(const AssetCheck& check, int value, long long most, std::string_view why) {
  if (value > most)
    check.Fail("amountRequired", "at most " + std::to_string(std::max(most, 0LL)) + " (" + std::string(why) + ")",
               std::to_string(value));
}

}  // namespace

bool IsWellFormedName(std::string_view name) {
  // The empty test is needed because all_of is true for an empty range. The length counts bytes.
  return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), IsNameCharacter);
}

// A good form does not show that the named asset exists. The limit in the message comes from the
// constant the test uses, so the two cannot drift apart.
void WellFormedName(const AssetCheck& check, std::string_view field, std::string_view name, std::string_view kind) {
  if (!IsWellFormedName(name))
    check.Fail(field,
               "a " + std::string(kind) + " name of 1 to " + std::to_string(kMaxNameLength) +
                   " letters, digits, \"_\" or \"-\"",
               "\"" + std::string(name) + "\"");
}

void GunShop(const GunShopSO& guns, const AssetCheck& check, const std::vector<std::string>& poolKeys) {
  for (size_t i = 0; i < guns.gunStats.size(); ++i) {
    const auto gun = check.Field("gunStats").Element(i);
    StatThumb(gun, guns.gunStats[i].thumb);
    gun.Reference("poolKey", guns.gunStats[i].poolKey, poolKeys, "pool");
  }
}

void Enemies(const EnemyStatTable& enemies, const AssetCheck& check, const std::vector<std::string>& poolKeys) {
  for (size_t i = 0; i < enemies.enemyStats.size(); ++i) {
    const auto enemy = check.Field("enemyStats").Element(i);
    StatThumb(enemy, enemies.enemyStats[i].thumb);
    // The id doubles as the pool key here and as the drop table's key in Drops, so renaming an
    // enemy touches all three places.
    enemy.Reference("id", enemies.enemyStats[i].id, poolKeys, "pool");
  }
}

void SkillShop(const SkillShopSO& skills, const AssetCheck& check) {
  for (size_t i = 0; i < skills.skillStats.size(); ++i)
    StatThumb(check.Field("skillStats").Element(i), skills.skillStats[i].thumb);
}

void Shield(const ShieldStatSO& shield, const AssetCheck& check) { StatThumb(check, shield.thumb); }

void Quests(const QuestGroupSO& quests, const AssetCheck& check, size_t gunCount, const ShieldStatSO& shield) {
  // The cast comes before the subtraction because size_t would wrap round for a count of 0. Twelve
  // guns give 11 unlocks.
  const long long unlocksByMerging = static_cast<long long>(gunCount) - 1;
  // This counts the upgrades left from the shield's level in the asset: maxLevel 10 and level 1
  // give 9.
  const long long shieldUpgrades = static_cast<long long>(shield.maxLevel) - shield.level;
  for (size_t i = 0; i < quests.quests.size(); ++i) {
    const auto quest = check.Field("quests").Element(i);
    const Quest& q = quests.quests[i];
    if (q.type == QuestType::WarriorUnlock)
      AtMost(quest, q.amountRequired, unlocksByMerging,
             "a WarriorUnlock quest counts guns first reached by merging: one per gun of guns.json after the first");
    if (q.type == QuestType::UpgradeShield)
      AtMost(quest, q.amountRequired, shieldUpgrades,
             "an UpgradeShield quest counts shield upgrades: maxLevel - level of shield.json");
  }
}

void Boosters(const BoosterTableSO& boosters, const AssetCheck& check) {
  for (size_t i = 0; i < boosters.boosters.size(); ++i)
    WellFormedName(check.Field("boosters").Element(i), "icon", boosters.boosters[i].stat.icon, "sprite");
}

void Drops(const CollectableTableSO& drops, const AssetCheck& check, const EnemyStatTable& enemies) {
  // Filled by the first loop and quoted by the warnings of the second, so the loops must keep
  // their order. The separator is left out before the first id, giving "a, b, c".
  std::string enemyIds;
  for (const auto& enemy : enemies.enemyStats) {
    enemyIds += (enemyIds.empty() ? "" : ", ") + enemy.id;
    if (!drops.FindDropTable(enemy.id))
      check.Fail("dropTables", "a drop table for the enemy \"" + enemy.id + "\" of enemies.json (its id)", "none");
  }
  for (const auto& table : drops.dropTables) {
    // The reverse search: a table counts as used as soon as one enemy has exactly its id.
    const auto used = [&table](const auto& enemy) { return enemy.id == table.id; };
    if (std::none_of(enemies.enemyStats.begin(), enemies.enemyStats.end(), used))
      Engine::Log::Warning("drops.json: no enemy of enemies.json uses the drop table \"", table.id,
                           "\" (the enemies are ", enemyIds, ")");
  }
}

void CollectedSkills(const SkillCollectedTableSO& skills, const AssetCheck& check) {
  // Both lists hold entries with a skillStat, so one lambda applies the same two name checks to
  // each.
  const auto names = [](const AssetCheck& entry, const SkillCollectedSO& stat) {
    WellFormedName(entry, "skillIcon", stat.skillIcon, "sprite");
    WellFormedName(entry, "triggerSoundFx", stat.triggerSoundFx, "audio clip");
  };
  for (size_t i = 0; i < skills.skills.size(); ++i) names(check.Field("skills").Element(i), skills.skills[i].skillStat);
  for (size_t i = 0; i < skills.rainOfBullets.size(); ++i)
    names(check.Field("rainOfBullets").Element(i), skills.rainOfBullets[i].skillStat);
}

void Audio(const AudioSO& audio, const AssetCheck& check) {
  // Each field name is paired with a pointer, so no string is copied. The list is kept by hand: a
  // single clip added to AudioSO is checked only once it has a row here.
  const std::pair<std::string_view, const std::string*> clips[] = {
      {"gameOver", &audio.gameOver},
      {"levelCompleted", &audio.levelCompleted},
      {"upgradeSuccess", &audio.upgradeSuccess},
      {"buySuccess", &audio.buySuccess},
      {"buyBooster", &audio.buyBooster},
      {"gunUnlocked", &audio.gunUnlocked},
      {"reward", &audio.reward},
      {"btnClick", &audio.btnClick},
  };
  for (const auto& [field, clip] : clips) WellFormedName(check, field, *clip, "audio clip");
  // In a plain list of strings the element itself is the value, so the field name is empty and
  // Element(i) gives the place. An empty list passes.
  for (size_t i = 0; i < audio.bgms.size(); ++i)
    WellFormedName(check.Field("bgms").Element(i), "", audio.bgms[i], "audio clip");
  for (size_t i = 0; i < audio.menus.size(); ++i)
    WellFormedName(check.Field("menus").Element(i), "", audio.menus[i], "audio clip");
}

void Dialogs(const Panekit::DialogTypesSO& dialogs, const AssetCheck& check) {
  // The unused value's entry is "" and its own check already holds it there.
  for (size_t i = 0; i < dialogs.dialogs.size(); ++i)
    if (!dialogs.dialogs[i].empty())
      WellFormedName(check.Field("dialogs").Element(i), "", dialogs.dialogs[i], "prefab");
}

void Pools(const Cistern::PoolersSO& pools, const AssetCheck& check) {
  // Two nested lists, so the place needs both indices, as in
  // objectPoolers[1].pools[0].poolTemplate. A pooler without pools passes.
  for (size_t p = 0; p < pools.objectPoolers.size(); ++p) {
    const auto& pooler = pools.objectPoolers[p];
    for (size_t i = 0; i < pooler.pools.size(); ++i)
      WellFormedName(check.Field("objectPoolers").Element(p).Field("pools").Element(i), "poolTemplate",
                     pooler.pools[i].poolTemplate, "prefab");
  }
}

}  // namespace Tavrin::Plumeward::CatalogueChecks
