#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "engine/render/Image.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;

TEST(DemoOption, IsParsedAndListedInTheHelp) {
  std::string error;
  auto plain = ParseCommandLine({"--headless"}, error);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->demo);
  auto demo = ParseCommandLine({"--demo", "--headless", "--frames", "5"}, error);
  ASSERT_TRUE(demo) << error;
  EXPECT_TRUE(demo->demo);
  EXPECT_EQ(demo->frames, 5);
  EXPECT_NE(std::string(CommandLineUsage()).find("--demo"), std::string::npos);
}

class DemoRun : public ::testing::Test {
 protected:
  Engine::Image Shot(int frames) {
    fs::path png = dir / ("frame " + std::to_string(frames) + ".png");
    std::string command = std::string("\"") + PLUMEWARD_BINARY + "\" --demo --headless --frames " +
                          std::to_string(frames) + " --data-dir \"" + (dir / "data").string() + "\" --screenshot \"" +
                          png.string() + "\" 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) {
      ADD_FAILURE() << IMG_GetError();
      return {};
    }
    Engine::Image frame = Engine::Image::FromSurface(loaded);
    SDL_FreeSurface(loaded);
    return frame;
  }
  static int Brightness(const Engine::Image& image, int x, int y) {
    const Engine::Rgba8 p = image.At(x, y);
    return p.r + p.g + p.b;
  }

  Testing::TempDir temp;
  fs::path dir = temp.Path();
};

TEST_F(DemoRun, TheFirstDialogOpensOverADimmedScreen) {
  // Frames run at a fixed 1/60 s headless: the first dialog opens at 0.6 s and
  // has finished opening by frame 60.
  Engine::Image before = Shot(10);
  Engine::Image during = Shot(60);
  ASSERT_EQ(before.width(), 540);
  ASSERT_EQ(during.width(), 540);
  // The sky near the top: dimmed by the overlay while the dialog is open.
  EXPECT_LT(Brightness(during, 40, 300), Brightness(before, 40, 300) * 3 / 4);
  // The middle of the screen: the dialog's cream panel, brighter than the
  // dimmed sky around it.
  const Engine::Rgba8 middle = during.At(270, 420);
  EXPECT_GT(middle.r, 220);
  EXPECT_GT(middle.g, 210);
  EXPECT_GT(Brightness(during, 270, 420), Brightness(during, 40, 300) + 200);
}

}  // namespace
}  // namespace Tavrin::Plumeward
