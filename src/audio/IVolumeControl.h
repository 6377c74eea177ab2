#pragma once
// The volume settings of the audio controller, as the catalogue's start-up
// applies the saved ones. The controller fills InterfaceSlot<IVolumeControl>
// while it lives; without one the saved volumes are not applied.
namespace Tavrin::Plumeward {

class IVolumeControl {
 public:
  virtual ~IVolumeControl() = default;
  virtual void SetMusicVolume(float vol) = 0;
  virtual void SetSoundVolume(float vol) = 0;
};

}  // namespace Tavrin::Plumeward
