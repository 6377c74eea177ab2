// Field kinds that authored data files use: enums by name, pairs, positions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
namespace {

// Kind gets a name table below and can be read by name. Unnamed has none, so it accepts integers
// only and the text "B" is refused.
enum class Kind { Small = 0, Large = 1 };
enum class Unnamed { A = 0, B = 1 };

}  // namespace

// A specialization has to be declared in a namespace that encloses its template, so the unnamed
// namespace is closed around it. It also has to come before the first use of EnumNames<Kind>.
template <>
struct EnumNames<Kind> {
  static constexpr auto entries = std::to_array<EnumEntry<Kind>>({
      {Kind::Small, "Small"},
      {Kind::Large, "Large"},
  });
};

namespace {

struct Authored {
  Kind kind = Kind::Small;
  Unnamed unnamed = Unnamed::A;
  std::pair<float, float> range{0, 0};
  std::pair<int, std::string> labelled{0, ""};
  // None of the defaults is zero, so an axis that was kept can be told from one that was cleared:
  // y stays 2 in the read test.
  Vec3 position{1, 2, 3};

  // Reading and writing both go through this list, so its order is also the order of the keys in
  // the output.
  template <class V>
  void Visit(V& v) {
    v("kind", kind);
    v("unnamed", unnamed);
    v("range", range);
    v("labelled", labelled);
    v("position", position);
  }
};

TEST(JsonAuthoredFields, ReadEnumsByNameOrValuePairsAndPositions) {
  Authored a;
  std::string error;
  ASSERT_TRUE(Json::FromJsonText(
      R"({"kind":"Large","unnamed":1,"range":[0.5,2],"labelled":[3,"x"],"position":{"x":4,"z":6}})", a, &error))
      << error;
  EXPECT_EQ(a.kind, Kind::Large);
  EXPECT_EQ(a.unnamed, Unnamed::B);
  EXPECT_EQ(a.range, std::make_pair(0.5f, 2.0f));
  EXPECT_EQ(a.labelled, std::make_pair(3, std::string("x")));
  EXPECT_EQ(a.position, Vec3(4, 2, 6)) << "an absent axis keeps its value";

  // Reads into the same record, where kind is Large by now, so the 0 makes a visible change.
  ASSERT_TRUE(Json::FromJsonText(R"({"kind":0})", a, &error)) << error;
  EXPECT_EQ(a.kind, Kind::Small) << "a named enum still reads its integer";
}

TEST(JsonAuthoredFields, WriteEnumsAsIntegersAndPairsAsArrays) {
  Authored a;
  a.kind = Kind::Large;
  a.range = {1.5f, 2.5f};
  // Names are for reading only: Large is written as 1 although it has one.
  EXPECT_EQ(Json::ToJsonText(a),
            R"({"kind":1,"unnamed":0,"range":[1.5,2.5],"labelled":[0,""],"position":{"x":1.0,"y":2.0,"z":3.0}})");
}

TEST(JsonAuthoredFields, RefusalsNameThePath) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"kind":"Huge"})", "kind: expected one of Small, Large, found \"Huge\""},
      {R"({"unnamed":"B"})", "unnamed: expected an integer, found string"},
      {R"({"range":1})", "range: expected an array of 2 values, found number 1"},
      {R"({"range":[1]})", "range: expected an array of 2 values, found an array of 1"},
      {R"({"range":[1,"2"]})", "range[1]: expected a number, found string"},
      {R"({"labelled":["3","x"]})", "labelled[0]: expected an integer, found string"},
      {R"({"position":[1,2,3]})", "position: expected an object, found array"},
  };
  for (const auto& [text, expected] : cases) {
    Authored a;
    // Differs from the defaults and from the texts, so a partial write would show. In [1,"2"] the
    // first value is valid, yet range has to stay {7, 8}.
    a.range = {7, 8};
    std::string error;
    EXPECT_FALSE(Json::FromJsonText(text, a, &error)) << text;
    EXPECT_EQ(error, expected);
    EXPECT_EQ(a.range, std::make_pair(7.0f, 8.0f)) << "a refused text changes nothing";
  }
}

}  // namespace
}  // namespace Tavrin::Engine
