#pragma once
// Every scene object and component is an Object with a slot in one registry, so
// that references between them can be handles (slot + generation) that read as
// empty once the target is gone instead of dangling.
#include <cstdint>
#include <vector>

namespace Tavrin::Engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return m_id; }

  // The live object a handle names, or null. Inline: every handle read and
  // every listener call on an object asks it.
  static Object* Resolve(ObjectId id) {
    if (id.index >= s_slotCount) return nullptr;
    const Slot& s = s_slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static void Grow();

  // Process-wide and never reset: a handle kept in a static (a singleton slot)
  // can never come to name a newer object in the same slot. Plain constants
  // until the first object, so objects made during static start-up find them
  // ready. Slot 0 is never used.
  static inline Slot* s_slots = nullptr;
  static inline uint32_t s_slotCount = 0;
  static inline uint32_t s_slotCapacity = 0;

  ObjectId m_id;
};

// A weak handle. Never dangles: Get() is null once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) : m_id(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}  // NOLINT

  T* Get() const { return static_cast<T*>(Object::Resolve(m_id)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return m_id == o.m_id; }
  bool operator==(const T* p) const { return Get() == p; }
  ObjectId Id() const { return m_id; }
  void Reset() { m_id = {}; }

 private:
  ObjectId m_id;
};

}  // namespace Tavrin::Engine
