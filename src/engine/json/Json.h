#pragma once
// JSON text and the field-visitor serialisation every saved record uses.
//
// A record lists its fields, in declaration order, in
//   template <class V> void Visit(V& v) { v("coin", coin); v("setting", setting); }
// Field types: bool, int, float, double, std::string, enums (their integer value),
// records with Visit, std::vector of any of these, and std::pair of two of them
// (a two-element array). An enum with an EnumNames table also reads from its
// enumerator's name, so authored files can spell it out; it is always written as
// its integer.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

namespace Tavrin::Engine::Json {

using Value = nlohmann::ordered_json;

// Never throws. A text nested deeper than maxDepth arrays/objects is refused before
// parsing. On failure *error (if given) says what failed and where.
std::optional<Value> Parse(std::string_view text, std::string* error, int maxDepth = 64);

// Compact; invalid UTF-8 in strings becomes U+FFFD. Never throws.
std::string Dump(const Value& value);

// What reading does with keys a record does not have: saved records ignore them
// (older writers emitted extra keys); authored assets refuse them, so a misspelt
// field is reported instead of silently keeping its default.
enum class UnknownKeys { Ignore, Refuse };

// A record that has a member `UnknownFields unknownFields` keeps the keys it does
// not know, as read, and writes them back after its own: a record from a newer
// build loses nothing on its way through this one. Each read replaces them.
// None is null rather than an empty object, so that a record made in play (a
// chest picked up) takes nothing from the heap for it.
struct UnknownFields {
  Value values;
};

namespace detail {

// The shortest text that reads back as the same float, held as a double.
Value FloatValue(float value);
// "expected <expected>, found <what value is>".
std::string Mismatch(std::string_view expected, const Value& found);
// Empty on success, else the mismatch.
std::string ReadFloat(const Value& value, float& out);
std::string ReadDouble(const Value& value, double& out);

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kIsPair = false;
template <class A, class B>
inline constexpr bool kIsPair<std::pair<A, B>> = true;

struct AnyVisitor {
  template <class F>
  void operator()(std::string_view, F&) {}
};

struct KeyLister {
  std::vector<std::string_view> keys;
  template <class F>
  void operator()(std::string_view key, F&) {
    keys.push_back(key);
  }
};
template <class T>
concept Record = std::is_class_v<T> && requires(T& record, AnyVisitor& visitor) {
  record.Visit(visitor);
};

template <class T>
concept KeepsUnknownFields = requires(T& record) {
  { record.unknownFields } -> std::same_as<UnknownFields&>;
};

template <class F>
std::vector<std::string_view> KnownKeys(F& record) {
  KeyLister lister;
  record.Visit(lister);
  return std::move(lister.keys);
}

inline bool Contains(const std::vector<std::string_view>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

template <class F>
inline constexpr bool kIsField =
    std::is_same_v<F, bool> || std::is_same_v<F, int> || std::is_same_v<F, float> ||
    std::is_same_v<F, double> || std::is_same_v<F, std::string> || std::is_enum_v<F> || Record<F>;
template <class T, class A>
inline constexpr bool kIsField<std::vector<T, A>> = kIsField<T>;
template <class A, class B>
inline constexpr bool kIsField<std::pair<A, B>> = kIsField<A> && kIsField<B>;

template <class F>
Value ToValue(const F& field);

class Writer {
 public:
  template <class F>
  void operator()(std::string_view key, const F& field) {
    m_object[std::string(key)] = ToValue(field);
  }
  Value Take() { return std::move(m_object); }

 private:
  Value m_object = Value::object();
};

template <class F>
Value ToValue(const F& field) {
  static_assert(kIsField<F>, "not a serialisable field type");
  if constexpr (std::is_same_v<F, float>) {
    return FloatValue(field);
  } else if constexpr (std::is_enum_v<F>) {
    return static_cast<std::underlying_type_t<F>>(field);
  } else if constexpr (kIsVector<F>) {
    Value list = Value::array();
    for (const auto& element : field) list.push_back(ToValue<typename F::value_type>(element));
    return list;
  } else if constexpr (kIsPair<F>) {
    return Value::array({ToValue(field.first), ToValue(field.second)});
  } else if constexpr (Record<F>) {
    Writer writer;
    // Visit is not const, but the writer only reads the fields.
    const_cast<F&>(field).Visit(writer);
    Value object = writer.Take();
    if constexpr (KeepsUnknownFields<F>)
      for (const auto& [key, value] : field.unknownFields.values.items())
        if (!object.contains(key)) object[key] = value;
    return object;
  } else {
    return field;
  }
}

template <std::integral I>
std::string ReadInteger(const Value& value, I& out) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (std::in_range<I>(n)) {
      out = static_cast<I>(n);
      return {};
    }
  } else if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (std::in_range<I>(n)) {
      out = static_cast<I>(n);
      return {};
    }
  } else {
    return Mismatch("an integer", value);
  }
  return Mismatch("an integer in [" + std::to_string(+std::numeric_limits<I>::min()) + ", " +
                      std::to_string(+std::numeric_limits<I>::max()) + "]",
                  value);
}

// Reads into the record it is given; the caller hands it a copy and keeps the copy
// only if nothing failed.
class Reader {
 public:
  explicit Reader(std::string_view rootName, UnknownKeys unknownKeys = UnknownKeys::Ignore)
      : m_path(rootName), m_unknownKeys(unknownKeys) {}

  template <class F>
  void operator()(std::string_view key, F& field) {
    if (Failed()) return;
    const auto it = m_object->find(key);
    if (it == m_object->end()) return;
    const size_t mark = m_path.size();
    if (!m_path.empty()) m_path += '.';
    m_path += key;
    Read(*it, field);
    m_path.resize(mark);
  }

