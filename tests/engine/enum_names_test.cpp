#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "engine/core/EnumNames.h"

namespace Tavrin::Engine {
namespace {

// Each table below is wrong in one way; reading any of them through
// EnumEntries would stop the build, so the checks are called on them directly.
enum class Trio { One, Two, Three };
enum class Gapped : unsigned char { Low = 1, Mid = 5, High = 40 };
enum class Far { Near = 0, Beyond = 500 };

using EnumNamesCheck::FirstMisnamed;
using EnumNamesCheck::FirstRepeated;
using EnumNamesCheck::FirstUnlisted;
using EnumNamesCheck::kNone;

constexpr auto kTrio = std::to_array<EnumEntry<Trio>>({{Trio::One, "One"}, {Trio::Two, "Two"}, {Trio::Three, "Three"}});
constexpr auto kTrioMissingLast = std::to_array<EnumEntry<Trio>>({{Trio::One, "One"}, {Trio::Two, "Two"}});
constexpr auto kTrioTwiceTwo =
    std::to_array<EnumEntry<Trio>>({{Trio::One, "One"}, {Trio::Two, "Two"}, {Trio::Two, "Two"}, {Trio::Three, "Three"}});
constexpr auto kTrioSwapped =
    std::to_array<EnumEntry<Trio>>({{Trio::One, "One"}, {Trio::Two, "Three"}, {Trio::Three, "Two"}});
constexpr auto kTrioMisspelt = std::to_array<EnumEntry<Trio>>({{Trio::One, "One"}, {Trio::Two, "two"}, {Trio::Three, "Three"}});
constexpr auto kGapped = std::to_array<EnumEntry<Gapped>>({{Gapped::Low, "Low"}, {Gapped::Mid, "Mid"}, {Gapped::High, "High"}});
constexpr auto kGappedNoMid = std::to_array<EnumEntry<Gapped>>({{Gapped::Low, "Low"}, {Gapped::High, "High"}});
constexpr auto kGappedCast =
    std::to_array<EnumEntry<Gapped>>({{Gapped::Low, "Low"}, {Gapped::Mid, "Mid"}, {Gapped::High, "High"},
                                      {static_cast<Gapped>(7), "Seven"}});
constexpr auto kFar = std::to_array<EnumEntry<Far>>({{Far::Near, "Near"}, {Far::Beyond, "Beyond"}});

// What the three checks find in a table: a value, an index, an index.
struct Findings {
  int unlisted = kNone, repeated = kNone, misnamed = kNone;
  bool operator==(const Findings&) const = default;
};
void PrintTo(const Findings& f, std::ostream* os) {
  *os << "{unlisted " << f.unlisted << ", repeated " << f.repeated << ", misnamed " << f.misnamed << "}";
}

template <class E, size_t N>
constexpr Findings Find(const std::array<EnumEntry<E>, N>& table) {
  return {FirstUnlisted(table), FirstRepeated(table), FirstMisnamed(table)};
}

TEST(EnumNameTables, EachFaultIsFoundWithItsPlace) {
  static_assert(EnumNamesCheck::kReadable, "this compiler spells enumerators, so the checks run");
  const struct {
    const char* table;
    Findings found, expected;
  } cases[] = {
      {"complete", Find(kTrio), {}},
      {"last enumerator missing", Find(kTrioMissingLast), {.unlisted = 2}},  // the value of Three
      {"one named twice", Find(kTrioTwiceTwo), {.repeated = 2}},            // the index of the second Two
      {"names swapped", Find(kTrioSwapped), {.misnamed = 1}},
      {"misspelt", Find(kTrioMisspelt), {.misnamed = 1}},
      {"gapped, complete", Find(kGapped), {}},
      {"gapped, middle missing", Find(kGappedNoMid), {.unlisted = 5}},
      {"a value no enumerator has", Find(kGappedCast), {.misnamed = 3}},
      {"an enumerator past the scanned values", Find(kFar), {.misnamed = 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.table;
}

// The spellings the checks compare with, as both GCC and Clang write them,
// for enumerations inside anonymous namespaces too.
TEST(EnumNameTables, SpellingsAreTheEnumeratorsOwnNames) {
  EXPECT_EQ(EnumNamesCheck::Spelling<Trio::Three>(), "Three");
  EXPECT_EQ(EnumNamesCheck::Spelling<Gapped::High>(), "High");
  EXPECT_EQ(EnumNamesCheck::Spelling<static_cast<Gapped>(2)>(), "");
  EXPECT_EQ(EnumNamesCheck::Spelling<static_cast<Far>(-3)>(), "");
}

}  // namespace
}  // namespace Tavrin::Engine
