#pragma once
// The order the frame's sprites are drawn in, sorted from the last frame's:
// most sprites keep their place among the others from one frame to the next,
// so only those that came in, or whose key moved them, are sorted and merged
// in. The result is the plain sort's: keys are unique, so there is one order.
#include <cstdint>
#include <vector>

namespace Tavrin::Engine {

class SpriteRenderer;

class SpriteOrder {
 public:
  struct Key {
    uint64_t high, low;  // the sort key; no two sprites share one
    uint32_t quad;       // the caller's
    uint32_t live;       // the sprite's index in this frame's live renderers
    friend bool operator<(const Key& a, const Key& b) { return a.high != b.high ? a.high < b.high : a.low < b.low; }
  };

  // Sorts `keys` and keeps their order for the next frame. `live` is the list
  // the keys' indices point into; its renderers are compared, never used.
  void Sort(std::vector<Key>& keys, const std::vector<SpriteRenderer*>& live);

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Last {
    const SpriteRenderer* renderer;
    uint32_t place;  // in last frame's order, or kNone
  };
  std::vector<Last> m_last;       // by index in last frame's live list
  uint32_t m_lastCount = 0;
  std::vector<uint32_t> m_atPlace;  // this frame's key (index) at each of last frame's places
  std::vector<Key> m_kept, m_moved;
};

}  // namespace Tavrin::Engine