  template <class F>
  void Read(const Value& value, F& field) {
    if constexpr (std::is_same_v<F, bool>) {
      if (value.is_boolean())
        field = value.get<bool>();
      else
        Fail(Mismatch("a boolean", value));
    } else if constexpr (std::is_same_v<F, int>) {
      Fail(ReadInteger(value, field));
    } else if constexpr (std::is_enum_v<F>) {
      if constexpr (NamedEnum<F>) {
        if (value.is_string()) return ReadEnumName(value.get_ref<const std::string&>(), field);
      }
      std::underlying_type_t<F> n{};
      const std::string problem = ReadInteger(value, n);
      if (problem.empty())
        field = static_cast<F>(n);
      else
        Fail(problem);
    } else if constexpr (std::is_same_v<F, float>) {
      Fail(ReadFloat(value, field));
    } else if constexpr (std::is_same_v<F, double>) {
      Fail(ReadDouble(value, field));
    } else if constexpr (std::is_same_v<F, std::string>) {
      if (value.is_string())
        field = value.get<std::string>();
      else
        Fail(Mismatch("a string", value));
    } else if constexpr (kIsVector<F>) {
      ReadList(value, field);
    } else if constexpr (kIsPair<F>) {
      ReadPair(value, field);
    } else {
      static_assert(Record<F>, "not a serialisable field type");
      if (!value.is_object()) return Fail(Mismatch("an object", value));
      if (m_unknownKeys == UnknownKeys::Refuse) RefuseUnknownKeys(value, field);
      if (Failed()) return;
      const Value* outer = m_object;
      m_object = &value;
      field.Visit(*this);
      m_object = outer;
      if constexpr (KeepsUnknownFields<F>) KeepUnknownFields(value, field);
    }
  }

  bool Failed() const { return !m_error.empty(); }
  const std::string& Error() const { return m_error; }

 private:
  template <NamedEnum E>
  void ReadEnumName(const std::string& name, E& field) {
    if (!EnumFromName(name, field)) Fail("expected one of " + EnumNameList<E>() + ", found \"" + name + "\"");
  }

  template <class Pair>
  void ReadPair(const Value& value, Pair& field) {
    if (!value.is_array()) return Fail(Mismatch("an array of 2 values", value));
    if (value.size() != 2)
      return Fail("expected an array of 2 values, found an array of " + std::to_string(value.size()));
    Pair pair = field;
    const size_t mark = m_path.size();
    m_path += "[0]";
    Read(value[0], pair.first);
    m_path.replace(mark, std::string::npos, "[1]");
    if (!Failed()) Read(value[1], pair.second);
    m_path.resize(mark);
    if (!Failed()) field = std::move(pair);
  }

  template <class List>
  void ReadList(const Value& value, List& field) {
    if (!value.is_array()) return Fail(Mismatch("an array", value));
    List list;
    list.reserve(value.size());
    for (size_t i = 0; i < value.size() && !Failed(); ++i) {
      const size_t mark = m_path.size();
      m_path += '[' + std::to_string(i) + ']';
      typename List::value_type element{};
      Read(value[i], element);
      list.push_back(std::move(element));
      m_path.resize(mark);
    }
    if (!Failed()) field = std::move(list);
  }

  template <class F>
  void RefuseUnknownKeys(const Value& object, F& record) {
    const auto known = KnownKeys(record);
    for (const auto& [key, unused] : object.items()) {
      if (Contains(known, key)) continue;
      Fail("unknown key \"" + key + "\"");
      return;
    }
  }

  template <class F>
  void KeepUnknownFields(const Value& object, F& record) {
    const auto known = KnownKeys(record);
    Value unknown;
    for (const auto& [key, value] : object.items())
      if (!Contains(known, key)) unknown[key] = value;
    record.unknownFields.values = std::move(unknown);
  }

  // An empty problem is success.
  void Fail(std::string_view problem) {
    if (problem.empty() || Failed()) return;
    m_error = (m_path.empty() ? std::string("document") : m_path) + ": " + std::string(problem);
  }

  const Value* m_object = nullptr;
  std::string m_path;
  UnknownKeys m_unknownKeys;
  std::string m_error;
};

}  // namespace detail

// An object whose keys are the record's fields in Visit order.
template <detail::Record T>
Value ToJson(const T& record) {
  return detail::ToValue(record);
}

// Overwrites in place: a present key replaces its field (a list as a whole, each
// element read into a default-constructed one), an absent key leaves it, unknown keys
// are ignored, kept (a record with UnknownFields) or refused (on request). A wrong type anywhere fails the whole call with *error naming the path,
// e.g. "GameData.levelStates[2].isUnlocked: expected a boolean, found string", and
// leaves the record exactly as it was.
template <detail::Record T>
bool FromJson(const Value& value, T& record, std::string* error, std::string_view rootName = "",
              UnknownKeys unknownKeys = UnknownKeys::Ignore) {
  T copy = record;
  detail::Reader reader(rootName, unknownKeys);
  reader.Read(value, copy);
  if (reader.Failed()) {
    if (error != nullptr) *error = reader.Error();
    return false;
  }
  record = std::move(copy);
  return true;
}

template <detail::Record T>
std::string ToJsonText(const T& record) {
  return Dump(ToJson(record));
}

template <detail::Record T>
bool FromJsonText(std::string_view text, T& record, std::string* error, std::string_view rootName = "",
                  UnknownKeys unknownKeys = UnknownKeys::Ignore) {
  std::string problem;
  const auto value = Parse(text, &problem);
  if (!value) {
    if (error != nullptr)
      *error = (rootName.empty() ? "document" : std::string(rootName)) + ": " + problem;
    return false;
  }
  return FromJson(*value, record, error, rootName, unknownKeys);
}

}  // namespace Tavrin::Engine::Json
