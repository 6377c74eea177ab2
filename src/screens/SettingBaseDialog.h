#pragma once
// The settings: the music and sound volumes on two sliders (0 to 1). Shown, it
// sets each slider to the saved volume and applies it; moving a slider applies
// its volume at once through the audio player; closing saves the player's
// volumes into the record's setting and writes the record. A volume read from
// the record is held within the slider's range before it is applied.
#include "dialogs/Dialog.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Slider;
}

namespace Tavrin::Plumeward {

class SettingBaseDialog : public Panekit::Dialog {
 public:
  Engine::Ref<Engine::Slider> m_musicSlider;
  Engine::Ref<Engine::Slider> m_soundSlider;

  void Show() override;
  void Close() override;
  // The record's musicVol and soundVol become the audio player's volumes; saved.
  virtual void Save();

  // Bound to the sliders' value changes.
  void OnMusicChange(float value);
  void OnSoundChange(float value);
};

}  // namespace Tavrin::Plumeward
