#pragma once
// The drop objects (each pool key with its CollectableSO) and the named drop
// tables that enemies choose their drops from.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "progression/CollectableGroupSO.h"
#include "progression/CollectableSO.h"

namespace Tavrin::Plumeward {

// Authored flat: the asset's fields sit beside the pool key.
struct CollectableEntry {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  std::string poolKey;
  CollectableSO stat;

  template <class V>
  void Visit(V& v) {
    v("poolKey", poolKey);
    stat.Visit(v);
  }
};

// Authored flat: the table's rows sit beside its id.
struct CollectableGroupEntry {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 0> kOptionalKeys{{}};
  std::string id;
  CollectableGroupSO table;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    table.Visit(v);
  }
};

class CollectableTableSO {
 public:
  static constexpr std::string_view kFileName = "drops.json";

  std::vector<CollectableEntry> collectables;
  std::vector<CollectableGroupEntry> dropTables;

  template <class V>
  void Visit(V& v) {
    v("collectables", collectables);
    v("dropTables", dropTables);
  }
  // The amounts of the drop object of that pool key, or null.
  const CollectableSO* FindCollectable(std::string_view poolKey) const;
  // The drop table of that id (an enemy's id), or null.
  const CollectableGroupSO* FindDropTable(std::string_view id) const;

  // poolKeys: the pool keys a drop object may be taken from. A table row must
  // name a drop object listed in collectables, so that every drop has its amount.
  void Validate(const AssetCheck& check, const std::vector<std::string>& poolKeys) const;
};

}  // namespace Tavrin::Plumeward
