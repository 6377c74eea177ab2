/*
 * Sets screens of different pixel sizes and densities and checks what adapts to them: the device
 * type, a phone's backdrop, a sprite fitted to the view, the limit area on the left edge and the
 * camera's own view size. The fitters do their work when their object is activated, when Fit is
 * called or on a frame step, so the tests set the screen, the camera and the fields first.
 * Expected sizes follow from the camera's half height and the screen's width to height ratio.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "camera/DeviceTypeChecker.h"
#include "camera/LimitAreaSceneFitter.h"
#include "camera/ResolutionFitter.h"
#include "camera/ScreenFitter.h"
#include "camera/ScreenFixture.h"
#include "camera/ViewFitter.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;
using Engine::Screen;
using Engine::Vec3;

struct DeviceCase {
  const char* name;
  int width, height;
  float dpi;
  ENUM_Device_Type expected;
};
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

// Gives the dpi at which a screen of that many pixels has the wanted diagonal: 300 x 400 pixels is
// 500 along the diagonal, so 5 inches needs 100 dpi.
float DpiFor(int width, int height, float inches) {
  return std::sqrt(float(width) * float(width) + float(height) * float(height)) / inches;
}

class DeviceType : public ::testing::TestWithParam<DeviceCase> {
 protected:
  // No engine fixture stands behind these cases, so the global screen values are saved and put
  // back here, or they would leak into later tests.
  void SetUp() override { m_width = Screen::width(), m_height = Screen::height(), m_dpi = Screen::dpi(); }
  void TearDown() override { Screen::SetSize(m_width, m_height), Screen::SetDpi(m_dpi); }

 private:
  int m_width = 0, m_height = 0;
  float m_dpi = 0;
};

// A tall ratio settles it first: 1080 x 2340 is a phone in either orientation, even at 12 inches
// or without a dpi. Otherwise the diagonal decides, with 5.5 inches a phone and 6.6 a tablet. A
// dpi of 0 makes the diagonal infinite, hence a tablet, and a dpi that is not a number ends up
// there too. A side of 0 gives None before any of this.
TEST_P(DeviceType, FromTheScreensSidesAndDiagonal) {
  const DeviceCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  Screen::SetDpi(c.dpi);
  EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), c.expected);
}

// A 0 x 0 window used to divide by zero in the ratio; it is neither kind now.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceType,
    ::testing::Values(DeviceCase{"TallPhoneByRatioHoweverLarge", 1080, 2340, DpiFor(1080, 2340, 12), ENUM_Device_Type::Phone},
                      DeviceCase{"TallPhoneLandscape", 2340, 1080, DpiFor(1080, 2340, 12), ENUM_Device_Type::Phone},
                      DeviceCase{"TabletOf9Point7Inches", 1536, 2048, DpiFor(1536, 2048, 9.7f), ENUM_Device_Type::Tablet},
                      DeviceCase{"PhoneBySizeAt5Point5Inches", 1080, 1920, DpiFor(1080, 1920, 5.5f), ENUM_Device_Type::Phone},
                      DeviceCase{"JustOver6Point5InchesIsATablet", 1080, 1920, DpiFor(1080, 1920, 6.6f), ENUM_Device_Type::Tablet},
                      DeviceCase{"MinimisedWindow", 0, 0, 160, ENUM_Device_Type::None},
                      DeviceCase{"NoHeight", 1080, 0, 160, ENUM_Device_Type::None},
                      DeviceCase{"DpiZeroIsATablet", 1536, 2048, 0, ENUM_Device_Type::Tablet},
                      DeviceCase{"DpiZeroTallIsAPhone", 1080, 2340, 0, ENUM_Device_Type::Phone},
                      DeviceCase{"DpiNotANumber", 1536, 2048, std::numeric_limits<float>::quiet_NaN(), ENUM_Device_Type::Tablet}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceDiagonal, InInchesAndInfiniteWithoutADpi) {
  const int w = Screen::width(), h = Screen::height();
  const float dpi = Screen::dpi();
  Screen::SetSize(300, 400);
  Screen::SetDpi(100);
  // The diagonal is 500 pixels, and 500 / 100 dpi is 5 inches.
  EXPECT_FLOAT_EQ(DeviceTypeChecker::DeviceDiagonalSizeInInches(), 5);
  Screen::SetDpi(0);
  EXPECT_EQ(DeviceTypeChecker::DeviceDiagonalSizeInInches(), std::numeric_limits<float>::infinity());
  Screen::SetSize(w, h);
  Screen::SetDpi(dpi);
}

class ResolutionFitterTest : public Testing::ScreenTest {
 protected:
  // A backdrop whose scale is its size at 100 units per world unit.
  SceneObject* Backdrop(Vec3 scale, Vec3 at = {3, 4, 5}) {
    SceneObject* o = SceneObject::Create("Backdrop");
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(scale);
    // Left inactive so that the test decides when the fitter runs, after the screen and the camera
    // are set. The default position is off centre, which makes a later centring visible.
    o->SetActive(false);
    o->AddComponent<ResolutionFitter>();
    return o;
  }
};

struct FitCase {
  const char* name;
  int width, height;
  float cameraSize;
  Vec3 scale, fitted;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class ResolutionFit : public ResolutionFitterTest, public ::testing::WithParamInterface<FitCase> {};

// The visible height is 200 * cameraSize and the width follows the screen. At 1080 x 2340 that is
// 886.15 x 1920; the 1080 x 1920 backdrop is relatively wider, so it takes the width 886.15 and
// the height 886.15 * 1920 / 1080 = 1575.38. A 960 x 1920 backdrop on 1080 x 1920 takes the full
// height and then loses 255 on each side, giving 705 x 1665. At camera size 1 the 100 x 200 result
// is too small for that margin and keeps its size.
TEST_P(ResolutionFit, ScalesAPhonesBackdropToTheVisibleArea) {
  const FitCase& c = GetParam();
  // A 5.5 inch diagonal makes each of these screens a phone; on a tablet the backdrop would stay
  // as it is.
  SetScreen(c.width, c.height, 5.5f);
  cam->orthographicSize = c.cameraSize;
  SceneObject* o = Backdrop(c.scale);
  o->SetActive(true);
  const Vec3 s = o->transform().localScale();
  EXPECT_NEAR(s.x, c.fitted.x, 0.05f);
  EXPECT_NEAR(s.y, c.fitted.y, 0.05f);
  EXPECT_EQ(s.z, c.fitted.z);
  EXPECT_EQ(o->transform().position(), (Vec3{0, 0, 0})) << "centred on the camera";
}

// 9.6 units of half height: H = 1920. Below 255 the margin used to mirror the
// backdrop, and its depth scale used to be 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionFit,
    ::testing::Values(FitCase{"NarrowerThanTheBackdrop", 1080, 2340, 9.6f, {1080, 1920, 1}, {886.15f, 1575.38f, 1}},
                      FitCase{"WiderThanTheBackdrop", 1080, 1920, 9.6f, {960, 1920, 1}, {705, 1665, 1}},
                      FitCase{"TooSmallForTheMargin", 1080, 1920, 1.0f, {960, 1920, 1}, {100, 200, 1}},
                      FitCase{"KeepsItsOwnDepthScale", 1080, 1920, 9.6f, {960, 1920, 2}, {705, 1665, 2}},
                      FitCase{"NeverAZeroDepthScale", 1080, 1920, 9.6f, {960, 1920, 0}, {705, 1665, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResolutionFitterTest, TabletsAndScreensWithoutASizeLeaveTheBackdropUntouched) {
  // The first screen is a tablet by its diagonal and the second has no device type, so neither is
  // fitted.
  for (auto [w, h, inches] : {std::tuple{1536, 2048, 9.7f}, std::tuple{0, 0, 1.0f}}) {
    Screen::SetSize(w, h);
    Screen::SetDpi(w > 0 ? DpiFor(w, h, inches) : 0);
    SceneObject* o = Backdrop({1080, 1920, 1});
    o->SetActive(true);
    EXPECT_EQ(o->transform().localScale(), (Vec3{1080, 1920, 1})) << w << " x " << h;
    EXPECT_EQ(o->transform().position(), (Vec3{3, 4, 5})) << w << " x " << h;
  }
}

TEST_F(ResolutionFitterTest, ABackdropWithoutAShapeIsNamedAndLeftAlone) {
  SetScreen(1080, 1920, 5.5f);
  SceneObject* o = Backdrop({1080, 0, 1});
  // The capture has to exist before the activation, because that is when the fitter runs and
  // warns.
  Engine::LogCapture log(Engine::LogLevel::Warning);
  o->SetActive(true);
  EXPECT_EQ(o->transform().localScale(), (Vec3{1080, 0, 1}));
  EXPECT_TRUE(log.ContainsSubstring("ResolutionFitter: 'Backdrop' has a scale of 1080 x 0")) << testing::PrintToString(log.Texts());
}

class ScreenFitterTest : public Testing::ScreenTest {};

// The sprite is 200 x 400 pixels at 100 per unit, so 2 x 4 units. The view is 19.2 high and 19.2 *
// 1080 / 2340 = 8.86 wide, which makes the scale 4.43 x 4.8.
TEST_F(ScreenFitterTest, FitsAtCreationUnlessOverriddenAndOnEveryFit) {
  SetScreen(1080, 2340, 5.5f);
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->width = 200, sprite->height = 400, sprite->pixelsPerUnit = 100;
  for (bool isOverride : {false, true}) {
    SceneObject* o = SceneObject::Create("Sky");
    // Activation triggers the first fit, so the renderer and the flags have to be in place before
    // it.
    o->SetActive(false);
    auto* renderer = o->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    auto* fitter = o->AddComponent<ScreenFitter>();
    fitter->sp = renderer;
    fitter->resetScale = fitter->fitX = fitter->fitY = true;
    fitter->isOverride = isOverride;
    o->SetActive(true);
    const Vec3 fitted{19.2f / 2340 * 1080 / 2, 19.2f / 4, 1};
    // An overridden fitter leaves the scale at 1 on activation and waits for an explicit Fit.
    if (isOverride) {
      EXPECT_EQ(o->transform().localScale(), Vec3::One());
      fitter->Fit();
    }
    EXPECT_NEAR(o->transform().localScale().x, fitted.x, 1e-4f) << isOverride;
    EXPECT_NEAR(o->transform().localScale().y, fitted.y, 1e-4f) << isOverride;
  }
}

TEST_F(ScreenFitterTest, ARendererThatIsGoneFitsNothing) {
  SceneObject* o = SceneObject::Create("Sky");
  o->transform().SetLocalScale({2, 3, 1});
  auto* fitter = o->AddComponent<ScreenFitter>();
  fitter->resetScale = true;
  // The renderer field was left unset. Even with resetScale on, the scale stays (2, 3, 1), so
  // nothing is reset before the renderer is known to exist.
  fitter->Fit();
  EXPECT_EQ(o->transform().localScale(), (Vec3{2, 3, 1}));
}

TEST_F(ScreenFitterTest, TheLimitAreaSitsOnTheCamerasLeftEdge) {
  // Half the view's width is 9.6 * 1080 / 1920 = 5.4 on the phone and 9.6 * 1536 / 2048 = 7.2 on
  // the tablet. The area's x is that edge plus the offset of 0.5.
  for (auto [w, h, x] : {std::tuple{1080, 1920, -5.4f + 0.5f}, std::tuple{1536, 2048, -7.2f + 0.5f}}) {
    Screen::SetSize(w, h);
    SceneObject* o = SceneObject::Create("Limit Area");
    o->SetActive(false);
    o->AddComponent<LimitAreaSceneFitter>()->offset = {0.5f, -2};
    o->SetActive(true);
    Step();
    EXPECT_NEAR(o->transform().position().x, x, 1e-5f) << w << " x " << h;
    EXPECT_EQ(o->transform().position().y, -2);
    // Taking the offset off again gives the left edge, and twice its distance from the centre is
    // the full width: 10.8 or 14.4.
    EXPECT_NEAR(o->GetComponent<LimitAreaSceneFitter>()->camSize().x, -2 * (x - 0.5f), 1e-5f);
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward

namespace Tavrin::Plumeward {
namespace {

class ViewFitterTest : public Testing::ScreenTest {};

// The half height is the larger of 9.6 and what the full width of 10.8 needs. At 1080 x 2520 that
// is 5.4 * 2520 / 1080 = 12.6; at 1536 x 2048 it would be 7.2, so 9.6 stays. The empty screen
// comes last and must keep the tablet's 9.6.
TEST_F(ViewFitterTest, KeepsTheWholeViewOnAnyScreenAndRefitsWhenTheScreenChanges) {
  Engine::Screen::SetSize(1080, 1920);
  cam->gameObject().AddComponent<ViewFitter>()->viewSize = {10.8f, 19.2f};
  struct Case { int width, height; float halfHeight; };
  // 9:16 exactly, a tall phone (full width kept, more height), a tablet (more
  // width), then a minimised window, which changes nothing.
  for (Case c : {Case{1080, 1920, 9.6f}, Case{1080, 2520, 12.6f}, Case{1536, 2048, 9.6f}, Case{0, 0, 9.6f}}) {
    Engine::Screen::SetSize(c.width, c.height);
    // The fitter is added once and gets no call from the test, so it has to notice the new size
    // during this step.
    Step();
    EXPECT_NEAR(cam->orthographicSize, c.halfHeight, 1e-4f) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace Tavrin::Plumeward
