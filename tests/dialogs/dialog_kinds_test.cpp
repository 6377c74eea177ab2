/*
 * Covers the dialogs with behaviour of their own and the components around them: questions that
 * pause the game, the quit dialog, the button that opens a dialog, and the canvases that follow
 * the main camera. A question changes the state in GameController when it is shown and closed, so
 * those tests compare the state before, during and after. The quit dialog is reached by its type
 * through the table, while plain questions are built from a prefab here, because no table entry
 * names one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/OpenDialogBtn.h"
#include "dialogs/QuitGameDialog.h"
#include "dialogs/SetCam.h"
#include "dialogs/YesNoDialog.h"
#include "dialogs/DialogFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameController.h"

namespace Tavrin::Panekit {
namespace {

using Engine::Ref;
using Plumeward::GameState;
using Plumeward::GameController;

class DialogKindsTest : public Testing::DialogTest {
 protected:
  static YesNoDialog* BuildQuestion(Engine::SceneObject& root) {
    root.AddComponent<Engine::RectTransform>();
    return root.AddComponent<YesNoDialog>();
  }
  // BuildQuestion adds neither an animation nor buttons, so the tests call OnYesClick and
  // OnNoClick directly and need not wait for a question to open or close.
  YesNoDialog* NewQuestion() {
    Engine::Prefab prefab("Question", [](Engine::SceneObject& root) { BuildQuestion(root); });
    return prefab.Instantiate<YesNoDialog>();
  }
  static Engine::Camera* MakeMainCamera(const char* name) {
    auto* object = Engine::SceneObject::Create(name);
    // The tag is what makes this camera the one that Camera::main returns.
    object->SetTag("MainCamera");
    return object->AddComponent<Engine::Camera>();
  }
};

TEST_F(DialogKindsTest, AQuestionPausesTheGameWhileShownAndRevertsWhenClosed) {
  GameController::ChangeState(GameState::Playing);
  YesNoDialog* question = NewQuestion();
  db->Show(question, ShowType::STACK);
  EXPECT_EQ(GameController::state(), GameState::Pausing);
  question->Close();
  EXPECT_EQ(GameController::state(), GameState::Playing);
}

// How a question comes to be shown a second time, or to meet another one.
enum class Meeting { ShownAgainAfterADialogAbove, QuestionOverQuestion, QuestionOverAPausedGame };

std::string MeetingName(const ::testing::TestParamInfo<Meeting>& info) {
  switch (info.param) {
    case Meeting::ShownAgainAfterADialogAbove: return "ShownAgainAfterADialogAbove";
    case Meeting::QuestionOverQuestion: return "QuestionOverQuestion";
    case Meeting::QuestionOverAPausedGame: return "QuestionOverAPausedGame";
  }
  return "?";
}

class QuestionPauseTest : public DialogKindsTest, public ::testing::WithParamInterface<Meeting> {};

TEST_P(QuestionPauseTest, PlayComesBackOnceEveryQuestionHasClosed) {
  GameController::ChangeState(GameState::Playing);
  const Meeting meeting = GetParam();
  // The game is paused before the question arrives, so the question takes no pause of its own and
  // closing it has to leave Pausing in place.
  if (meeting == Meeting::QuestionOverAPausedGame) GameController::ChangeState(GameState::Pausing);
  YesNoDialog* question = NewQuestion();
  db->Show(question, ShowType::STACK);
  Dialog* above = nullptr;
  if (meeting == Meeting::QuestionOverQuestion)
    above = NewQuestion();
  else
    above = db->GetDialog(DialogType::Message);
  db->Show(above, ShowType::STACK);
  EXPECT_EQ(GameController::state(), GameState::Pausing);
  above->Close();
  ASSERT_EQ(Current(), question) << "the question is shown again";
  // Being covered hides the question without closing it, so the pause has to last. Its second Show
  // finds the game already in Pausing and must not take that for the state to go back to, or the
  // close below would never return to Playing.
  EXPECT_EQ(GameController::state(), GameState::Pausing);
  question->Close();
  question->Close();  // a second close gives back nothing more
  const GameState expected = meeting == Meeting::QuestionOverAPausedGame ? GameState::Pausing : GameState::Playing;
  EXPECT_EQ(GameController::state(), expected);
}

INSTANTIATE_TEST_SUITE_P(Meetings, QuestionPauseTest,
                         ::testing::Values(Meeting::ShownAgainAfterADialogAbove, Meeting::QuestionOverQuestion,
                                           Meeting::QuestionOverAPausedGame),
                         MeetingName);

TEST_F(DialogKindsTest, AQuestionGivesBackOnlyThePauseItTook) {
  GameController::ChangeState(GameState::Playing);
  YesNoDialog* question = NewQuestion();
  db->Show(question, ShowType::STACK);
  // The state leaves Pausing while the question is still open, so its close must not put Playing
  // back over Gameover.
  GameController::SetState(GameState::Gameover);  // the shield fell meanwhile
  question->Close();
  EXPECT_EQ(GameController::state(), GameState::Gameover);
}

TEST_F(DialogKindsTest, YesAndNoCallTheirCallbackThenClose) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    YesNoDialog* question = NewQuestion();
    db->Show(question, ShowType::STACK);
    // The callbacks hold this list by reference and it ends with the pass, so each question has to
    // be closed before then; the Step at the end lets the closed one be cleared away.
    std::vector<std::string> calls;
    question->onYesClick = [&] { calls.push_back("yes"); };
    question->onNoClick = [&] { calls.push_back("no"); };
    question->onDialogClosed.Add([&](Dialog*) { calls.push_back("closed"); });
    if (yes)
      question->OnYesClick();
    else
      question->OnNoClick();
    // The callback comes first, so it runs while the question is still open: the yes pass gives
    // yes, closed.
    EXPECT_EQ(calls, (std::vector<std::string>{yes ? "yes" : "no", "closed"}));
    EXPECT_FALSE(db->IsShowing());
    Step();
  }
}

TEST_F(DialogKindsTest, AQuestionWithoutCallbacksJustCloses) {
  YesNoDialog* question = NewQuestion();
  db->Show(question, ShowType::STACK);
  // Neither callback is set, so the handler has to skip the empty one and still go on to close.
  question->OnNoClick();
  EXPECT_FALSE(db->IsShowing());
}

TEST_F(DialogKindsTest, QuitGameYesQuitsTheApplication) {
  db->Show(DialogType::QuitGame);
  // The QuitGame slot names the real template and not a probe, which the cast confirms.
  auto* quit = dynamic_cast<QuitGameDialog*>(Current());
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->enableEscape);
  Step();
  // Checked after a frame on screen, so the quit below can only come from the yes click.
  EXPECT_FALSE(app->quitRequested());
  quit->OnYesClick();
  EXPECT_TRUE(app->quitRequested());
}

TEST_F(DialogKindsTest, QuitGameNoClosesItOnceAndTheStateComesBack) {
  GameController::ChangeState(GameState::Playing);
  db->Show(DialogType::QuitGame);
  auto* quit = dynamic_cast<QuitGameDialog*>(Current());
  ASSERT_NE(quit, nullptr);
  StepSeconds(0.4);
  ASSERT_TRUE(quit->isShowing);
  int closes = 0;
  quit->onDialogClosed.Add([&](Dialog*) { ++closes; });
  quit->OnNoClick();
  // Counts closed events and not calls to Close, so a second Close on the same path would not show
  // here.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(db->IsShowing());
  EXPECT_FALSE(app->quitRequested());
  EXPECT_EQ(GameController::state(), GameState::Playing);
}

TEST_F(DialogKindsTest, TappingTheStayButtonOfTheQuitDialogClosesIt) {
  Engine::EventSystem events(*app);
  db->Show(DialogType::QuitGame);
  // Lets any opening animation end, so that the button's rectangle is read at its resting place
  // and the tap lands on it.
  StepSeconds(0.4);
  Engine::SceneObject* stay = nullptr;
  std::vector<Engine::Button*> buttons;
  Current()->gameObject().GetComponentsInChildren(buttons);
  for (Engine::Button* b : buttons)
    if (b->gameObject().name() == "No") stay = &b->gameObject();
  ASSERT_NE(stay, nullptr);
  const Engine::Rect box = stay->GetComponent<Engine::RectTransform>()->screenRect();
  // The dim overlay under the dialog does not take the tap.
  script.PressAt({box.x + box.width / 2, box.y + box.height / 2}).Release().EndFrame();
  Step();
  EXPECT_FALSE(db->IsShowing());
  EXPECT_FALSE(app->quitRequested());
}

TEST_F(DialogKindsTest, OpenDialogButtonShowsItsTypeUnderItsPolicy) {
  Dialog* shown = Open(DialogType::Pause, ShowType::STACK);
  auto* object = Engine::SceneObject::Create("Open settings");
  auto* button = object->AddComponent<Engine::Button>();
  auto* opener = object->AddComponent<OpenDialogBtn>();
  opener->dialogType = DialogType::Setting;
  opener->dialogShow = ShowType::STACK;
  // The opener finds the Button on its own object and subscribes to it by the end of this Step, so
  // the click has to come after it.
  Step();
  EXPECT_EQ(opener->button.Get(), button);
  button->onClick.Invoke();
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->dialogType, DialogType::Setting);
  // Pause hidden with two entries on the stack is what only STACK gives: OVER_CURRENT would leave
  // Pause active, and REPLACE_CURRENT would leave one entry.
  EXPECT_FALSE(shown->gameObject().activeSelf());
  EXPECT_EQ(StackSize(), 2u);
}

TEST_F(DialogKindsTest, AButtonBehaviourRemovedFromItsButtonNoLongerAnswersItsClicks) {
  auto* object = Engine::SceneObject::Create("Open settings");
  auto* button = object->AddComponent<Engine::Button>();
  auto* opener = object->AddComponent<OpenDialogBtn>();
  opener->dialogType = DialogType::Setting;
  Step();
  ASSERT_EQ(button->onClick.Count(), 1u);
  // Only the behaviour is destroyed and its Button lives on, so the behaviour has to take its
  // listener off the button as it goes.
  Engine::Destroy(opener);
  Step();
  EXPECT_TRUE(button->onClick.Empty());
  button->onClick.Invoke();  // used to call into the freed behaviour
  EXPECT_FALSE(db->IsShowing());
}

TEST_F(DialogKindsTest, ADialogPointsItsCanvasAtTheMainCameraWhenFirstStarted) {
  Engine::Camera* camera = MakeMainCamera("Camera");
  // QuitGame is used because BuildProbe adds no Canvas. The camera already exists, and the canvas
  // is pointed at it by the time the first frame has run.
  db->Show(DialogType::QuitGame);
  Step();
  auto* canvas = Current()->GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->worldCamera.Get(), camera);
}

TEST_F(DialogKindsTest, TheKeptCanvasFollowsTheMainCameraOfEachNewScene) {
  app->scenes().Register("Level", [] { MakeMainCamera("Level camera"); });
  Step();
  auto* canvas = SetCam::Ins()->GetComponent<Engine::Canvas>();
  // No camera has been made yet, so there is nothing to point at. The canvas pointer stays good
  // across the load because its object is kept, while the camera is created by the new scene.
  EXPECT_FALSE(canvas->worldCamera);
  app->scenes().LoadScene("Level");
  Step();
  ASSERT_NE(Engine::Camera::main(), nullptr);
  // The canvas has to look the main camera up again after the load; choosing it once at the start
  // would leave it empty.
  EXPECT_EQ(canvas->worldCamera.Get(), Engine::Camera::main());
  EXPECT_EQ(Engine::Camera::main()->gameObject().name(), "Level camera");
}

}  // namespace
}  // namespace Tavrin::Panekit
