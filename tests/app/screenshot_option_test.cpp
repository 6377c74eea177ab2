#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "support/TempDir.h"

namespace Tavrin::Plumeward {
namespace {

namespace fs = std::filesystem;
using Engine::Image;
using Engine::Rgba8;

// The loading screen's colours: the backdrop, the title's gold, the motto's cream.
constexpr Rgba8 kNight{0x16, 0x21, 0x3A, 0xFF};
constexpr Rgba8 kGold{0xFF, 0xC8, 0x3D, 0xFF};
constexpr Rgba8 kCream{0xFF, 0xF4, 0xDC, 0xFF};

// The bounding box and number of the pixels near `colour` in rows [top, bottom).
struct Found {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
  int centreX() const { return (left + right) / 2; }
  int centreY() const { return (top + bottom) / 2; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Found FindColour(const Image& frame, Rgba8 colour, int top, int bottom) {
  constexpr int kTolerance = 12;  // antialiased edges aside, glyphs are filled flat
  auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= kTolerance; };
  Found f;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const Rgba8& p = frame.At(x, y);
      if (!near(p.r, colour.r) || !near(p.g, colour.g) || !near(p.b, colour.b)) continue;
      f.left = std::min(f.left, x), f.right = std::max(f.right, x);
      f.top = std::min(f.top, y), f.bottom = std::max(f.bottom, y);
      ++f.count;
    }
  return f;
}

class ScreenshotOption : public ::testing::Test {
 protected:
  int Run(const fs::path& png, const char* options = "--headless", const char* environment = "") {
    std::string command = std::string(environment) + " \"" + PLUMEWARD_BINARY + "\" " + options +
                          " --frames 3 --data-dir \"" + (dir / "data").string() + "\" --screenshot \"" +
                          png.string() + "\" 2>/dev/null";
    return std::system(command.c_str());
  }

  static void Load(const fs::path& png, Image& frame) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    frame = Image::FromSurface(loaded);
    SDL_FreeSurface(loaded);
  }

  // One folder per test: ctest runs them side by side.
  Testing::TempDir temp;
  fs::path dir = temp.Path();
};

struct Loop {
  const char* name;
  const char* options;
  const char* environment;
};
class ScreenshotOfLoop : public ScreenshotOption, public ::testing::WithParamInterface<Loop> {};

// Three frames in, headless or paced by the desktop loop, the loading screen shows: the title in gold over the night
// backdrop, the motto under it (a 540 x 960 window shows the 1080 x 1920 layout
// at half size, so the title's centre, 230 above the middle, is at y 365).
TEST_P(ScreenshotOfLoop, TheLastFrameIsTheLoadingScreen) {
  fs::path png = dir / "last frame.png";
  ASSERT_EQ(Run(png, GetParam().options, GetParam().environment), 0);

  Image frame;
  ASSERT_NO_FATAL_FAILURE(Load(png, frame));
  ASSERT_EQ(frame.width(), 540);
  ASSERT_EQ(frame.height(), 960);

  const struct {
    int x, y;
  } empty[] = {{0, 0}, {539, 0}, {0, 959}, {539, 959}, {270, 200}, {270, 560}, {20, 365}, {520, 365}};
  for (const auto& at : empty) EXPECT_EQ(frame.At(at.x, at.y), kNight) << at.x << "," << at.y;

  Found title = FindColour(frame, kGold, 0, 560);  // the loading bar's yellow lies below
  EXPECT_NEAR(title.centreX(), 270, 4);
  EXPECT_NEAR(title.centreY(), 365, 6);
  EXPECT_GT(title.width(), 400) << "PLUMEWARD spans most of the width";
  EXPECT_LT(title.width(), 460);
  EXPECT_GT(title.height(), 35);
  EXPECT_LT(title.height(), 60);
  EXPECT_GT(title.count, 6000) << "the letters are filled";

  Found motto = FindColour(frame, kCream, 400, 470);
  EXPECT_NEAR(motto.centreX(), 270, 4);
  EXPECT_NEAR(motto.centreY(), 432, 6);
  EXPECT_GT(motto.width(), 260);
  EXPECT_LT(motto.width(), 330);
  EXPECT_LT(motto.height(), 30);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenshotOfLoop,
                         // The desktop loop opens its window on SDL's dummy display when told to.
                         ::testing::Values(Loop{"Headless", "--headless", ""},
                                           Loop{"DesktopLoop", "", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"}),
                         [](const ::testing::TestParamInfo<Loop>& info) { return std::string(info.param.name); });

// A headless screen of another shape is drawn at half its size, the loading
// screen's night to every edge.
TEST_F(ScreenshotOption, AHeadlessScreenOfAnyShapeIsDrawnAtHalfItsSize) {
  fs::path png = dir / "tall.png";
  ASSERT_EQ(Run(png, "--headless --screen 1080x2520"), 0);
  Image frame;
  ASSERT_NO_FATAL_FAILURE(Load(png, frame));
  ASSERT_EQ(frame.width(), 540);
  ASSERT_EQ(frame.height(), 1260);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{539, 0}, std::pair{0, 1259}, std::pair{539, 1259}})
    EXPECT_EQ(frame.At(x, y), kNight) << x << "," << y;
}

TEST_F(ScreenshotOption, AnUnwritablePathFailsTheRun) {
  EXPECT_NE(Run(dir / "missing folder" / "shot.png"), 0);
}

}  // namespace
}  // namespace Tavrin::Plumeward
