#pragma once
// A pooler record: the pools of one target, each a key, the prefab its copies are
// built from and how many copies are made at start.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/assets/AssetCheck.h"
#include "pooling/PoolerTarget.h"

namespace Tavrin::Cistern {

struct PoolerCategory {
  std::string name;
  std::string id;

  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("id", id);
  }
};

struct Pool {
  // Keys a file may leave out; every other key must be written.
  static constexpr std::array<std::string_view, 4> kOptionalKeys{{"poolName", "startingParent", "startingQuantity", "category"}};
  std::string poolName;        // display name
  std::string id;              // the pool key requests use
  std::string poolTemplate;    // name of the prefab its copies are built from
  std::string startingParent;  // name of the scene object the starting copies go under; "" for the scene root
  int startingQuantity = 10;
  std::string category;  // id of one of the pooler's categories; "" for none

  template <class V>
  void Visit(V& v) {
    v("poolName", poolName);
    v("id", id);
    v("poolTemplate", poolTemplate);
    v("startingParent", startingParent);
    v("startingQuantity", startingQuantity);
    v("category", category);
  }
};

class ObjectPooler {
 public:
  std::string id;
  PoolerTarget target = PoolerTarget::NONE;
  std::vector<PoolerCategory> categories;
  std::vector<Pool> pools;

  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("target", target);
    v("categories", categories);
    v("pools", pools);
  }
  // Pool keys must be unique within the pooler: a lookup takes the first match.
  void Validate(const Plumeward::AssetCheck& check) const;
};

}  // namespace Tavrin::Cistern
