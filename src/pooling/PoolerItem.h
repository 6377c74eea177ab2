#pragma once
// The copies made for one pooler, busy (active) or free (inactive). Each entry
// names its copy through the copy's Pooler component, so an entry whose copy
// was destroyed reads as empty.
#include <vector>

#include "engine/core/Object.h"
#include "pooling/Pooler.h"
#include "pooling/PoolerTarget.h"

namespace Tavrin::Cistern {

using PooledList = std::vector<Engine::Ref<Pooler>>;

struct PoolerItem {
  PoolerTarget target = PoolerTarget::NONE;
  PooledList pooledObjects;
};

}  // namespace Tavrin::Cistern
