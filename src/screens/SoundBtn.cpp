/*
 * Plays the shared click clip when its button is clicked, looking up the audio player at each
 * click.
 */
#include "screens/SoundBtn.h"

#include "audio/AudioBase.h"
#include "audio/AudioSO.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tavrin::Plumeward {

SoundBtn* SoundBtn::AddTo(Engine::Button& button) {
  // Returning the component already there keeps repeated calls from stacking several sounds on one
  // click.
  if (SoundBtn* present = button.GetComponent<SoundBtn>()) return present;
  return button.gameObject().AddComponent<SoundBtn>();
}

void SoundBtn::OnButtonClick() {
  AudioBase* audio = AudioBase::Ins();
  if (audio && audio->data) audio->PlaySound(audio->data->btnClick);
}

}  // namespace Tavrin::Plumeward
