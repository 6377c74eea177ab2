/*
 * Forwards the static calls to one shared RandomStream, so integer, float and vector draws all
 * advance the same sequence and an added draw shifts the ones after it.
 */
#include "engine/random/Random.h"

#include "engine/random/RandomStream.h"

namespace Tavrin::Engine {
namespace {

// Initialised at compile time, so no static initialiser can run before it.
constinit RandomStream g_game;

}  // namespace

void Random::InitState(uint64_t seed) { g_game.InitState(seed); }
uint32_t Random::NextU32() { return g_game.NextU32(); }
int Random::Range(int min, int maxExclusive) { return g_game.Range(min, maxExclusive); }
float Random::Value() { return g_game.Value(); }
float Random::Range(float min, float maxInclusive) { return g_game.Range(min, maxInclusive); }
Vec3 Random::InsideUnitSphere() { return g_game.InsideUnitSphere(); }
Vec2 Random::InsideUnitCircle() { return g_game.InsideUnitCircle(); }

}  // namespace Tavrin::Engine
