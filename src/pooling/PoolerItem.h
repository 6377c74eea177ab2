#pragma once
// The copies of one pooler, with the target they serve.
#include "pooling/PooledList.h"
#include "pooling/PoolerTarget.h"

namespace Tavrin::Cistern {

struct PoolerItem {
  PoolerTarget target = PoolerTarget::NONE;
  PooledList pooledObjects;
};

}  // namespace Tavrin::Cistern
