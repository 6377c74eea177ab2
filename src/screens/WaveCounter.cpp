/*
 * Turns two game events into one line of HUD text. Starting supplies the level template's wave
 * count and WAVE_BEGIN supplies the live controller's index and count; both handlers unpack their
 * payload and end in Show, which formats and writes the text. Registration follows enable and
 * disable, so a disabled counter receives neither event.
 */
#include "screens/WaveCounter.h"

#include "engine/ui/Text.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "waves/Onrush_WaveController.h"
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

std::string WaveCounter::WaveText(int waveNumber, int waveCount) {
  return "WAVE " + std::to_string(waveNumber) + " - " + std::to_string(waveCount);
}

void WaveCounter::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
}

// Must name the same keys and handler members as RegisterEvents; a pair missed here would stay
// registered after disable.
void WaveCounter::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
}

void WaveCounter::OnStarting(const Engine::Payload& payload) {
  if (const auto* level = payload.AsData<Onrush::Onrush_WaveControllerTemplate>())
    Show(1, static_cast<int>(level->waves.size()));
}

void WaveCounter::OnWaveBegin(const Engine::Payload& payload) {
  // CurrentWaveIndex counts from 0, so index 1 of 5 waves reads WAVE 2 - 5.
  if (auto* wave = payload.AsObject<Onrush::Onrush_WaveController>())
    Show(wave->CurrentWaveIndex() + 1, static_cast<int>(wave->waves.size()));
}

void WaveCounter::Show(int waveNumber, int waveCount) {
  if (Engine::Text* text = m_waveCountingTxt.Get()) text->SetText(WaveText(waveNumber, waveCount));
}

}  // namespace Tavrin::Plumeward
