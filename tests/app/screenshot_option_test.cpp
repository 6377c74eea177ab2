#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;

class ScreenshotOption : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run(const fs::path& png) {
    std::string command = std::string("\"") + PLUMEWARD_BINARY + "\" --headless --frames 3 --data-dir \"" +
                          (dir / "data").string() + "\" --screenshot \"" + png.string() + "\" 2>/dev/null";
    return std::system(command.c_str());
  }

  // One folder per test: ctest runs them side by side.
  fs::path dir = fs::path(::testing::TempDir()) /
                 (std::string("plumeward_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ScreenshotOption, HeadlessRunWritesTheLastFrameAsAPng) {
  fs::path png = dir / "last frame.png";
  ASSERT_EQ(Run(png), 0);

  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  Engine::Image frame = Engine::Image::FromSurface(loaded);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(frame.width(), 540);
  ASSERT_EQ(frame.height(), 960);
  // A rendered frame starts from an opaque clear, whatever the scene holds.
  for (int y = 0; y < 960; y += 97)
    for (int x = 0; x < 540; x += 53) ASSERT_EQ(frame.At(x, y).a, 255) << x << "," << y;
}

TEST_F(ScreenshotOption, AnUnwritablePathFailsTheRun) {
  EXPECT_NE(Run(dir / "missing folder" / "shot.png"), 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
