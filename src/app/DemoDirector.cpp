/*
 * Runs two endless routines side by side: one shows and closes the message dialog with the next
 * animation each round, the other fills the wave bar in eighths and starts over. They share no
 * state and keep time by real seconds. The dialog and the widgets are looked up again at each use,
 * so a missing one costs that step and the loop goes on.
 */
#include "app/DemoDirector.h"

#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/ImageFilled.h"

namespace Tavrin::Plumeward {
namespace {

using Panekit::InAnim;
using Panekit::OutAnim;

// ShowAnimation casts an index of 0 to 9 straight to InAnim and OutAnim, so a new animation needs
// this count raised, a case in Describe and the same number in both enums.
constexpr int kAnimations = 10;

const char* Describe(InAnim anim) {
  switch (anim) {
    case InAnim::Scale: return "Grows from nothing";
    case InAnim::ScaleRoz: return "Grows with half a turn";
    case InAnim::MoveLeft: return "Slides in from the left";
    case InAnim::MoveRight: return "Slides in from the right";
    case InAnim::MoveUp: return "Drops in from the top";
    case InAnim::MoveDown: return "Rises from the bottom";
    case InAnim::MoveLeft_Roz: return "Spins in from the left";
    case InAnim::MoveRight_Roz: return "Spins in from the right";
    case InAnim::MoveUp_Roz: return "Spins in from the top";
    case InAnim::MoveDown_Roz: return "Spins in from the bottom";
  }
  return "";
}

}  // namespace

void DemoDirector::Start() {
  StartRoutine(CycleDialogs());
  StartRoutine(AdvanceWave());
}

void DemoDirector::ShowAnimation(int index) {
  Panekit::DialogDB* db = Panekit::DialogDB::Ins();
  if (!db) return;
  Panekit::Dialog* dialog = db->GetDialog(Panekit::DialogType::Message);
  if (!dialog) return;
  const auto anim = static_cast<InAnim>(index);
  if (Engine::Text* title = dialog->title.Get()) title->SetText(Engine::EnumName(anim));
  if (Engine::Text* message = dialog->message.Get())
    message->SetText(std::string(Describe(anim)) + "\nand leaves the same way\n" + std::to_string(index + 1) + " of " +
                     std::to_string(kAnimations));
  if (auto* motion = dialog->GetComponent<Panekit::DialogAnim>()) {
    motion->inOption.anim = anim;
    // Cast by number, not by name: the dialog leaves the way it came only while both enums keep
    // the same order.
    motion->outOption.anim = static_cast<OutAnim>(index);
  }
  // A dialog the viewer opened stays: this one then gives way.
  db->Show(dialog, Panekit::ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}

Engine::Routine DemoDirector::CycleDialogs() {
  co_await Engine::WaitRealSeconds{kFirstDialogDelay};
  for (int index = 0;; index = (index + 1) % kAnimations) {
    ShowAnimation(index);
    // Counted from the call to Show, so the opening animation takes its share of this time.
    co_await Engine::WaitRealSeconds{kDialogShown};
    if (Panekit::DialogDB* db = Panekit::DialogDB::Ins()) db->Close(Panekit::DialogType::Message);
    co_await Engine::WaitRealSeconds{kBetweenDialogs};
  }
}

Engine::Routine DemoDirector::AdvanceWave() {
  // Runs 1 to 8 and then back to 1 (8 % 8 + 1), so 0 is never shown. The percentage is cut, not
  // rounded: step 3 is 0.375 and reads 37%.
  for (int step = 1;; step = step % 8 + 1) {
    const float progress = static_cast<float>(step) / 8;
    if (ImageFilled* bar = waveBar.Get()) bar->UpdateValue(progress);
    if (Engine::Text* text = waveText.Get()) text->SetText(std::to_string(static_cast<int>(progress * 100)) + "%");
    co_await Engine::WaitRealSeconds{kWaveStep};
  }
}

}  // namespace Tavrin::Plumeward
