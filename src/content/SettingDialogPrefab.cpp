/*
 * Builds the settings dialog and registers it as a template, and offers its pair of volume rows as
 * a separate function that works on any panel with a SettingBaseDialog. The dialog component is
 * created first, since the controls bind their events to it and are stored in its fields. OK and
 * the close button run the same Close, so neither acts as a cancel.
 */
#include <string>

#include "content/GameDialogParts.h"
#include "content/LevelDialogPrefabs.h"
#include "dialogs/DialogAnim.h"
#include "dialogs/DialogTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "screens/SettingBaseDialog.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Vec2;
using Panekit::SkinColor;
namespace Parts = GameDialogParts;

constexpr Vec2 kPanel{900, 1000};

void BuildSettingDialog(Engine::SceneObject& root) {
  auto* dialog = root.AddComponent<SettingBaseDialog>();
  root.AddComponent<Panekit::DialogAnim>();
  Engine::Transform& panel = Parts::Frame(root, *dialog, kPanel, "SETTINGS");
  BuildVolumeRows(panel, *dialog, 240, 60);
  // Wide enough for its caption on one line.
  Engine::Button* privacy = Parts::IconButton(panel, "Privacy", SkinColor::Blue, "", "PRIVACY OPTIONS", {700, 140}, {0, -150});
  privacy->onClick.Add(dialog, &SettingBaseDialog::OpenPrivacyOptions);
  dialog->m_privacyBtn = privacy;
  Parts::IconButton(panel, "Ok", SkinColor::Green, "check", "OK", {340, 160}, {0, -340})
      ->onClick.Add(dialog, &SettingBaseDialog::Close);
  Parts::CloseButton(panel, kPanel)->onClick.Add(dialog, &SettingBaseDialog::Close);
}

}  // namespace

// Each slider gets its listener before it is stored in the dialog, and both rows share one width,
// so a caller chooses just their heights on the panel. The settings dialog passes 240 and 60,
// which puts the rows 180 apart.
void BuildVolumeRows(Engine::Transform& panel, SettingBaseDialog& dialog, float musicY, float soundY) {
  Engine::Slider* music = Parts::VolumeRow(panel, "Music", "music", "Music", 780, {0, musicY});
  music->onValueChanged.Add(&dialog, &SettingBaseDialog::OnMusicChange);
  dialog.m_musicSlider = music;
  Engine::Slider* sound = Parts::VolumeRow(panel, "Sound", "sound", "Sound", 780, {0, soundY});
  sound->onValueChanged.Add(&dialog, &SettingBaseDialog::OnSoundChange);
  dialog.m_soundSlider = sound;
}

void RegisterSettingDialogTemplate() {
  Panekit::DialogTemplates::Register(std::string(kSettingDialogTemplate), &BuildSettingDialog);
}

}  // namespace Tavrin::Plumeward
