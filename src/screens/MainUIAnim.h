#pragma once
// The main screen's intro, started at creation: the logo drops in from 1500
// units above its place, then the play button grows from nothing, then the
// other buttons one after another while the coin counter slides in from 500
// units to the left; once all are in place the play button pulses for ever.
// Game time, so a pause of the game holds it. Set the four fields before the
// object is first active: Awake reads their places.
//
// Disabling stops the intro where it is and the pulse; it stops only the
// tweens of its own pieces, never those of other screens.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Tavrin::Engine {
class RectTransform;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class MainUIAnim : public Engine::Component {
 public:
  static constexpr float kLogoRise = 1500, kCoinShift = 500;
  static constexpr float kLogoTime = 0.5f, kPlayTime = 0.2f, kMidTime = 0.15f, kCoinTime = 0.3f;
  // The pulse: to 1 and on to 1.1, 0.3 s each, every 2 x 0.3 + 0.1 s.
  static constexpr float kPulseIn = 1, kPulseOut = 1.1f, kPulseTime = 0.3f, kPulseRate = 0.1f;

  Engine::Ref<Engine::RectTransform> m_logo;
  Engine::Ref<Engine::RectTransform> m_playBtn;
  std::vector<Engine::Ref<Engine::RectTransform>> m_midBtns;
  Engine::Ref<Engine::RectTransform> m_coinCounting;

  // Seconds from creation until every piece is in place and the pulse begins.
  float IntroLength() const;
  bool pulsing() const { return m_pulsing; }

  void Awake() override;
  void OnDisable() override;

 private:
  void StartPulse();

  bool m_pulsing = false;
};

}  // namespace Tavrin::Plumeward
