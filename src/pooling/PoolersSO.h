#pragma once
// The pool manager's authored table: its poolers, and whether handed-out objects
// survive scene loads.
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "pooling/ObjectPooler.h"

namespace Tavrin::Cistern {

class PoolersSO {
 public:
  static constexpr std::string_view kFileName = "pools.json";

  bool dontDestroyOnloadPool = false;
  std::vector<ObjectPooler> objectPoolers;

  // Every pool key of the poolers of `target`, in order: the names other assets
  // may refer to (the game requests everything with NONE).
  std::vector<std::string> PoolKeys(PoolerTarget target = PoolerTarget::NONE) const;

  template <class V>
  void Visit(V& v) {
    v("dontDestroyOnloadPool", dontDestroyOnloadPool);
    v("objectPoolers", objectPoolers);
  }
  // A key is searched over every pooler of its target, so it must be unique
  // across them too.
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin::Cistern
