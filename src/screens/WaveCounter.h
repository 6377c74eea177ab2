#pragma once
// The HUD's wave count, "WAVE 2 - 5": wave 1 of the level's template when a
// level (re)starts (game state Starting), the running wave on WAVE_BEGIN. An
// event without its template or wave controller leaves the text as it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class Text;
}

namespace Tavrin::Plumeward {

class WaveCounter : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  Engine::Ref<Engine::Text> m_waveCountingTxt;

  // "WAVE {0} - {1}".
  static std::string WaveText(int waveNumber, int waveCount);

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void RegisterEvents() override;
  void UnregisterEvents() override;

 private:
  void OnStarting(const Engine::Payload& payload);
  void OnWaveBegin(const Engine::Payload& payload);
  void Show(int waveNumber, int waveCount);

  ActionEventDispatcher::EventHandler m_OnStarting{this, &WaveCounter::OnStarting};
  ActionEventDispatcher::EventHandler m_OnWaveBegin{this, &WaveCounter::OnWaveBegin};
};

}  // namespace Tavrin::Plumeward
