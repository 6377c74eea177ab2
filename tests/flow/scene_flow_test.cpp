/*
 * Checks the loading screen and the fader that covers a scene change, using four registered scenes
 * that each build one root object. Each finished load adds its name to `loaded`, and the tests
 * compare that list with the scenes they asked for. SetUp makes no fader: a test that needs one
 * calls MakeFader and steps a frame before the first request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ScreenFaderPrefab.h"
#include "engine/log/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/LoadingScene.h"
#include "flow/LoadingUI.h"
#include "flow/ScreenFader.h"
#include "foundation/Helper.h"
#include "support/EngineFixture.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::SceneObject;

class SceneFlowTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& scenes = app->scenes();
    for (const char* name : {"Loading", "DataTransfer", "Menu", "Gameplay"})
      scenes.Register(name, [this, name] {
        built.push_back(name);
        SceneObject::Create(std::string(name) + " root");
      });
    // Additive loads arrive here as well, which is how DataTransfer shows up between Loading and
    // Menu.
    scenes.sceneLoaded.Add([this](const Engine::Scene& s, Engine::LoadSceneMode) { loaded.push_back(s.name); });
  }
  ScreenFader* MakeFader() { return ScreenFaderPrefab().Instantiate()->GetComponent<ScreenFader>(); }
  bool Blocking(ScreenFader* f) { return f->m_blocker->enabled(); }

  std::vector<std::string> built, loaded;
};

TEST_F(SceneFlowTest, LoadingUIShowsTheRoundedPercentAndFillsTheBar) {
  SceneObject* o = SceneObject::Create("loading ui");
  auto* ui = o->AddComponent<LoadingUI>();
  auto* bar = o->AddComponent<Engine::UiImage>();
  auto* text = o->AddComponent<Engine::Text>();
  ui->m_slider = bar;
  ui->m_progressTxt = text;
  struct Case {
    float p;
    const char* text;
  };
  // 0.456 is 45.6 percent and shows 46; 0.005 is half a percent and shows 1, so a half goes up and
  // not to even. The bar takes the unrounded value.
  for (Case c : {Case{0.456f, "Loading...46%"}, Case{0, "Loading...0%"}, Case{0.005f, "Loading...1%"},
                 Case{1, "Loading...100%"}}) {
    ui->UpdateUI(c.p);
    EXPECT_EQ(text->text(), c.text);
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.p);
  }
}

TEST_F(SceneFlowTest, LoadingSceneLoadsDataBesideItselfThenSwitchesToTheFinalScene) {
  std::vector<float> progress;
  // Replaces the builder from SetUp. The progress handler is attached while the scene is built,
  // before its first frame, so no early report is missed.
  app->scenes().Register("Loading", [&] {
    auto* ls = SceneObject::Create("loader")->AddComponent<LoadingScene>();
    ls->OnLoading.Add([&](float p) { progress.push_back(p); });
  });
  app->scenes().LoadScene("Loading");
  Step(20);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "DataTransfer", "Menu"}));
  EXPECT_EQ(app->scenes().GetActiveScene().name, "Menu");
  ASSERT_FALSE(progress.empty());
  // Progress may repeat a value but never steps back on its way to 1.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
}

TEST_F(SceneFlowTest, GotoSceneFadesOutLoadsOnceAndFadesBackIn) {
  ScreenFader* fader = MakeFader();
  Step();
  fader->GotoScene("Menu");
  fader->GotoScene("Gameplay");  // ignored: a load is in progress
  EXPECT_TRUE(Blocking(fader));
  // The load waits for the whole fade out: nothing 0.05 seconds before its end, done 0.05 seconds
  // after it.
  StepSeconds(ScreenFader::DURATION - 0.05);
  EXPECT_TRUE(loaded.empty());
  StepSeconds(0.1);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
  // The loading flag falls once the scene is in, while the blocker stays up for the fade in.
  EXPECT_FALSE(fader->isLoading());
  EXPECT_TRUE(Blocking(fader)) << "still covered while fading in";
  StepSeconds(ScreenFader::DURATION + 0.05);
  EXPECT_FALSE(Blocking(fader));
  EXPECT_EQ(ScreenFader::Ins(), fader) << "kept across the load";
  EXPECT_EQ(fader->m_blocker->alpha(), 0);
}

// Ways a fader's scene change can fail to happen.
enum class Refusal { UnknownScene, InactiveFader, DeactivatedWhileFading };

std::string RefusalName(const ::testing::TestParamInfo<Refusal>& info) {
  switch (info.param) {
    case Refusal::UnknownScene: return "UnknownScene";
    case Refusal::InactiveFader: return "InactiveFader";
    case Refusal::DeactivatedWhileFading: return "DeactivatedWhileFading";
  }
  return "?";
}

class FaderRefusalTest : public SceneFlowTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FaderRefusalTest, ASceneThatNeverLoadsLeavesNeitherTheLoadingFlagNorTheBlocker) {
  ScreenFader* fader = MakeFader();
  Step();
  const Refusal refusal = GetParam();
  // Just the first case asks for an unknown scene; the other two name a registered one, so the
  // refusal comes from the fader's own state.
  const char* scene = refusal == Refusal::UnknownScene ? "Nowhere" : "Menu";
  if (refusal == Refusal::InactiveFader) fader->gameObject().SetActive(false);
  Engine::LogCapture log;
  fader->GotoScene(scene);
  if (refusal == Refusal::DeactivatedWhileFading) {
    StepSeconds(0.1);
    fader->gameObject().SetActive(false);
  }
  StepSeconds(ScreenFader::DURATION * 3);
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(fader->isLoading());
  EXPECT_FALSE(Blocking(fader));
  EXPECT_TRUE(log.ContainsSubstring(std::string("'") + scene + "'")) << "the scene is named";
  // The fader takes the next request.
  fader->gameObject().SetActive(true);
  Step();
  fader->GotoScene("Gameplay");
  StepSeconds(ScreenFader::DURATION * 3);
  // The refused request must not run late: only the second scene appears.
  EXPECT_EQ(loaded, std::vector<std::string>{"Gameplay"});
  EXPECT_FALSE(Blocking(fader));
}

INSTANTIATE_TEST_SUITE_P(Refusals, FaderRefusalTest,
                         ::testing::Values(Refusal::UnknownScene, Refusal::InactiveFader,
                                           Refusal::DeactivatedWhileFading),
                         RefusalName);

TEST_F(SceneFlowTest, ALoadWithoutTheFaderDoesNotFadeIn) {
  ScreenFader* fader = MakeFader();
  Step();
  // The fader is present but not asked, so the finished load alone must not start its fade in.
  Helper::LoadScene("Menu", false);
  Step();
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
  EXPECT_FALSE(Blocking(fader));
  EXPECT_FALSE(fader->m_animator->IsInState(0, "ScreenFader_FadingIn"));
}

TEST_F(SceneFlowTest, HelperGoesThroughTheFaderOrDoesNothingWithoutOne) {
  Helper::LoadScene("Menu", true);
  StepSeconds(1);
  EXPECT_TRUE(loaded.empty()) << "no fader: nothing";
  MakeFader();
  Step();
  Helper::LoadScene("Menu", true);
  StepSeconds(0.5);
  // A request made during a load is ignored, so the half second before this lets the first load
  // finish. The reload then loads the active scene again.
  Helper::ReloadScene(true);
  StepSeconds(0.5);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Menu"}));
}

TEST_F(SceneFlowTest, FadeWaitsInGameTime) {
  ScreenFader* fader = MakeFader();
  Step();
  // With game time stopped, two stepped seconds add nothing to the fade; it finishes once the
  // scale is back at 1.
  Engine::Time::SetTimeScale(0);
  fader->GotoScene("Menu");
  StepSeconds(2);
  EXPECT_TRUE(loaded.empty());
  Engine::Time::SetTimeScale(1);
  StepSeconds(0.5);
  EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
}

}  // namespace
}  // namespace Tavrin::Plumeward
