/*
 * Finds drop objects and drop tables by name, and checks the whole catalogue. Both lookups scan in
 * list order and return a pointer into this object's own vectors, so a result must not be kept
 * across a change to them. Validate goes through the drop objects first, because the drop tables
 * are then checked against the keys gathered from them.
 */
#include "progression/CollectableTableSO.h"

namespace Tavrin::Plumeward {

const CollectableSO* CollectableTableSO::FindCollectable(std::string_view poolKey) const {
  for (const CollectableEntry& entry : collectables)
    if (entry.poolKey == poolKey) return &entry.stat;
  return nullptr;
}

const CollectableGroupSO* CollectableTableSO::FindDropTable(std::string_view id) const {
  for (const CollectableGroupEntry& entry : dropTables)
    if (entry.id == id) return &entry.table;
  return nullptr;
}

void CollectableTableSO::Validate(const AssetCheck& check, const std::vector<std::string>& poolKeys) const {
  std::vector<std::string> dropKeys;
  for (size_t i = 0; i < collectables.size(); ++i) {
    const auto entry = check.Field("collectables").Element(i);
    entry.Reference("poolKey", collectables[i].poolKey, poolKeys, "pool");
    entry.Unique("poolKey", collectables[i].poolKey, dropKeys, "collectable");
    collectables[i].stat.Validate(entry);
    dropKeys.push_back(collectables[i].poolKey);
  }
  check.AtLeastOne("dropTables", dropTables.size(), "drop table");
  std::vector<std::string> ids;
  for (size_t i = 0; i < dropTables.size(); ++i) {
    const auto entry = check.Field("dropTables").Element(i);
    entry.NotEmpty("id", dropTables[i].id);
    entry.Unique("id", dropTables[i].id, ids, "drop table");
    // The rows are matched against dropKeys, complete by now, and not against poolKeys: a pool
    // without a collectables entry has no amounts.
    dropTables[i].table.Validate(entry, dropKeys);
    ids.push_back(dropTables[i].id);
  }
}

}  // namespace Tavrin::Plumeward
