/*
 * Shared base for the dialog tests. SetUp resets the game state and the call log, registers the
 * probe recipes, fills a table indexed by DialogType with template names and creates the registry
 * over it. Tests then build and show dialogs through Open and send the back key through the script
 * that the input service was given. A probe logs its call before running the real Dialog
 * behaviour, so when one call sets off another the outer one comes first in DialogCalls.
 */
#pragma once
// A dialog registry over a template table whose dialogs record what happens to
// them, with scripted input for the back key. Probe dialogs have a panel at the
// usual place (first child of the first child) and an animation only when
// their template is "Animated".
#include <memory>
#include <string>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogDB.h"
#include "dialogs/DialogPrefabs.h"
#include "dialogs/DialogTemplates.h"
#include "dialogs/DialogTypesSO.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "support/EngineFixture.h"

namespace Tavrin::Testing {

// Every call, as "<type>.<call>", in the order they came.
inline std::vector<std::string>& DialogCalls() {
  // One list for the whole test program, since the static of an inline function is shared by the
  // files that include it. It outlives each test, so SetUp has to clear it.
  static std::vector<std::string> calls;
  return calls;
}

class ProbeDialog : public Panekit::Dialog {
 public:
  void Show() override {
    Record("Show");
    Dialog::Show();
  }
  void Close() override {
    Record("Close");
    Dialog::Close();
  }
  void Hide() override {
    Record("Hide");
    Dialog::Hide();
  }
  void OnDialogCompleteClosed() override {
    Record("CompleteClosed");
    Dialog::OnDialogCompleteClosed();
  }

 private:
  void Record(const char* call) { DialogCalls().push_back(Engine::EnumName(dialogType) + "." + call); }
};

inline constexpr Engine::Vec2 kProbeArea{1080, 1920};

inline void BuildProbe(Engine::SceneObject& root, bool animated) {
  root.AddComponent<Engine::RectTransform>()->SetSizeDelta(kProbeArea);
  root.AddComponent<ProbeDialog>();
  if (animated) root.AddComponent<Panekit::DialogAnim>();
  auto* frame = Engine::RectTransform::Create("Frame", &root.transform());
  frame->Stretch();
  Engine::RectTransform::Create("Panel", &frame->transform())->SetSizeDelta({600, 400});
}

class DialogTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Plumeward::GameController::Reset();
    DialogCalls().clear();
    input = std::make_unique<Engine::InputService>(*app, script);
    Panekit::DialogTemplates::Register("Probe", [](Engine::SceneObject& root) { BuildProbe(root, false); });
    Panekit::DialogTemplates::Register("Animated", [](Engine::SceneObject& root) { BuildProbe(root, true); });
    Panekit::RegisterGenericDialogTemplates();
    // Slots 0 to 16, indexed by the DialogType value. Of the probes only Quest and Reward animate,
    // so only they need time to open and close. The registry is given the table's address, so a
    // test may change an entry later and the next GetDialog sees it.
    table.dialogs.assign(17, "Probe");
    table.dialogs[1] = "";
    table.dialogs[static_cast<size_t>(Panekit::DialogType::Quest)] = "Animated";
    table.dialogs[static_cast<size_t>(Panekit::DialogType::Reward)] = "Animated";
    table.dialogs[static_cast<size_t>(Panekit::DialogType::QuitGame)] = "QuitGameDialog";
    db = Panekit::CreateDialogRegistry(&table);
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
    Plumeward::GameController::Reset();
  }

  // The pointer comes back even when the registry refuses the dialog, and a refused dialog is
  // destroyed by the next Step.
  Panekit::Dialog* Open(Panekit::DialogType type, Panekit::ShowType option) {
    Panekit::Dialog* dialog = db->GetDialog(type);
    db->Show(dialog, option);
    return dialog;
  }
  Panekit::Dialog* Current() const { return db->current.Get(); }
  size_t StackSize() const { return db->dialogs.size(); }
  void PressBack() {
    script.PressBack().EndFrame();
    Step();
  }

  Panekit::DialogTypesSO table;
  Panekit::DialogDB* db = nullptr;
  // Declared before input so that it is destroyed after the service that was given it.
  Engine::ScriptedInputBackend script;
  std::unique_ptr<Engine::InputService> input;
};

}  // namespace Tavrin::Testing
