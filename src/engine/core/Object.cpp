/*
 * Gives each Object a registry slot when constructed and frees it when destroyed, reusing the most
 * recently freed slot before taking a new one.
 */
#include "engine/core/Object.h"

#include <algorithm>

namespace Tavrin::Engine {
namespace {

// A function static, so objects made during static start-up find the list already constructed.
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> freeSlots;
  return freeSlots;
}

}  // namespace

// Never shrinks: the registry lives as long as the process.
void Object::Grow() {
  const uint32_t capacity = std::max<uint32_t>(1024, s_slotCapacity * 2);
  Slot* slots = new Slot[capacity];
  std::copy(s_slots, s_slots + s_slotCapacity, slots);
  delete[] s_slots;
  s_slots = slots;
  s_slotCapacity = capacity;
}

Object::Object() {
  std::vector<uint32_t>& freeSlots = FreeSlots();
  uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    if (s_slotCount == 0) s_slotCount = 1;  // slot 0 stays empty
    if (s_slotCount >= s_slotCapacity) Grow();
    index = s_slotCount++;
  }
  s_slots[index].object = this;
  m_id = {index, s_slots[index].generation};
}

Object::~Object() {
  Slot& s = s_slots[m_id.index];
  s.object = nullptr;
  // Handles with the old generation stop matching even after the slot is reused; 4294967295 wraps
  // past 0 to 1.
  if (++s.generation == 0) s.generation = 1;
  FreeSlots().push_back(m_id.index);
}

}  // namespace Tavrin::Engine
