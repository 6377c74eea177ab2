/*
 * Pins down how records become JSON text and are read back, down to the exact wording of errors. A
 * record lists its fields in a Visit template, and both directions walk that list, so keys, order
 * and nesting are defined in one place. Reading either applies the whole text or leaves the record
 * as it was, which the tests check against a fresh FilledProfile. Parse and Dump are also tested
 * directly, with malformed text, deep nesting and invalid UTF-8.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <limits>

namespace Tavrin::Engine::Json {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Has no name table, so it travels as an integer: Missile is written as 2, and the text "Missile"
// is refused.
enum class Bonus { Freeze = 0, Fireball = 1, Missile = 2 };

struct LevelState {
  bool isUnlocked = false;
  template <class V>
  void Visit(V& v) {
    v("isUnlocked", isUnlocked);
  }
  bool operator==(const LevelState&) const = default;
};

struct Upgradeable : LevelState {
  std::string stat;
  template <class V>
  void Visit(V& v) {
    // This Visit hides the inherited one, so without the call isUnlocked would be neither written
    // nor read. The base fields land in the same JSON object, ahead of stat.
    LevelState::Visit(v);
    v("stat", stat);
  }
  // The defaulted comparison includes the base class, so isUnlocked counts as well.
  bool operator==(const Upgradeable&) const = default;
};

struct BonusCharge {
  Bonus type = Bonus::Freeze;
  int bonusAmount = 0;
  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("bonusAmount", bonusAmount);
  }
  bool operator==(const BonusCharge&) const = default;
};

struct Chest {
  // A default other than zero lets the list test tell a freshly made element from a zeroed one.
  int openPrice = 100;
  int coinsBonus = 0;
  std::vector<BonusCharge> bonuses;
  template <class V>
  void Visit(V& v) {
    v("openPrice", openPrice);
    v("coinsBonus", coinsBonus);
    v("bonuses", bonuses);
  }
  bool operator==(const Chest&) const = default;
};

struct Settings {
  float musicVol = 0.3f;
  float soundVol = 1.0f;
  bool isUserRated = false;
  template <class V>
  void Visit(V& v) {
    v("musicVol", musicVol);
    v("soundVol", soundVol);
    v("isUserRated", isUserRated);
  }
  bool operator==(const Settings&) const = default;
};

struct Profile {
  int coin = 0;
  double playSeconds = 0;
  Settings setting;
  std::vector<LevelState> levelStates;
  Upgradeable shield;
  std::vector<Chest> chests;
  std::vector<int> scores;
  // std::vector<bool> hands out proxy objects instead of bool&, so this list cannot be filled
  // through references to its elements like the others.
  std::vector<bool> flags;
  std::string name;
  template <class V>
  void Visit(V& v) {
    v("coin", coin);
    v("playSeconds", playSeconds);
    v("setting", setting);
    v("levelStates", levelStates);
    v("shield", shield);
    v("chests", chests);
    v("scores", scores);
    v("flags", flags);
    v("name", name);
  }
  // Compares all members, floats exactly, so one EXPECT_EQ on two profiles notices a change
  // anywhere. A member added without a line in Visit would be compared but never written.
  bool operator==(const Profile&) const = default;
};

// Builds a new, equal record on each call, so a test can change one copy and compare it with
// another. The strings include quotes that need escaping and a letter outside ASCII.
Profile FilledProfile() {
  Profile p;
  p.coin = 120;
  p.playSeconds = 12.5;
  // The braces follow declaration order, so reordering members of Settings, Chest or BonusCharge
  // would change what these values mean.
  p.setting = {0.55f, 1.0f, true};
  p.levelStates = {{true}, {false}};
  p.shield.isUnlocked = true;
  // JSON kept inside a string: it has to come out as escaped text, not as a nested object.
  p.shield.stat = R"({"hp":3})";
  p.chests = {{0, 500, {{Bonus::Missile, 1}, {Bonus::Freeze, 1}}}};
  p.scores = {3, -1};
  p.flags = {true, false};
  p.name = "Zoë \"the brave\"";
  return p;
}

// ---- Writing and reading back ----

TEST(JsonRecord, WritesFieldsInVisitOrder) {
  // Compares the complete text, so it also fixes the details: no spaces, enums as integers, 1.0
  // with its fraction, and ë written as itself rather than as an escape.
  EXPECT_EQ(ToJsonText(FilledProfile()),
            R"({"coin":120,"playSeconds":12.5,)"
            R"("setting":{"musicVol":0.55,"soundVol":1.0,"isUserRated":true},)"
            R"("levelStates":[{"isUnlocked":true},{"isUnlocked":false}],)"
            R"("shield":{"isUnlocked":true,"stat":"{\"hp\":3}"},)"
            R"("chests":[{"openPrice":0,"coinsBonus":500,)"
            R"("bonuses":[{"type":2,"bonusAmount":1},{"type":0,"bonusAmount":1}]}],)"
            R"("scores":[3,-1],"flags":[true,false],"name":"Zoë \"the brave\""})");
}

TEST(JsonRecord, EmptyListsAreWrittenAsEmptyArrays) {
  // Value::array() is an empty array and does not equal null, so a list that was left unset in the
  // output would fail here.
  EXPECT_EQ(ToJson(Profile{})["levelStates"], Value::array());
  EXPECT_EQ(ToJson(Chest{})["bonuses"], Value::array());
}

TEST(JsonRecord, RoundTripGivesTheSameRecord) {
  const Profile original = FilledProfile();
  Profile copy;
  std::string error;
  ASSERT_TRUE(FromJsonText(ToJsonText(original), copy, &error)) << error;
  EXPECT_EQ(copy, original);
}

TEST(JsonRecord, FloatsAreWrittenShortestAndReadBackExactly) {
  struct Case {
    float value;
    const char* text;
  };
  // Widened to double, 0.1f would print as 0.10000000149011612, so the writer has to pick the
  // shortest digits that still identify the float. The list also holds a negative zero, the
  // smallest normal and subnormal values and both ends of the range.
  const Case cases[] = {
      {0.3f, "0.3"},
      {0.1f, "0.1"},
      {0.55f, "0.55"},
      {1.0f, "1.0"},
      {-2.5f, "-2.5"},
      {-0.0f, "-0.0"},
      {1e-7f, "1e-07"},
      {16777216.0f, "16777216.0"},
      {FLT_MIN, "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {FLT_MAX, "3.4028235e+38"},
      {-FLT_MAX, "-3.4028235e+38"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Settings written;
    written.musicVol = c.value;
    const std::string text = ToJsonText(written);
    // The comma ends the number, so "0.3" cannot match the start of a longer one. This relies on
    // another field following musicVol.
    EXPECT_THAT(text, HasSubstr(std::string("\"musicVol\":") + c.text + ","));

    Settings read;
    std::string error;
    ASSERT_TRUE(FromJsonText(text, read, &error)) << error;
    // Compared as bits because -0.0f == 0.0f is true, and a lost sign would otherwise go
    // unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.musicVol), std::bit_cast<std::uint32_t>(c.value));
  }
}

TEST(JsonRecord, IntegersAtTheLimitsRoundTrip) {
  // The minimum has no positive counterpart in int, so a reader that converted the digits first
  // and negated afterwards would overflow.
  for (int n : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    Profile written;
    written.coin = n;
    Profile read;
    std::string error;
    ASSERT_TRUE(FromJsonText(ToJsonText(written), read, &error)) << error;
    EXPECT_EQ(read.coin, n);
  }
}

// ---- Overwriting in place ----

TEST(JsonRecord, AbsentKeysKeepTheirFieldsAndUnknownKeysAreIgnored) {
  Profile p = FilledProfile();
  std::string error;
  // A nested object is merged too: setting names only soundVol, so musicVol stays 0.55. Unknown
  // keys are skipped whatever they hold, here a string and an object with a null inside.
  ASSERT_TRUE(FromJsonText(R"({"coin":7,"setting":{"soundVol":0.25},"sceneName":"Menu",)"
                           R"("OnInit":{"calls":[1,{"x":null}]}})",
                           p, &error))
      << error;

  Profile expected = FilledProfile();
  expected.coin = 7;
  expected.setting.soundVol = 0.25f;
  EXPECT_EQ(p, expected);
}

TEST(JsonRecord, PresentListReplacesTheWholeListWithFreshElements) {
  Profile p = FilledProfile();
  // Two old chests meet one in the text, so the list has to shrink, and openPrice has to be the
  // default 100 rather than the old 50.
  p.chests = {{50, 1, {{Bonus::Fireball, 4}}}, {60, 2, {}}};
  std::string error;
  ASSERT_TRUE(
      FromJsonText(R"({"chests":[{"coinsBonus":9}],"levelStates":[],"flags":[false]})", p, &error))
      << error;

  // The element takes its defaults, not the values of the old element at its index.
  EXPECT_EQ(p.chests, (std::vector<Chest>{Chest{100, 9, {}}}));
  EXPECT_TRUE(p.levelStates.empty());
  EXPECT_EQ(p.flags, std::vector<bool>{false});
  // scores is missing from the text, unlike levelStates, which is present but empty and therefore
  // cleared.
  EXPECT_EQ(p.scores, FilledProfile().scores);
}

// ---- Wrong types ----

struct WrongType {
  const char* name;
  const char* text;
  // Starts the reported path. When it is empty the path begins with the field, as in scores[1],
  // and an error at the root is reported for "document".
  const char* rootName;
  const char* error;
};

// gtest finds this through argument-dependent lookup and shows the case name instead of the
// struct's raw bytes.
void PrintTo(const WrongType& c, std::ostream* out) { *out << c.name; }

class JsonWrongType : public ::testing::TestWithParam<WrongType> {};

// In StringForBool, coin and two list elements are read before "yes" fails at index 2, and coin
// still has to be 120 afterwards. The kind of number matters as well as its value: 2.0 is refused
// for an int although it is whole, and 1e39 is refused for a float because FLT_MAX is about
// 3.4e38.
TEST_P(JsonWrongType, FailsNamingThePathAndLeavesTheRecordAlone) {
  const WrongType& c = GetParam();
  Profile p = FilledProfile();
  std::string error;
  EXPECT_FALSE(FromJsonText(c.text, p, &error, c.rootName));
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(p, FilledProfile());
}

// Valid fields come before the wrong one, so a reader that applied them early is caught.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonWrongType,
    ::testing::Values(
        WrongType{"StringForBool",
                  R"({"coin":5,"levelStates":[{"isUnlocked":true},{"isUnlocked":false},)"
                  R"({"isUnlocked":"yes"}]})",
                  "GameData",
                  "GameData.levelStates[2].isUnlocked: expected a boolean, found string"},
        WrongType{"NullForBool", R"({"setting":{"musicVol":0.9,"isUserRated":null}})", "GameData",
                  "GameData.setting.isUserRated: expected a boolean, found null"},
        WrongType{"NumberForBoolInList", R"({"flags":[true,0]})", "GameData",
                  "GameData.flags[1]: expected a boolean, found number 0"},
        WrongType{"FractionForInt", R"({"coin":1.5})", "GameData",
                  "GameData.coin: expected an integer, found number 1.5"},
        WrongType{"FloatForInt", R"({"coin":2.0})", "GameData",
                  "GameData.coin: expected an integer, found number 2.0"},
        WrongType{"IntAboveRange", R"({"coin":2147483648})", "GameData",
                  "GameData.coin: expected an integer in [-2147483648, 2147483647], found number "
                  "2147483648"},
        WrongType{"IntBelowRange", R"({"scores":[-2147483649]})", "GameData",
                  "GameData.scores[0]: expected an integer in [-2147483648, 2147483647], found "
                  "number -2147483649"},
        WrongType{"StringForEnum", R"({"chests":[{"bonuses":[{"type":1},{"type":"Missile"}]}]})",
                  "GameData",
                  "GameData.chests[0].bonuses[1].type: expected an integer, found string"},
        WrongType{"StringForFloat", R"({"coin":3,"setting":{"musicVol":"loud"}})", "GameData",
                  "GameData.setting.musicVol: expected a number, found string"},
        WrongType{"FloatOutOfRange", R"({"setting":{"soundVol":1e39}})", "GameData",
                  "GameData.setting.soundVol: expected a 32-bit float, found number 1e+39"},
        WrongType{"StringForDouble", R"({"playSeconds":"soon"})", "GameData",
                  "GameData.playSeconds: expected a number, found string"},
        WrongType{"NumberForString", R"({"name":5})", "GameData",
                  "GameData.name: expected a string, found number 5"},
        WrongType{"NullForRecord", R"({"setting":null})", "GameData",
                  "GameData.setting: expected an object, found null"},
        WrongType{"BoolForRecordInList", R"({"levelStates":[true]})", "GameData",
                  "GameData.levelStates[0]: expected an object, found boolean"},
        WrongType{"ObjectForList", R"({"levelStates":{"0":{}}})", "GameData",
                  "GameData.levelStates: expected an array, found object"},
        WrongType{"ArrayForRoot", "[1,2]", "GameData", "GameData: expected an object, found array"},
        WrongType{"NoRootName", R"({"scores":[1,"2"]})", "",
                  "scores[1]: expected an integer, found string"},
        WrongType{"NoRootNameAtRoot", R"("text")", "",
                  "document: expected an object, found string"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Text that is not JSON ----

TEST(JsonParse, RefusesNestingDeeperThanTheCap) {
  struct Case {
    const char* name;
    std::string text;
    int maxDepth;
    const char* error;  // null: parses
  };
  // Arrays and objects share one depth count, and offsets start at 0, so the 65th bracket is at
  // byte 64. In Objects each {"a": takes five bytes, which puts the third brace at byte 10.
  // Brackets inside a string do not count, so the scan has to know where a string ends: \"
  // continues it, while in "\\" the second quote closes it and the third bracket after that is
  // over the cap at byte 8.
  const Case cases[] = {
      {"AtTheCap", std::string(64, '[') + std::string(64, ']'), 64, nullptr},
      {"OnePastTheCap", std::string(65, '[') + std::string(65, ']'), 64,
       "invalid JSON: nesting deeper than 64 at byte 64"},
      {"Objects", R"({"a":{"a":{"a":1}}})", 2, "invalid JSON: nesting deeper than 2 at byte 10"},
      {"HugeUnclosed", std::string(1'000'000, '['), 64,
       "invalid JSON: nesting deeper than 64 at byte 64"},
      {"BracketsInsideAString", R"(["[[[[{{{{"])", 2, nullptr},
      {"EscapedQuoteDoesNotEndTheString", R"(["\"[[[[{{{{"])", 2, nullptr},
      {"EscapedBackslashDoesEndTheString", R"(["\\", [[1]]])", 2,
       "invalid JSON: nesting deeper than 2 at byte 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto value = Parse(c.text, &error, c.maxDepth);
    if (c.error == nullptr) {
      // Streams error so that an unexpected refusal says why.
      EXPECT_TRUE(value.has_value()) << error;
    } else {
      EXPECT_FALSE(value.has_value());
      EXPECT_EQ(error, c.error);
    }
  }
}

TEST(JsonParse, InvalidTextSaysWhatAndWhere) {
  struct Case {
    const char* name;
    std::string text;
    const char* where;
  };
  const Case cases[] = {
      {"Empty", "", "line 1, column 1: syntax error while parsing value - unexpected end of input"},
      {"MissingValue", R"({"coin":})", "line 1, column 9: syntax error"},
      {"TrailingComma", "[1,]", "line 1, column 4: syntax error"},
      {"TrailingText", "{} {}", "line 1, column 4: syntax error"},
      {"SecondLine", "{\n  \"a\": tru\n}", "line 3, column 0: syntax error"},
      {"InvalidUtf8", "\"\xff\"",
       "line 1, column 2: syntax error while parsing value - invalid string"},
      {"NumberOverflow", "[1e400]", "number overflow parsing '1e400' at byte 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(Parse(c.text, &error), std::nullopt);
    EXPECT_THAT(error, StartsWith("invalid JSON: "));
    EXPECT_THAT(error, HasSubstr(c.where));
    // The error pointer is optional, and passing null must not change the outcome.
    EXPECT_EQ(Parse(c.text, nullptr), std::nullopt);
  }
}

TEST(JsonParse, InvalidTextLeavesTheRecordAlone) {
  Profile p = FilledProfile();
  std::string error;
  EXPECT_FALSE(FromJsonText(R"({"coin":5,"setting":)", p, &error, "GameData"));
  // The root name goes in front of syntax errors as well. The text is 20 characters long, so its
  // unexpected end is at column 21.
  EXPECT_THAT(error, StartsWith("GameData: invalid JSON: parse error at line 1, column 21"));
  EXPECT_EQ(p, FilledProfile());
}

// ---- Dump ----

TEST(JsonDump, InvalidUtf8IsReplaced) {
  struct Case {
    const char* name;
    std::string text;
    std::string dumped;
  };
  // EF BF BD is U+FFFD, the replacement character, in UTF-8. The cut-off sequence E2 82 becomes
  // one replacement, not one for each byte. The letters after the \x escapes are not hex digits;
  // one from a to f would be taken as part of the number.
  const Case cases[] = {
      {"LoneContinuationByte", "a\x80z", "\"a\xEF\xBF\xBDz\""},
      {"TruncatedSequence", "a\xE2\x82", "\"a\xEF\xBF\xBD\""},
      {"InvalidLeadByte", "\xFFok", "\"\xEF\xBF\xBDok\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Dump(Value(c.text)), c.dumped);
  }
}

TEST(JsonDump, RecordWithInvalidUtf8StillReadsBack) {
  Profile p;
  // C3 announces a two-byte character, but a space follows. Only C3 is replaced and the space
  // survives, so the name reads back changed while the document stays valid.
  p.name = "bad \xC3 byte";
  Profile read;
  std::string error;
  ASSERT_TRUE(FromJsonText(ToJsonText(p), read, &error)) << error;
  EXPECT_EQ(read.name, "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace Tavrin::Engine::Json
