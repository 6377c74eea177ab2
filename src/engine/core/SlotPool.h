#pragma once
// Entries at stable indices: a freed slot is handed out again, so indices held
// elsewhere (per-object lists, handles) stay valid while the entry lives.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tavrin::Engine {

template <class T>
class SlotPool {
 public:
  void Reserve(std::size_t count) { m_items.reserve(count); }

  // A slot for a new entry; the caller resets what it holds.
  uint32_t Take() {
    if (m_free.empty()) {
      m_items.emplace_back();
      return static_cast<uint32_t>(m_items.size() - 1);
    }
    uint32_t slot = m_free.back();
    m_free.pop_back();
    return slot;
  }
  void Give(uint32_t slot) { m_free.push_back(slot); }

  T& operator[](uint32_t slot) { return m_items[slot]; }
  const T& operator[](uint32_t slot) const { return m_items[slot]; }
  // Every slot, free ones included.
  std::vector<T>& all() { return m_items; }
  const std::vector<T>& all() const { return m_items; }

 private:
  std::vector<T> m_items;
  std::vector<uint32_t> m_free;
};

}  // namespace Tavrin::Engine
