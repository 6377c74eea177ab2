#pragma once
// Every clip the game plays, synthesised at start-up (the game ships no sound
// files) under the names the data assets use. Effects peak well below full
// scale, the music loops lower still; every clip starts and ends at silence, and
// each music loop lasts whole bars, so it joins itself without a click.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Tavrin::Plumeward {

class AudioBase;

// The same clips on every call: the synth's noise has its own fixed seed.
std::vector<Engine::ClipPtr> MakeGameSounds();

// Adds MakeGameSounds() to the player.
void AddGameSounds(AudioBase& player);

}  // namespace Tavrin::Plumeward
