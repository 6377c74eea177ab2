#pragma once
// Runs the demo screen: opens a dialog with each of the ten opening and
// closing animations in turn, and moves the wave bar along.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace Tavrin {
class ImageFilled;
}
namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class DemoDirector : public Engine::Component {
 public:
  static constexpr float kFirstDialogDelay = 0.6f;
  static constexpr float kDialogShown = 1.6f;
  static constexpr float kBetweenDialogs = 0.5f;
  static constexpr float kWaveStep = 0.5f;

  Engine::Ref<ImageFilled> waveBar;
  Engine::Ref<Engine::Text> waveText;

  void Start() override;

 private:
  Engine::Routine CycleDialogs();
  Engine::Routine AdvanceWave();
  void ShowAnimation(int index);
};

}  // namespace Tavrin::Plumeward
