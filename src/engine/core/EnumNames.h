#pragma once
// Name tables for enumerations used as ids or shown to the player. Specialise
// EnumNames<E> with an entry for every enumerator in declaration order (the
// order of EnumValueAt), each named by its own spelling, the size left to the
// compiler:
//   static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::A, "A"}, ...});
// Every read goes through EnumEntries<E>, which checks the table against the
// enumeration at compile time: an enumerator missing, named twice or by another
// spelling stops the build, the error naming it (MissingFromItsNameTable<E::B>,
// NamedTwiceInItsNameTable<...>, NamedOtherThanItsSpelling<...>). The check sees
// the values 0..kEnumScanEnd-1, so named enumerations keep their enumerators
// there, no two sharing a value. Compilers that do not spell template arguments
// in function names (neither GCC nor Clang) skip the check.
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
using EnumEntry = std::pair<E, std::string_view>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

inline constexpr int kEnumScanEnd = 64;

namespace EnumNamesCheck {

// The enumerator's spelling as the compiler writes the template argument
// ("...::E::Name" or "(E)7" for a value no enumerator names), or "" for none.
template <auto V>
constexpr std::string_view Spelling() {
#if defined(__GNUC__) || defined(__clang__)
  std::string_view f = __PRETTY_FUNCTION__;
  size_t at = f.find("V = ");
  if (at == std::string_view::npos) return {};
  f.remove_prefix(at + 4);
  f = f.substr(0, f.find_first_of(";]"));
  if (size_t cast = f.rfind(')'); cast != std::string_view::npos) f.remove_prefix(cast + 1);
  if (f.empty() || (f.front() >= '0' && f.front() <= '9') || f.front() == '-') return {};
  if (size_t scope = f.rfind("::"); scope != std::string_view::npos) f.remove_prefix(scope + 2);
  return f;
#else
  return {};
#endif
}

template <class E, int... Values>
constexpr std::array<std::string_view, sizeof...(Values)> SpellingsOf(std::integer_sequence<int, Values...>) {
  return {Spelling<static_cast<E>(Values)>()...};
}

// Indexed by value, "" where no enumerator has that value.
template <class E>
inline constexpr auto kSpellings = SpellingsOf<E>(std::make_integer_sequence<int, kEnumScanEnd>{});

enum class Probe { Readable };
inline constexpr bool kReadable = Spelling<Probe::Readable>() == "Readable";

constexpr int kNone = -1;

template <class E, size_t N>
constexpr long long ValueOf(const std::array<EnumEntry<E>, N>& entries, size_t i) {
  return static_cast<long long>(static_cast<std::underlying_type_t<E>>(entries[i].first));
}

// The value of an enumerator the table does not list, or kNone.
template <class E, size_t N>
constexpr int FirstUnlisted(const std::array<EnumEntry<E>, N>& entries) {
  if (!kReadable) return kNone;
  for (int v = 0; v < kEnumScanEnd; ++v) {
    if (kSpellings<E>[static_cast<size_t>(v)].empty()) continue;
    bool listed = false;
    for (size_t i = 0; i < N; ++i) listed = listed || ValueOf(entries, i) == v;
    if (!listed) return v;
  }
  return kNone;
}

// The index of an entry whose name is not its enumerator's spelling (or whose
// value no enumerator in the scanned range has), or kNone.
template <class E, size_t N>
constexpr int FirstMisnamed(const std::array<EnumEntry<E>, N>& entries) {
  if (!kReadable) return kNone;
  for (size_t i = 0; i < N; ++i) {
    long long v = ValueOf(entries, i);
    if (v < 0 || v >= kEnumScanEnd || kSpellings<E>[static_cast<size_t>(v)] != entries[i].second)
      return static_cast<int>(i);
  }
  return kNone;
}

// The index of an entry whose value an earlier entry already names, or kNone.
template <class E, size_t N>
constexpr int FirstRepeated(const std::array<EnumEntry<E>, N>& entries) {
  for (size_t i = 0; i < N; ++i)
    for (size_t j = 0; j < i; ++j)
      if (entries[j].first == entries[i].first) return static_cast<int>(i);
  return kNone;
}

// Never defined: naming one in an error shows the enumerator at fault.
template <auto Enumerator>
struct MissingFromItsNameTable;
template <auto Enumerator>
struct NamedTwiceInItsNameTable;
template <auto Enumerator>
struct NamedOtherThanItsSpelling;

template <class E>
constexpr bool Verify() {
  constexpr const auto& entries = EnumNames<E>::entries;
  static_assert(std::is_same_v<typename std::remove_cvref_t<decltype(entries)>::value_type, EnumEntry<E>>,
                "entries is a std::array of EnumEntry<E>");
  constexpr int unlisted = FirstUnlisted(entries);
  if constexpr (unlisted != kNone) MissingFromItsNameTable<static_cast<E>(unlisted)>{};
  constexpr int repeated = FirstRepeated(entries);
  if constexpr (repeated != kNone) NamedTwiceInItsNameTable<entries[repeated].first>{};
  constexpr int misnamed = FirstMisnamed(entries);
  if constexpr (misnamed != kNone) NamedOtherThanItsSpelling<entries[misnamed].first>{};
  return true;
}

}  // namespace EnumNamesCheck

// Every read of a table goes through here, so every table read is checked.
template <NamedEnum E>
constexpr const auto& EnumEntries() {
  static_assert(EnumNamesCheck::Verify<E>());
  return EnumNames<E>::entries;
}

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
  for (const auto& [v, name] : EnumEntries<E>())
    if (v == value) return EnumKey(name);
  return EnumKey(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
std::string EnumName(E value) { return EnumKeyOf(value).Str(); }

template <NamedEnum E>
constexpr size_t EnumCount() { return EnumEntries<E>().size(); }

template <NamedEnum E>
constexpr E EnumValueAt(size_t index) { return EnumEntries<E>()[index].first; }

// "A, B, C": every enumerator's name, for messages that list the choices.
template <NamedEnum E>
std::string EnumNameList() {
  std::string names;
  for (const auto& entry : EnumEntries<E>()) {
    if (!names.empty()) names += ", ";
    names += entry.second;
  }
  return names;
}

template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
  for (const auto& [v, n] : EnumEntries<E>())
    if (n == name) { out = v; return true; }
  return false;
}

}  // namespace Tavrin::Engine
