/*
 * Renders small scenes into an offscreen SDL target and checks single pixels of the result. Frame
 * steps the app, which makes the service draw into the target, and then reads the pixels back. The
 * tests cover placement, turning, mirroring, blending, layers, texture upkeep and overlays. The
 * screenshot tests go through SaveScreenshot and a file instead. The output is 200 x 100 pixels,
 * and the default camera shows 10 pixels per unit with the world's y pointing up and the rows
 * counting down.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderService.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/RenderFixture.h"

namespace Tavrin::Engine {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255}, kMagenta{255, 0, 255, 255};

class OffscreenRenderTest : public Testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    target = SdlRenderer::Offscreen(kWidth, kHeight, store);
    // A fatal failure here makes the test framework skip the test body, so no test draws through a
    // null target; TearDown still runs, and resetting empty pointers does nothing.
    ASSERT_NE(target, nullptr);
    service = std::make_unique<RenderService>(*app, *target);
  }
  void TearDown() override {
    // The service draws into the target and so must go first.
    service.reset();
    target.reset();
    RenderTest::TearDown();
  }

  Image Frame() {
    Step();
    Image frame;
    // Not an ASSERT, because those can only be used in functions that return void.
    EXPECT_TRUE(target->ReadPixels(frame));
    return frame;
  }

  // Left half red, right half blue, 20 x 10 pixels: shows which way it was turned.
  std::shared_ptr<const Sprite> HalfAndHalf() {
    Image img(20, 10);
    Painter p(img);
    p.FillRect(0, 0, 10, 10, Color::Red());
    p.FillRect(10, 0, 10, 10, Color{0, 0, 1, 1});
    return store.CreateSprite("halves", std::move(img), 2);  // 10 x 5 units
  }

  std::unique_ptr<SdlRenderer> target;
  std::unique_ptr<RenderService> service;
};

TEST_F(OffscreenRenderTest, RedSpriteLandsWhereTheCameraPutsIt) {
  MakeCamera({1, 0, -10});
  // 1 x 1 unit at (3, 2): 10 x 10 pixels centred 20 px right of and 20 px above the middle.
  MakeSprite("red", {3, 2, 0}, PlainSprite(100, 100), Color::Red());
  Image frame = Frame();
  EXPECT_EQ(frame.At(120, 30), kRed);
  EXPECT_EQ(frame.At(115, 25), kRed) << "top left corner";
  // Ten pixels from 115 end at 124, so 125 is already outside. The four black probes below lie one
  // pixel beyond each side and catch a quad that is shifted or a pixel too large.
  EXPECT_EQ(frame.At(124, 34), kRed) << "bottom right corner";
  EXPECT_EQ(frame.At(114, 30), kBlack);
  EXPECT_EQ(frame.At(125, 30), kBlack);
  EXPECT_EQ(frame.At(120, 24), kBlack);
  EXPECT_EQ(frame.At(120, 35), kBlack);
  EXPECT_EQ(frame.At(100, 50), kBlack) << "nothing at the camera's centre";
  EXPECT_EQ(service->lastFrame().spritesDrawn, 1);
}

TEST_F(OffscreenRenderTest, PivotScaleAndOrthographicSizePlaceTheQuad) {
  // The size is half the view's height: 100 pixels over 5 units.
  MakeCamera({0, 0, -10}, 2.5f);  // 20 px per unit
  auto* r = MakeSprite("corner", {0, 0, 0}, PlainSprite(100, 50, {0, 0}), Color::Red());
  r->transform().SetLocalScale({2, 1, 1});
  // 2 x 0.5 units from the centre up and right: 40 x 10 pixels.
  Image frame = Frame();
  // World up means towards smaller rows, so the quad fills rows 40 to 49 and columns 100 to 139,
  // and row 50 is already below the pivot.
  EXPECT_EQ(frame.At(100, 49), kRed);
  EXPECT_EQ(frame.At(139, 40), kRed);
  EXPECT_EQ(frame.At(140, 45), kBlack);
  EXPECT_EQ(frame.At(100, 39), kBlack);
  EXPECT_EQ(frame.At(99, 45), kBlack);
  EXPECT_EQ(frame.At(100, 50), kBlack);
}

TEST_F(OffscreenRenderTest, RotationTurnsCounterClockwiseInTheWorld) {
  MakeCamera();
  auto* r = MakeSprite("halves", {0, 0, 0}, HalfAndHalf(), Color::White());
  // 20 x 10 texels at 2 px per unit: 10 x 5 units, 100 x 50 pixels.
  Image upright = Frame();
  // Upright, the sprite covers columns 50 to 149 and the colours meet at column 100.
  EXPECT_EQ(upright.At(60, 50), kRed);
  EXPECT_EQ(upright.At(140, 50), kBlue);

  r->transform().SetLocalEulerAngles({0, 0, 90});
  Image turned = Frame();
  // A quarter turn counter-clockwise takes the left (red) half down, the right half up.
  EXPECT_EQ(turned.At(100, 90), kRed);
  EXPECT_EQ(turned.At(100, 10), kBlue);
  EXPECT_EQ(turned.At(60, 50), kBlack) << "no longer spans the width";
}

TEST_F(OffscreenRenderTest, FlipsAndNegativeScalesMirror) {
  MakeCamera();
  struct Case {
    const char* name;
    bool flipX;
    float scaleX;
    Rgba8 left, right;
  } cases[] = {
      {"as painted", false, 1, kRed, kBlue},
      {"flipX", true, 1, kBlue, kRed},
      {"negative scale", false, -1, kBlue, kRed},
      {"both cancel", true, -1, kRed, kBlue},
  };
  // One sprite serves all the cases. Both flipX and the scale are set each round, so nothing
  // carries over from the case before.
  auto* r = MakeSprite("halves", {0, 0, 0}, HalfAndHalf(), Color::White());
  for (const Case& c : cases) {
    r->flipX = c.flipX;
    r->transform().SetLocalScale({c.scaleX, 1, 1});
    Image frame = Frame();
    EXPECT_EQ(frame.At(60, 50), c.left) << c.name;
    EXPECT_EQ(frame.At(140, 50), c.right) << c.name;
  }
}

TEST_F(OffscreenRenderTest, TintAndAlphaBlendOverWhatIsBehind) {
  MakeCamera();
  MakeSprite("blue", {0, 0, 0}, PlainSprite(200, 200), Color{0, 0, 1, 1});
  // The layer puts the red above the blue. Half of 255 is 127.5 for both channels, and the
  // tolerance leaves room for rounding either way.
  MakeSprite("half red", {0, 0, 0}, PlainSprite(200, 200), Color{1, 0, 0, 0.5f}, "Gameplay");
  Image frame = Frame();
  Rgba8 mixed = frame.At(100, 50);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(OffscreenRenderTest, LaterLayerCoversHigherOrderOnEarlierLayer) {
  MakeCamera();
  // Orders 100 and -100 would give blue if order were compared before layer.
  MakeSprite("blue", {0, 0, 0}, PlainSprite(100, 100), Color{0, 0, 1, 1}, "Default", 100);
  MakeSprite("red", {0, 0, 0}, PlainSprite(100, 100), Color::Red(), "Gameplay", -100);
  EXPECT_EQ(Frame().At(100, 50), kRed);
}

TEST_F(OffscreenRenderTest, TextureUpdatesAndDeviceResetsShowTheStoresPixels) {
  MakeCamera();
  Image red(10, 10);
  Painter(red).Clear(Color::Red());
  auto sprite = store.CreateSprite("swatch", std::move(red), 10);
  MakeSprite("swatch", {0, 0, 0}, sprite, Color::White());
  EXPECT_EQ(Frame().At(100, 50), kRed);

  Image blue(10, 10);
  Painter(blue).Clear(Color{0, 0, 1, 1});
  // The sprite and its texture number stay the same, so the renderer has to notice that the pixels
  // behind the number changed after it had already drawn them.
  ASSERT_TRUE(store.Update(sprite->texture, std::move(blue)));
  EXPECT_EQ(Frame().At(100, 50), kBlue);

  // Nothing is handed to the store again, so the next frame can only get the blue from the pixels
  // the store kept.
  target->ReleaseTextures();
  EXPECT_EQ(Frame().At(100, 50), kBlue) << "uploaded again after the device lost its textures";
}

TEST_F(OffscreenRenderTest, TexturesThatCannotBeMadeShowMagentaAndSayWhyOnce) {
  MakeCamera();
  LogCapture log(LogLevel::Error);
  // This number exists in the store but its image has no pixels, while 999 below was never
  // created: two separate ways to fail.
  int brokenTexture = store.Create("broken", Image(0, 0));
  MakeSprite("broken", {-5, 0, 0}, std::make_shared<Sprite>(Sprite{"broken", brokenTexture, 0, 0, 100, 100}),
             Color::White());
  MakeSprite("missing", {5, 0, 0}, std::make_shared<Sprite>(Sprite{"missing", 999, 0, 0, 100, 100}), Color::White());
  Image first = Frame();
  // The second frame meets the same two failures. The exact list below therefore also proves that
  // neither message is repeated.
  Image second = Frame();
  EXPECT_EQ(first.At(50, 50), kMagenta);
  EXPECT_EQ(first.At(150, 50), kMagenta);
  EXPECT_EQ(second.At(150, 50), kMagenta);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "texture 'broken': a 0x0 image cannot be a texture (1 to 4096 pixels a side); "
                             "drawing a placeholder",
                             "render: no texture 999 in the store; drawing a placeholder"}));
}

TEST_F(OffscreenRenderTest, OverlayPrimitivesDrawOverSpritesInOutputPixels) {
  MakeCamera();
  // 2000 x 1000 texels make 20 x 10 units, which fills the output, so red shows wherever the
  // overlay leaves a pixel alone.
  MakeSprite("red", {0, 0, 0}, PlainSprite(2000, 1000), Color::Red());
  Image text(4, 4);
  Painter(text).Clear(Color{0, 1, 0, 1});
  int textTexture = store.Create("label", std::move(text));

  struct Hud : OverlayPainter {
    int texture = -1;
    void PaintOverlay(Renderer& r) override {
      r.FillRect({0, 0, 10, 10}, Color{0, 0, 1, 1});
      Quad q;
      q.texture = texture;
      q.source = {0, 0, 4, 4};
      q.dest = {20, 0, 8, 8};
      r.DrawQuad(q);
      // Only columns 40 to 44 of the white bar, which runs from 30 to 59, may show.
      r.SetClipRect({40, 0, 5, 100});
      r.FillRect({30, 0, 30, 10}, Color::White());
      // The triangle starts at column 60, outside the clip, and would vanish if the clip were
      // still set.
      r.ClearClipRect();
      // A triangle with its right angle at (60, 0).
      Vertex v[3] = {{{60, 0}, Color{0, 0, 1, 1}, {}}, {{80, 0}, Color{0, 0, 1, 1}, {}}, {{60, 20}, Color{0, 0, 1, 1}, {}}};
      int idx[3] = {0, 1, 2};
      r.DrawTriangles(-1, v, idx);
    }
  } hud;
  hud.texture = textTexture;
  service->AddOverlayPainter(hud);
  Image frame = Frame();
  EXPECT_EQ(frame.At(5, 5), kBlue);
  EXPECT_EQ(frame.At(24, 4), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(frame.At(35, 5), kRed) << "clipped away";
  EXPECT_EQ(frame.At(42, 5), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(frame.At(50, 5), kRed) << "clipped away";
  // The slanted side runs where (x - 60) + y = 20. Pixel (62, 2) gives 4 and lies inside; (78, 18)
  // gives 36 and lies outside.
  EXPECT_EQ(frame.At(62, 2), kBlue);
  EXPECT_EQ(frame.At(78, 18), kRed) << "outside the triangle";
  EXPECT_EQ(frame.At(100, 50), kRed);
  // The hud is a local, while the service lives until TearDown, so it must be taken out before it
  // goes out of scope.
  service->RemoveOverlayPainter(hud);
}

class ScreenshotTest : public OffscreenRenderTest {
 protected:
  std::string Path(const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }
};

TEST_F(ScreenshotTest, WritesThePngOfTheFrame) {
  MakeCamera();
  MakeSprite("red", {3, 2, 0}, PlainSprite(100, 100), Color::Red());
  std::string path = Path("plumeward_render_screenshot.png");
  // A picture left by an earlier run could otherwise pass for this one.
  std::filesystem::remove(path);
  // No Step comes before this, so the saved picture shows the sprite only if SaveScreenshot draws
  // the scene itself.
  ASSERT_TRUE(service->SaveScreenshot(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  Image png = Image::FromSurface(loaded);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(png.width(), kWidth);
  ASSERT_EQ(png.height(), kHeight);
  EXPECT_EQ(png.At(130, 30), kRed);
  EXPECT_EQ(png.At(10, 10), kBlack);
  std::filesystem::remove(path);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsLoggedNotFatal) {
  MakeCamera();
  LogCapture log(LogLevel::Error);
  std::string path = Path("no_such_folder/shot.png");
  EXPECT_FALSE(service->SaveScreenshot(path));
  // Fatal, because the next line reads the first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 tests for a prefix. The reason after it comes from the system and is
  // left open.
  EXPECT_EQ(log.Lines()[0].text.rfind("screenshot: cannot write " + path + ": ", 0), 0u) << log.Lines()[0].text;
}

}  // namespace
}  // namespace Tavrin::Engine
