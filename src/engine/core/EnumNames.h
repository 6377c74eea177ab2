#pragma once
// Name tables for enumerations used as ids or shown to the player. Specialise
// EnumNames<E> with a constexpr `entries` array of {value, "Name"} in declaration order.
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tavrin::Engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

// A key text without heap use: the enumerator's name, or the decimal digits of a
// value that names no enumerator.
class EnumKey {
 public:
  explicit EnumKey(std::string_view name) : m_view(name) {}
  explicit EnumKey(long long value) {
    auto res = std::to_chars(m_digits.data(), m_digits.data() + m_digits.size(), value);
    m_view = std::string_view(m_digits.data(), static_cast<size_t>(res.ptr - m_digits.data()));
  }
  EnumKey(const EnumKey& o) { *this = o; }
  EnumKey& operator=(const EnumKey& o) {
    if (o.m_view.data() == o.m_digits.data()) {
      m_digits = o.m_digits;
      m_view = std::string_view(m_digits.data(), o.m_view.size());
    } else {
      m_view = o.m_view;
    }
    return *this;
  }
  std::string_view View() const { return m_view; }
  std::string Str() const { return std::string(m_view); }

 private:
  std::array<char, 24> m_digits{};
  std::string_view m_view;
};

template <NamedEnum E>
EnumKey EnumKeyOf(E value) {
  for (const auto& [v, name] : EnumNames<E>::entries)
    if (v == value) return EnumKey(name);
  return EnumKey(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
std::string EnumName(E value) { return EnumKeyOf(value).Str(); }

template <NamedEnum E>
constexpr size_t EnumCount() { return EnumNames<E>::entries.size(); }

template <NamedEnum E>
constexpr E EnumValueAt(size_t index) { return EnumNames<E>::entries[index].first; }

// "A, B, C": every enumerator's name, for messages that list the choices.
template <NamedEnum E>
std::string EnumNameList() {
  std::string names;
  for (const auto& entry : EnumNames<E>::entries) {
    if (!names.empty()) names += ", ";
    names += entry.second;
  }
  return names;
}

template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
  for (const auto& [v, n] : EnumNames<E>::entries)
    if (n == name) { out = v; return true; }
  return false;
}

}  // namespace Tavrin::Engine
