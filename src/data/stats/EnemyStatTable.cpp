/*
 * Looks up enemy records by exact id and validates the list, giving each record's findings a path
 * such as "enemyStats[2]".
 */
#include "data/stats/EnemyStatTable.h"

#include <string>

namespace Tavrin::Plumeward {

EnemyStatSO* EnemyStatTable::Find(std::string_view statId) {
  for (auto& enemy : enemyStats)
    if (enemy.id == statId) return &enemy;
  return nullptr;
}

void EnemyStatTable::Validate(const AssetCheck& check) const {
  if (enemyStats.empty()) check.Fail("enemyStats", "at least one enemy", "none");
  std::vector<std::string> ids;
  for (size_t i = 0; i < enemyStats.size(); ++i) {
    const AssetCheck enemy = check.Field("enemyStats").Element(i);
    enemyStats[i].Validate(enemy);
    // Compared before its own id joins the list, so a repeat is reported at the later record.
    enemy.Unique("id", enemyStats[i].id, ids, "enemy");
    ids.push_back(enemyStats[i].id);
  }
}

}  // namespace Tavrin::Plumeward
