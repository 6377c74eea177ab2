#include "pooling/ObjectPooler.h"

namespace Tavrin::Cistern {

void ObjectPooler::Validate(const Plumeward::AssetCheck& check) const {
  check.Known("target", target);
  std::vector<std::string> categoryIds;
  for (size_t i = 0; i < categories.size(); ++i) {
    const auto entry = check.Field("categories").Element(i);
    entry.NotEmpty("id", categories[i].id);
    entry.Unique("id", categories[i].id, categoryIds, "category");
    categoryIds.push_back(categories[i].id);
  }
  std::vector<std::string> keys;
  for (size_t i = 0; i < pools.size(); ++i) {
    const auto& pool = pools[i];
    const auto entry = check.Field("pools").Element(i);
    entry.NotEmpty("id", pool.id);
    entry.Unique("id", pool.id, keys, "pool");
    entry.NotEmpty("poolTemplate", pool.poolTemplate);
    entry.NonNegative("startingQuantity", pool.startingQuantity);
    if (!pool.category.empty()) entry.Reference("category", pool.category, categoryIds, "category");
    keys.push_back(pool.id);
  }
}

}  // namespace Tavrin::Cistern
