#include "engine/render/SpriteOrder.h"

#include <algorithm>

namespace Tavrin::Engine {

void SpriteOrder::Sort(std::vector<Key>& keys, const std::vector<SpriteRenderer*>& live) {
  m_atPlace.assign(m_lastCount, kNone);
  m_kept.clear();
  m_moved.clear();
  for (uint32_t k = 0; k < keys.size(); ++k) {
    const uint32_t i = keys[k].live;
    const uint32_t place = i < m_last.size() && m_last[i].renderer == live[i] ? m_last[i].place : kNone;
    if (place < m_lastCount && m_atPlace[place] == kNone)
      m_atPlace[place] = k;
    else
      m_moved.push_back(keys[k]);
  }
  // In last frame's places, the keys that still run in order are kept; one
  // that went up alone is taken out rather than all that follow it.
  for (uint32_t k : m_atPlace) {
    if (k == kNone) continue;
    const Key& key = keys[k];
    const size_t n = m_kept.size();
    if (n == 0 || !(key < m_kept[n - 1])) {
      m_kept.push_back(key);
    } else if (n >= 2 && !(key < m_kept[n - 2])) {
      m_moved.push_back(m_kept[n - 1]);
      m_kept[n - 1] = key;
    } else {
      m_moved.push_back(key);
    }
  }
  std::sort(m_moved.begin(), m_moved.end());
  std::merge(m_kept.begin(), m_kept.end(), m_moved.begin(), m_moved.end(), keys.begin());

  m_last.resize(live.size());
  for (size_t i = 0; i < live.size(); ++i) m_last[i] = {live[i], kNone};
  for (uint32_t place = 0; place < keys.size(); ++place) m_last[keys[place].live].place = place;
  m_lastCount = static_cast<uint32_t>(keys.size());
}

}  // namespace Tavrin::Engine
