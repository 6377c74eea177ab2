/*
 * Exercises the dialog registry: how it builds dialogs from the table, what each ShowType does to
 * the current dialog and the stack, and how closing, the back key, the overlay and a scene load
 * act on them. Closing the current dialog takes it off the stack and shows the one beneath again.
 * Results are read from the registry's current and stack, from the probes' call log, and from the
 * events list, which holds listener calls in the order they ran. Quest stands for a dialog with an
 * animation; Pause, Setting and Message are plain probes that show and close without waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/DialogOverlay.h"
#include "dialogs/DialogTemplates.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/ui/UiImage.h"
#include "dialogs/DialogFixture.h"

namespace Tavrin::Panekit {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Ref;
using Testing::DialogCalls;
using Calls = std::vector<std::string>;

class DialogDBTest : public Testing::DialogTest {
 protected:
  // Registry callbacks and dialog callbacks in one list.
  void Follow(Dialog* dialog, const std::string& name) {
    dialog->onDialogOpened.Add([this, name](Dialog*) { events.push_back(name + " opened"); });
    dialog->onDialogClosed.Add([this, name](Dialog*) { events.push_back(name + " closed"); });
  }
  void FollowRegistry() {
    db->onDialogsOpened.Add([this] { events.push_back("registry opened"); });
    db->onDialogsClosed.Add([this] { events.push_back("registry closed"); });
  }
  bool OverlayOn() const {
    // The overlay is the registry object's first child and is switched through its image's enabled
    // flag, so checking whether the object is active would not answer the question.
    auto* overlay = db->transform().GetChild(0)->gameObject().GetComponent<Engine::UiImage>();
    return overlay->enabled();
  }

  std::vector<std::string> events;
};

TEST_F(DialogDBTest, GetDialogBuildsAnInactiveCopyOfItsTypesTemplate) {
  Dialog* first = db->GetDialog(DialogType::Pause);
  Dialog* second = db->GetDialog(DialogType::Pause);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->dialogType, DialogType::Pause);
  // Building is separate from showing: the copy stays inactive and without a parent, and the
  // registry reports nothing showing until the copy is handed to Show.
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().parent(), nullptr);
  EXPECT_FALSE(first->isShowing);
  EXPECT_FALSE(db->IsShowing());
}

TEST_F(DialogDBTest, MissingTemplatesAreReportedAndNothingIsShown) {
  // Three ways to have no template: a name that was not registered, an empty name, and no table at
  // all. Show by type meets the empty name and then has no dialog to show, so it logs twice, which
  // makes four messages from three calls.
  table.dialogs[static_cast<size_t>(DialogType::Setting)] = "NoSuchTemplate";
  table.dialogs[static_cast<size_t>(DialogType::RateUs)] = "";
  LogCapture log(LogLevel::Warning);
  EXPECT_EQ(db->GetDialog(DialogType::Setting), nullptr);
  db->Show(DialogType::RateUs, ShowType::STACK);
  db->dialogTypeSO = nullptr;
  EXPECT_EQ(db->GetDialog(DialogType::Pause), nullptr);
  EXPECT_EQ(log.Texts(), (Calls{
                             "DialogDB: the Setting dialog's template 'NoSuchTemplate' is not registered",
                             "DialogDB: the template table names no template for the RateUs dialog",
                             "DialogDB: no dialog to show",
                             "DialogDB: no dialog template table; cannot build the Pause dialog",
                         }));
  EXPECT_FALSE(db->IsShowing());
}

TEST_F(DialogDBTest, NotShowWhenOtherActiveDiscardsTheNewDialog) {
  Dialog* shown = Open(DialogType::Pause, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  FollowRegistry();
  Dialog* refused = db->GetDialog(DialogType::Setting);
  // The Ref goes empty once the dialog is destroyed, so it can still be asked after the Step, when
  // the raw pointer must not be followed.
  Ref<Dialog> refusedRef(refused);
  Follow(refused, "setting");
  db->Show(refused, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  Step();
  EXPECT_FALSE(refusedRef);
  EXPECT_EQ(Current(), shown);
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_TRUE(events.empty());
  // There is no Setting.Show, so the refused dialog was discarded without ever being shown, and
  // its own listeners heard nothing either.
  EXPECT_EQ(DialogCalls(), Calls{"Pause.Show"});
}

TEST_F(DialogDBTest, StackHidesTheCurrentAndClosingTheTopShowsItAgainWithItsAnimation) {
  Dialog* below = Open(DialogType::Quest, ShowType::STACK);
  // An animated dialog counts as showing only when its opening has ended, and 0.4 seconds covers
  // that.
  StepSeconds(0.4);
  ASSERT_TRUE(below->isShowing);
  Dialog* top = Open(DialogType::Pause, ShowType::STACK);
  EXPECT_FALSE(below->gameObject().activeSelf());
  EXPECT_FALSE(below->isShowing);
  EXPECT_EQ(Current(), top);
  EXPECT_EQ(StackSize(), 2u);

  top->Close();
  EXPECT_EQ(Current(), below);
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_TRUE(below->gameObject().activeSelf());
  // Shown again: its opening animation plays once more before it counts as showing.
  EXPECT_FALSE(below->isShowing);
  // Scale zero is the first pose of the growing animation, so the panel was set back to its start
  // and not left at full size.
  EXPECT_EQ(below->transform().GetChild(0)->GetChild(0)->localScale(), Engine::Vec3{});
  StepSeconds(0.4);
  EXPECT_TRUE(below->isShowing);
  // The covered dialog gets Hide and not Close, which is why it stays on the stack and can come
  // back with a second Show.
  EXPECT_EQ(DialogCalls(), (Calls{"Quest.Show", "Quest.Hide", "Pause.Show", "Pause.Close", "Quest.Show"}));
}

TEST_F(DialogDBTest, ReplaceCurrentClosesTheOldOneBeforeTheNewOneOpens) {
  Dialog* old = Open(DialogType::Pause, ShowType::STACK);
  Follow(old, "old");
  Dialog* replacement = db->GetDialog(DialogType::Setting);
  Follow(replacement, "new");
  db->Show(replacement, ShowType::REPLACE_CURRENT);
  EXPECT_EQ(events, (Calls{"old closed", "new opened"}));
  EXPECT_EQ(Current(), replacement);
  ASSERT_EQ(StackSize(), 1u);
  EXPECT_EQ(db->dialogs[0].Get(), replacement);
  Ref<Dialog> oldRef(old);
  Step();
  EXPECT_FALSE(oldRef);
}

TEST_F(DialogDBTest, ReplaceCurrentFirstShowsTheDialogUnderTheReplacedOne) {
  Dialog* bottom = Open(DialogType::Pause, ShowType::STACK);
  Open(DialogType::Setting, ShowType::STACK);
  Dialog* replacement = Open(DialogType::Message, ShowType::REPLACE_CURRENT);
  // The stack goes from Pause and Setting to Pause alone, then to Pause and Message. Closing
  // Setting brings Pause back before Message opens, hence its second Show, and no Hide follows:
  // the replacement does not cover Pause the way STACK would.
  EXPECT_EQ(DialogCalls(),
            (Calls{"Pause.Show", "Pause.Hide", "Setting.Show", "Setting.Close", "Pause.Show", "Message.Show"}));
  ASSERT_EQ(StackSize(), 2u);
  EXPECT_EQ(db->dialogs[0].Get(), bottom);
  EXPECT_EQ(db->dialogs[1].Get(), replacement);
  EXPECT_EQ(Current(), replacement);
}

TEST_F(DialogDBTest, OverCurrentKeepsBothVisibleAndClosingTheTopShowsTheLowerAgain) {
  Dialog* lower = Open(DialogType::Pause, ShowType::STACK);
  Dialog* upper = Open(DialogType::Setting, ShowType::OVER_CURRENT);
  EXPECT_TRUE(lower->gameObject().activeSelf());
  EXPECT_TRUE(upper->gameObject().activeSelf());
  EXPECT_TRUE(lower->isShowing);
  EXPECT_EQ(Current(), upper);
  EXPECT_EQ(StackSize(), 2u);
  upper->Close();
  EXPECT_EQ(Current(), lower);
  EXPECT_EQ(StackSize(), 1u);
  // There is no Hide in between, so the last Pause.Show reaches a dialog that was visible all
  // along. Show has to cope with being called on a dialog that is already showing.
  EXPECT_EQ(DialogCalls(), (Calls{"Pause.Show", "Setting.Show", "Setting.Close", "Pause.Show"}));
}

TEST_F(DialogDBTest, ShowPreviousMakesADialogCurrentWithoutPushingIt) {
  Dialog* shown = Open(DialogType::Pause, ShowType::STACK);
  Dialog* other = db->GetDialog(DialogType::Setting);
  db->Show(other, ShowType::SHOW_PREVIOUS);
  EXPECT_EQ(Current(), other);
  // Current and the stack part here: Setting is current while the only entry is Pause. Code that
  // takes the last entry to be the current dialog is wrong for SHOW_PREVIOUS.
  ASSERT_EQ(StackSize(), 1u);
  EXPECT_EQ(db->dialogs[0].Get(), shown);
}

TEST_F(DialogDBTest, EveryCloseOfTheCurrentRaisesClosedEvenWhenTheOneBelowReturns) {
  FollowRegistry();
  Open(DialogType::Pause, ShowType::STACK);
  Dialog* top = Open(DialogType::Setting, ShowType::STACK);
  top->Close();
  db->CloseCurrent();
  // Closing Setting raises closed first and then opened, as Pause returns; the last closed belongs
  // to Pause. A listener therefore cannot take closed to mean that no dialog is left.
  EXPECT_EQ(events, (Calls{"registry opened", "registry opened", "registry closed", "registry opened",
                           "registry closed"}));
  EXPECT_FALSE(db->IsShowing());
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(DialogDBTest, ClosingADialogThatIsNotCurrentLeavesTheStackAlone) {
  Dialog* lower = Open(DialogType::Pause, ShowType::STACK);
  Dialog* upper = Open(DialogType::Setting, ShowType::OVER_CURRENT);
  FollowRegistry();
  // Pause is visible but is not the current dialog, so the registry does not react to this close:
  // both entries stay on the stack and neither registry event is raised.
  lower->Close();
  EXPECT_EQ(Current(), upper);
  EXPECT_EQ(StackSize(), 2u);
  EXPECT_TRUE(events.empty());
}

TEST_F(DialogDBTest, CloseByTypeClosesOnlyACurrentOfThatType) {
  Dialog* shown = Open(DialogType::Pause, ShowType::STACK);
  EXPECT_TRUE(db->IsShowing(DialogType::Pause));
  EXPECT_FALSE(db->IsShowing(DialogType::Setting));
  // Pause is current, so a request for another type must do nothing.
  db->Close(DialogType::Setting);
  EXPECT_EQ(Current(), shown);
  EXPECT_TRUE(shown->isShowing);
  db->Close(DialogType::Pause);
  EXPECT_FALSE(db->IsShowing());
  EXPECT_FALSE(db->IsShowing(DialogType::Pause));
}

TEST_F(DialogDBTest, ADestroyedCurrentCountsAsNoneAndClosingStillTellsTheListeners) {
  Dialog* gone = Open(DialogType::Pause, ShowType::STACK);
  // Destroyed without a Close, so no closed event tells the registry. Its current reference goes
  // empty, and that must count as no dialog, or the NOT_SHOW_WHEN_OTHER_ACTIVE request below would
  // be refused.
  Engine::Destroy(&gone->gameObject());
  Step();
  EXPECT_FALSE(db->IsShowing());
  FollowRegistry();
  Dialog* next = Open(DialogType::Setting, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
  EXPECT_EQ(Current(), next);
  // Empties the reference while Setting is still open, so its close finds no current dialog to
  // match and must still raise the registry's closed event.
  db->current.Reset();
  next->Close();
  EXPECT_EQ(events, (Calls{"registry opened", "registry closed"}));
}

TEST_F(DialogDBTest, ClosingRunsClosedAtOnceAndCompleteClosedOnceAfterTheAnimation) {
  Dialog* dialog = Open(DialogType::Quest, ShowType::STACK);
  StepSeconds(0.4);
  int completes = 0;
  dialog->onDialogCompleteClosed.Add([&] { ++completes; });
  Follow(dialog, "quest");
  Ref<Dialog> ref(dialog);
  dialog->Close();
  EXPECT_FALSE(dialog->isShowing);
  EXPECT_EQ(events, Calls{"quest closed"});
  EXPECT_EQ(completes, 0);
  // A second close, as a "no" callback followed by the button's own close gives.
  dialog->Close();
  EXPECT_EQ(events, Calls{"quest closed"});
  // The closing animation is still running after 0.2 seconds and over after 0.4. The dialog has to
  // live until then, since its completion callback comes only at the end.
  StepSeconds(0.2);
  EXPECT_TRUE(ref);
  EXPECT_EQ(completes, 0);
  StepSeconds(0.2);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(ref);
  // A probe logs before it calls the base class, so both Close calls appear, but the second one
  // raises no event and leads to no second CompleteClosed.
  EXPECT_EQ(DialogCalls(), (Calls{"Quest.Show", "Quest.Close", "Quest.Close", "Quest.CompleteClosed"}));
}

TEST_F(DialogDBTest, ACallerMayReplaceCompleteClosedToChainTheNextDialog) {
  Dialog* first = Open(DialogType::Quest, ShowType::STACK);
  StepSeconds(0.4);
  // Assigning an empty event also drops the handler that the dialog itself had added, where
  // calling Add alone would have kept it.
  first->onDialogCompleteClosed = {};
  first->onDialogCompleteClosed.Add([this] { Open(DialogType::Setting, ShowType::STACK); });
  first->Close();
  // Nothing is showing while the animation runs out, because Setting opens only from the
  // completion callback.
  EXPECT_FALSE(db->IsShowing());
  StepSeconds(0.4);
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->dialogType, DialogType::Setting);
  // Replaced, so the dialog's own after-close step did not run.
  EXPECT_EQ(DialogCalls(), (Calls{"Quest.Show", "Quest.Close", "Setting.Show"}));
}

TEST_F(DialogDBTest, BackKeyClosesTheCurrentDialogOnceItIsShowing) {
  Dialog* dialog = Open(DialogType::Quest, ShowType::STACK);
  // Still opening: not showing yet, so the key does nothing.
  PressBack();
  EXPECT_EQ(Current(), dialog);
  StepSeconds(0.4);
  PressBack();
  EXPECT_FALSE(db->IsShowing());
  EXPECT_EQ(DialogCalls(), (Calls{"Quest.Show", "Quest.Close"}));
}

TEST_F(DialogDBTest, BackKeyClosesTheRegistrysCurrentDialogFromTheOneBelow) {
  Dialog* lower = Open(DialogType::Pause, ShowType::STACK);
  Dialog* upper = Open(DialogType::Setting, ShowType::OVER_CURRENT);
  // Setting now ignores the back key, but Pause is still showing beneath it with escape on. Pause
  // takes the key and closes the registry's current dialog, which is Setting, and not itself.
  upper->enableEscape = false;
  Ref<Dialog> upperRef(upper);
  Step();
  PressBack();
  EXPECT_FALSE(upperRef);
  EXPECT_EQ(Current(), lower);
  // Setting has been through a frame before it closes, and CompleteClosed is logged ahead of Pause
  // coming back. The tests above that close a dialog before any Step expect no CompleteClosed.
  EXPECT_EQ(DialogCalls(),
            (Calls{"Pause.Show", "Setting.Show", "Setting.Close", "Setting.CompleteClosed", "Pause.Show"}));
}

TEST_F(DialogDBTest, BackKeyDoesNothingWithoutAShowingDialogOrWhenEscapeIsOff) {
  Step();
  PressBack();
  EXPECT_FALSE(db->IsShowing());
  Dialog* dialog = Open(DialogType::Pause, ShowType::STACK);
  dialog->enableEscape = false;
  Step();
  PressBack();
  EXPECT_EQ(Current(), dialog);
  EXPECT_TRUE(dialog->isShowing);
}

TEST_F(DialogDBTest, OverlayIsOnWhileDialogsAreOpen) {
  Step();
  EXPECT_FALSE(OverlayOn());
  Dialog* lower = Open(DialogType::Pause, ShowType::STACK);
  EXPECT_TRUE(OverlayOn());
  Open(DialogType::Setting, ShowType::STACK)->Close();
  EXPECT_TRUE(OverlayOn());  // the one below came back
  lower->Close();
  EXPECT_FALSE(OverlayOn());
}

TEST_F(DialogDBTest, ASceneLoadForgetsTheDialogsAndSwitchesTheOverlayOff) {
  app->scenes().Register("Next", [] {});
  Step();
  Ref<Dialog> lower(Open(DialogType::Pause, ShowType::STACK));
  Open(DialogType::Setting, ShowType::STACK);
  ASSERT_TRUE(OverlayOn());
  // The dialogs go with the old scene while the registry is kept, so the registry has to empty its
  // current, its stack and its overlay itself. The load takes effect during the Step.
  app->scenes().LoadScene("Next");
  Step();
  EXPECT_FALSE(lower);
  EXPECT_FALSE(db->IsShowing());
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_FALSE(OverlayOn());
  // The kept registry goes on working in the new scene.
  EXPECT_NE(Open(DialogType::Message, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE), nullptr);
  EXPECT_TRUE(OverlayOn());
}

TEST_F(DialogDBTest, ARegistryDestroyedUnderAnOpenDialogIsNotCalledBack) {
  Dialog* shown = Open(DialogType::Message, ShowType::STACK);
  Step();
  // The dialog outlives its registry here, so its Close must do its own part, clearing isShowing,
  // with no registry to tell.
  Engine::Destroy(&db->gameObject());
  Step();
  ASSERT_EQ(DialogDB::Ins(), nullptr);
  shown->Close();  // used to call into the freed registry
  EXPECT_FALSE(shown->isShowing);
}

TEST_F(DialogDBTest, TheRegistryStopsListeningToADialogOnceItCloses) {
  Dialog* lower = Open(DialogType::Pause, ShowType::STACK);
  Dialog* upper = Open(DialogType::Setting, ShowType::STACK);
  upper->Close();
  // No Step has run since the close, so the dialog still exists and its events can be read.
  EXPECT_TRUE(upper->onDialogOpened.Empty());
  EXPECT_TRUE(upper->onDialogClosed.Empty());
  // The one listener is the registry's own. If showing the dialog again added another, a single
  // close would be handled twice.
  EXPECT_EQ(lower->onDialogClosed.Count(), 1u) << "shown again, not registered twice";
  lower->Close();
  EXPECT_TRUE(lower->onDialogClosed.Empty());
}

TEST_F(DialogDBTest, ARecipeMayRegisterTemplatesWhileItRuns) {
  // Small captures live inside the registered recipe itself, so they move
  // wherever the registry moves its recipes.
  const int panels = static_cast<int>(StackSize()) + 3;
  DialogTemplates::Register("Growing", [panels](Engine::SceneObject& root) {
    // Sixty-four new names can make the store of recipes grow, and the next line replaces the very
    // recipe that is running. The captured panels is read only after both, so the running recipe
    // has to stay alive until it returns.
    for (int i = 0; i < 64; ++i) DialogTemplates::Register("Extra" + std::to_string(i), [](Engine::SceneObject&) {});
    DialogTemplates::Register("Growing", [](Engine::SceneObject&) {});
    Testing::BuildProbe(root, false);
    for (int i = 0; i < panels; ++i) Engine::SceneObject::Create("Panel", &root.transform());
  });
  table.dialogs[static_cast<size_t>(DialogType::Message)] = "Growing";
  Dialog* dialog = db->GetDialog(DialogType::Message);
  ASSERT_NE(dialog, nullptr);
  // The one Frame from BuildProbe plus three more children makes four.
  EXPECT_EQ(dialog->transform().childCount(), 1 + panels);
}

TEST_F(DialogDBTest, ASecondRegistryGivesWayToTheFirst) {
  DialogDB* again = CreateDialogRegistry(&table);
  EXPECT_EQ(again, db);
  // Gives a duplicate time to be destroyed, which must not clear the instance that Ins returns.
  Step();
  EXPECT_EQ(DialogDB::Ins(), db);
}

}  // namespace
}  // namespace Tavrin::Panekit
