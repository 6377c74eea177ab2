/*
 * Flattens the authored pools into a list of keys and checks the table. Each pooler first
 * validates itself, then its keys are compared with those of the poolers before it.
 */
#include "pooling/PoolersSO.h"

namespace Tavrin::Cistern {

std::vector<std::string> PoolersSO::PoolKeys(PoolerTarget target) const {
  std::vector<std::string> keys;
  for (const auto& pooler : objectPoolers)
    if (pooler.target == target)
      for (const auto& pool : pooler.pools) keys.push_back(pool.id);
  return keys;
}

void PoolersSO::Validate(const Plumeward::AssetCheck& check) const {
  check.AtLeastOne("objectPoolers", objectPoolers.size(), "pooler");
  for (size_t i = 0; i < objectPoolers.size(); ++i) {
    const auto& pooler = objectPoolers[i];
    const auto entry = check.Field("objectPoolers").Element(i);
    pooler.Validate(entry);
    // Keys held by earlier poolers of the same target.
    std::vector<std::string> earlier;
    // Looking only backwards puts a clash at the later pooler. If poolers 0 and 2 share a target
    // and 1 has another, pooler 2 is compared with 0 alone.
    for (size_t j = 0; j < i; ++j)
      if (objectPoolers[j].target == pooler.target)
        for (const auto& pool : objectPoolers[j].pools) earlier.push_back(pool.id);
    const std::string kind = "pool of target " + Engine::EnumName(pooler.target);
    for (size_t p = 0; p < pooler.pools.size(); ++p)
      entry.Field("pools").Element(p).Unique("id", pooler.pools[p].id, earlier, kind);
  }
}

}  // namespace Tavrin::Cistern
