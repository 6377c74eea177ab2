/*
 * Moves volumes between the player's record, the sliders and the audio player. Show goes from
 * record to slider to audio, a slider change goes straight to audio, and Save goes from audio back
 * to the record. The audio player thus holds the current values while the dialog is open, and Save
 * never reads the sliders.
 */
#include "screens/SettingBaseDialog.h"

#include "ads/AdmobController.h"
#include "audio/AudioBase.h"
#include "data/UserDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Tavrin::Plumeward {

namespace {
// The slider holds the value within its range; that is the volume applied.
float ShowOn(Engine::Slider& slider, float saved) {
  // Set without notifying, so the change handler doesn't run from here; the caller applies the
  // returned value itself.
  slider.SetValueWithoutNotify(saved);
  return slider.value();
}
}  // namespace

void SettingBaseDialog::Show() {
  Dialog::Show();
  if (Engine::Button* privacy = m_privacyBtn.Get()) {
    // Off by default; only the controller bound on the next line can turn it on, and with another
    // ad service, or none, it stays off.
    privacy->interactable = false;
    if (auto* admob = dynamic_cast<AdmobController*>(AdsController::Ins())) admob->BindPrivacyButton(privacy);
  }
  const UserDataHandler* record = UserDataHandler::Ins();
  if (!record) return;
  if (Engine::Slider* music = m_musicSlider.Get()) OnMusicChange(ShowOn(*music, record->setting.musicVol));
  if (Engine::Slider* sound = m_soundSlider.Get()) OnSoundChange(ShowOn(*sound, record->setting.soundVol));
}

void SettingBaseDialog::Close() {
  // Read before the base closes, so a repeated close doesn't write the record again.
  const bool closing = isShowing;
  Dialog::Close();
  if (closing) Save();
}

void SettingBaseDialog::Save() {
  UserDataHandler* record = UserDataHandler::Ins();
  const AudioBase* audio = AudioBase::Ins();
  // Both are needed: without the audio player there are no volumes to copy, and the saved ones
  // stay as they are.
  if (!record || !audio) return;
  record->setting.musicVol = audio->musicVolume;
  record->setting.soundVol = audio->sfxVolume;
  record->SaveData();
}

void SettingBaseDialog::OpenPrivacyOptions() {
  if (auto* admob = dynamic_cast<AdmobController*>(AdsController::Ins())) admob->OpenPrivacyOptions();
}

void SettingBaseDialog::OnMusicChange(float value) {
  if (AudioBase* audio = AudioBase::Ins()) audio->SetMusicVolume(value);
}

void SettingBaseDialog::OnSoundChange(float value) {
  if (AudioBase* audio = AudioBase::Ins()) audio->SetSoundVolume(value);
}

}  // namespace Tavrin::Plumeward
