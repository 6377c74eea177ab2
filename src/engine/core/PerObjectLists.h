#pragma once
// The entries of each engine object, threaded through the links of a caller's
// slot array, so that stopping or cancelling what one object owns costs its own
// entries instead of a scan of all. Lists are kept per registry slot: entries
// of an earlier object of the same slot may share one, so compare full ids
// while walking. Walking order is the order of adding.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Tavrin::Engine {

class PerObjectLists {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;
  struct Links {
    uint32_t prev = kNone;
    uint32_t next = kNone;
  };

  uint32_t First(ObjectId id) const { return id.index < m_heads.size() ? m_heads[id.index].first : kNone; }

  // linksOf(entry) gives the Links of an entry in the caller's storage.
  template <class LinksOf>
  void Add(ObjectId id, uint32_t entry, LinksOf&& linksOf) {
    if (id.index >= m_heads.size()) m_heads.resize(id.index + 1);
    Head& head = m_heads[id.index];
    Links& links = linksOf(entry);
    links = {head.last, kNone};
    if (head.last != kNone)
      linksOf(head.last).next = entry;
    else
      head.first = entry;
    head.last = entry;
  }

  template <class LinksOf>
  void Remove(ObjectId id, uint32_t entry, LinksOf&& linksOf) {
    Head& head = m_heads[id.index];
    Links& links = linksOf(entry);
    if (links.prev != kNone)
      linksOf(links.prev).next = links.next;
    else
      head.first = links.next;
    if (links.next != kNone)
      linksOf(links.next).prev = links.prev;
    else
      head.last = links.prev;
    links = {};
  }

 private:
  struct Head {
    uint32_t first = kNone;
    uint32_t last = kNone;
  };
  std::vector<Head> m_heads;  // by registry slot
};

}  // namespace Tavrin::Engine
