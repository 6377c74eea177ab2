#pragma once
// The copies made for one pooler, busy (active) or free (inactive), in the
// order they were made. Each entry names its copy through the copy's Pooler
// component, so an entry whose copy was destroyed reads as empty.
//
// Handing out asks for the first free copy of one pool in that order. The list
// answers it without walking every copy of every pool: it keeps, per pool key,
// where that pool's copies stand in the list and the first of them that may be
// free. Every copy before that mark is busy or gone; a copy that goes back to
// its pool (its Pooler disabled with its object) lowers the mark to itself, so
// the mark never skips a free copy and the answer is the one a full walk gives.
// A Pooler must therefore stay enabled, and keep its id, while it is listed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "pooling/Pooler.h"

namespace Tavrin::Engine {
class SceneObject;
}

namespace Tavrin::Cistern {

class PooledList {
 public:
  using Entries = std::vector<Engine::Ref<Pooler>>;

  // Appends a copy under its Pooler's current id; a null copy is listed as an
  // empty entry.
  void emplace_back(Pooler* copy);
  // The first free copy of the pool `key`, in list order; destroyed copies and
  // copies on their way out are skipped. Null when there is none.
  Engine::SceneObject* FirstFree(std::string_view key);
  // Drops the entries whose copies are gone.
  void DropGone();
  void clear();

  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  const Engine::Ref<Pooler>& operator[](size_t i) const { return m_entries[i]; }
  const Engine::Ref<Pooler>& at(size_t i) const { return m_entries.at(i); }
  const Engine::Ref<Pooler>& front() const { return m_entries.front(); }
  Entries::const_iterator begin() const { return m_entries.begin(); }
  Entries::const_iterator end() const { return m_entries.end(); }

 private:
  // Hashes a key as a std::string or a view alike, so a lookup builds no string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  struct PoolCopies {
    std::vector<uint32_t> positions;  // in the list, rising
    std::shared_ptr<size_t> firstFree = std::make_shared<size_t>(0);  // into positions; shared with the Poolers
  };

  void Index(size_t position);

  Entries m_entries;
  std::unordered_map<std::string, PoolCopies, KeyHash, std::equal_to<>> m_pools;
};

}  // namespace Tavrin::Cistern
