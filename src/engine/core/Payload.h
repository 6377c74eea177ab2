#pragma once
// The untyped argument of a bus event: nothing, an integer, a scene object or
// component (held as a handle), or a pointer to long-lived data such as an asset.
#include <typeinfo>

#include "engine/core/Object.h"

namespace Tavrin::Engine {

class Payload {
 public:
  Payload() = default;
  Payload(int value) : m_kind(Kind::Int), m_int(value) {}  // NOLINT
  template <class T>
    requires std::is_base_of_v<Object, T>
  Payload(T* object) : m_kind(Kind::Object), m_object(object ? object->Id() : ObjectId{}) {}  // NOLINT

  template <class T>
  static Payload Data(const T* data) {
    Payload p;
    p.m_kind = Kind::Data;
    p.m_data = data;
    p.m_type = &typeid(T);
    return p;
  }

  bool IsEmpty() const { return m_kind == Kind::None; }
  bool IsInt() const { return m_kind == Kind::Int; }
  int AsInt(int fallback = 0) const { return m_kind == Kind::Int ? m_int : fallback; }

  // The object if it is still alive and of that type, else null.
  template <class T>
  T* AsObject() const {
    return m_kind == Kind::Object ? dynamic_cast<T*>(Object::Resolve(m_object)) : nullptr;
  }
  template <class T>
  const T* AsData() const {
    return m_kind == Kind::Data && *m_type == typeid(T) ? static_cast<const T*>(m_data) : nullptr;
  }

 private:
  enum class Kind { None, Int, Object, Data };
  Kind m_kind = Kind::None;
  int m_int = 0;
  ObjectId m_object;
  const void* m_data = nullptr;
  const std::type_info* m_type = nullptr;
};

}  // namespace Tavrin::Engine
