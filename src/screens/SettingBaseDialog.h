#pragma once
// The settings: the music and sound volumes on two sliders (0 to 1). Shown, it
// sets each slider to the saved volume and applies it; moving a slider applies
// its volume at once through the audio player; closing saves the player's
// volumes into the record's setting and writes the record. A volume read from
// the record is held within the slider's range before it is applied.
//
// The privacy button (optional) reopens the ad network's privacy options; it
// is interactive exactly when the network says they are required, and never
// without the mobile network's controller.
#include "dialogs/Dialog.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Button;
class Slider;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class SettingBaseDialog : public Panekit::Dialog {
 public:
  Engine::Ref<Engine::Slider> m_musicSlider;
  Engine::Ref<Engine::Slider> m_soundSlider;
  Engine::Ref<Engine::Button> m_privacyBtn;

  void Show() override;
  void Close() override;
  // The record's musicVol and soundVol become the audio player's volumes; saved.
  virtual void Save();

  // Bound to the sliders' value changes.
  void OnMusicChange(float value);
  void OnSoundChange(float value);
  // Bound to the privacy button.
  void OpenPrivacyOptions();
};

}  // namespace Tavrin::Plumeward
