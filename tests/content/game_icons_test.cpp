/*
 * Ties the sprite names written in the data to the icons that GameIcon hands out, and looks at the
 * pixels behind those icons. One test walks the JSON files and asks for an icon for each name it
 * finds. Another goes the other way, from GameIconNames() through the sprite's texture key to the
 * image held by the main TextureStore. The last asks for names that must give null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/GameIcons.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward {
namespace {

// Every sprite name a data file gives, wherever in the file it stands.
void CollectSpriteNames(const nlohmann::json& node, const std::string& file, std::set<std::string>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // The file name goes in front so that a failure tells where the name stands. The set drops
      // repeats within one file, but keeps a name once for each file that uses it.
      if ((key == "thumb" || key == "icon" || key == "skillIcon") && value.is_string())
        out.insert(file + ": " + value.get<std::string>());
      CollectSpriteNames(value, file, out);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectSpriteNames(value, file, out);
  }
}

TEST(GameIcons, EverySpriteNameOfTheDataHasAnIcon) {
  std::set<std::string> named;
  // The iterator does not go down into subdirectories, so just the files directly in data count.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PLUMEWARD_ASSET_DIR) + "/data")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    CollectSpriteNames(nlohmann::json::parse(in), entry.path().filename().string(), named);
  }
  // With no names the loop below would have nothing to check and the test would pass emptily.
  ASSERT_FALSE(named.empty()) << "the data's sprite names were not found";
  for (const std::string& where : named) {
    // Cuts the prefix off again: in "shop.json: coin" the separator is at 9, so the name starts at
    // 11.
    const std::string name = where.substr(where.find(": ") + 2);
    EXPECT_NE(GameIcon(name), nullptr) << where << " has no icon";
  }
}

TEST(GameIcons, EveryIconIsASquareWithSomethingPaintedOnIt) {
  for (const std::string_view name : GameIconNames()) {
    SCOPED_TRACE(std::string(name));
    const auto sprite = GameIcon(name);
    ASSERT_NE(sprite, nullptr);
    // Compares pointers: a second request must give back the very same sprite, not an equal copy.
    EXPECT_EQ(GameIcon(name), sprite) << "painted once";
    const Engine::TextureStore::Texture* texture = Engine::TextureStore::Main().Find(sprite->texture);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->placeholder);
    const Engine::Image& pixels = texture->pixels;
    ASSERT_EQ(pixels.width(), static_cast<int>(kGameIconPixels));
    // The border loop below uses one index for both x and y, which holds just for a square image.
    ASSERT_EQ(pixels.height(), pixels.width());
    // Counts pixels with alpha above 200. An image of 100 by 100 would need more than 1000 of
    // them.
    int opaque = 0;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) opaque += pixels.At(x, y).a > 200;
    EXPECT_GT(opaque, pixels.width() * pixels.height() / 10) << "too little to read";
    // The border stays clear, so an icon never looks cut off.
    for (int i = 0; i < pixels.width(); ++i)
      for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, pixels.height() - 1}, std::pair{0, i},
                                std::pair{pixels.width() - 1, i}})
        ASSERT_LT(pixels.At(x, y).a, 8) << "touches the edge at " << x << "," << y;
  }
}

TEST(GameIcons, AnUnknownNameHasNone) {
  // Lookup is exact: upper case or a trailing space makes a different name, and the empty name
  // gives null too.
  for (const char* name : {"", "gun_unknown", "COIN", "coin "}) EXPECT_EQ(GameIcon(name), nullptr) << '"' << name << '"';
}

}  // namespace
}  // namespace Tavrin::Plumeward
