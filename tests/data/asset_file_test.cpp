/*
 * Exercises LoadAssetFile on a small made-up asset, from valid JSON to refused and absent files.
 * Shop and Item show the two halves an asset supplies: Visit names the keys for reading, and
 * Validate checks the values afterwards through an AssetCheck that carries the path for the
 * report. The fixture writes the text of each case to a temporary shop.json.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/assets/AssetFile.h"

namespace Tavrin::Plumeward {
namespace {

struct Item {
  std::string name;
  int price = 0;
  // The default lies within the range checked below, so an item that leaves its weight out is
  // still valid.
  float weight = 1;
  template <class V>
  void Visit(V& v) {
    // These strings are the JSON keys. A key that is not visited, such as "prize", is refused as
    // unknown.
    v("name", name);
    v("price", price);
    v("weight", weight);
  }
  void Validate(const AssetCheck& check) const {
    check.NotEmpty("name", name);
    check.NonNegative("price", price);
    check.InRange("weight", weight, 0, 1);
  }
};

struct Shop {
  std::vector<Item> items;
  std::string featured;
  template <class V>
  void Visit(V& v) {
    v("items", items);
    v("featured", featured);
  }
  void Validate(const AssetCheck& check) const {
    std::vector<std::string> names;
    for (size_t i = 0; i < items.size(); ++i) {
      // Extends the path step by step, so that a bad price in the first item is reported as
      // items[0].price.
      items[i].Validate(check.Field("items").Element(i));
      names.push_back(items[i].name);
    }
    // Runs after the loop because it needs the full list of names to look the featured item up in.
    check.Reference("featured", featured, names, "item");
  }
};

class AssetFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    auto p = dir / "shop.json";
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the path is returned.
    std::ofstream(p) << text;
    return p;
  }
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture do not write to the same
    // shop.json.
    dir = std::filesystem::temp_directory_path() /
          ("plumeward-asset-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(AssetFileTest, LoadsAValidFile) {
  Shop shop;
  std::string error;
  ASSERT_TRUE(LoadAssetFile(Write(R"({"items":[{"name":"a","price":3,"weight":0.5}],"featured":"a"})"), shop, error))
      << error;
  ASSERT_EQ(shop.items.size(), 1u);
  EXPECT_EQ(shop.items[0].price, 3);
}

TEST_F(AssetFileTest, RefusalsNameFileFieldAndExpectation) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {R"({"items":[{"name":"a","price":-5}],"featured":"a"})",
       "shop.json: items[0].price: expected a value of 0 or more, found -5"},
      {R"({"items":[{"name":"a","weight":1.5}],"featured":"a"})",
       "shop.json: items[0].weight: expected a value from 0 to 1, found 1.5"},
      {R"({"items":[{"name":"a"}],"featured":"b"})", "shop.json: featured: expected the name of a known item, found \"b\""},
      {R"({"items":[{"name":"a","price":"3"}]})", "shop.json: items[0].price: expected an integer"},
      {R"({"items":[{"name":"a","prize":3}],"featured":"a"})", "shop.json: items[0]: unknown key \"prize\""},
      {R"({"items":[)", "shop.json: document: invalid JSON: parse error at line 1"},
  };
  for (const auto& c : cases) {
    Shop shop;
    // A value set beforehand shows whether a refused file leaves traces: even where the JSON holds
    // "a", "kept" must remain.
    shop.featured = "kept";
    std::string error;
    EXPECT_FALSE(LoadAssetFile(Write(c.text), shop, error)) << c.text;
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << error;
    EXPECT_EQ(shop.featured, "kept") << "a refused file changes nothing";
  }
}

TEST_F(AssetFileTest, MissingFileIsReported) {
  Shop shop;
  std::string error;
  EXPECT_FALSE(LoadAssetFile(dir / "absent.json", shop, error));
  // Searches within the text because the message goes on after "cannot read".
  EXPECT_NE(error.find("absent.json: cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace Tavrin::Plumeward
