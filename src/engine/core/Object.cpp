#include "engine/core/Object.h"

namespace Tavrin::Engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Process-wide and never reset: a handle kept in a static (a singleton slot) can
// never come to name a newer object in the same slot.
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> freeSlots;
};

Registry& Reg() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() {
  auto& r = Reg();
  uint32_t index;
  if (!r.freeSlots.empty()) {
    index = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  r.slots[index].object = this;
  m_id = {index, r.slots[index].generation};
}

Object::~Object() {
  auto& r = Reg();
  Slot& s = r.slots[m_id.index];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  r.freeSlots.push_back(m_id.index);
}

Object* Object::Resolve(ObjectId id) {
  auto& r = Reg();
  if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace Tavrin::Engine
