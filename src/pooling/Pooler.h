#pragma once
// Put on every pooled copy: the key of the pool it belongs to. The list that
// holds the copy learns through it when the copy goes back to its pool.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Tavrin::Cistern {

class Pooler : public Engine::Component {
 public:
  std::string id;

  void OnDisable() override {
    if (m_firstFree) *m_firstFree = std::min(*m_firstFree, m_rank);
  }

 private:
  friend class PooledList;
  // Where the copy stands among its pool's copies, and that pool's mark of its
  // first free copy, lowered to it when it is freed.
  std::shared_ptr<size_t> m_firstFree;
  size_t m_rank = 0;
};

}  // namespace Tavrin::Cistern
