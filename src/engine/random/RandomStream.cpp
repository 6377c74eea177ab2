/*
 * Turns four 32-bit words of state into a repeatable sequence and shapes it into integers, floats
 * and points. InitState spreads a seed over the state, and the draws all come from NextU32, so the
 * same seed and the same calls give the same results.
 */
#include "engine/random/RandomStream.h"

namespace Tavrin::Engine {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomStream::InitState(uint64_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  m_s[0] = static_cast<uint32_t>(a);
  m_s[1] = static_cast<uint32_t>(a >> 32);
  m_s[2] = static_cast<uint32_t>(b);
  m_s[3] = static_cast<uint32_t>(b >> 32);
  // From an all-zero state the xors, shifts and rotations in NextU32 could only produce zeros.
  if ((m_s[0] | m_s[1] | m_s[2] | m_s[3]) == 0) m_s[0] = 1;
}

// xoshiro128**: small state, fast, good statistics for a game.
uint32_t RandomStream::NextU32() {
  uint32_t* s = m_s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int RandomStream::Range(int min, int maxExclusive) {
  // Returns without drawing, so an empty range does not advance the sequence.
  if (maxExclusive <= min) return min;
  // Widened first, since INT_MIN to INT_MAX does not fit an int. With a span of 6, a draw of 2^31
  // picks (2^31 * 6) >> 32 = 3.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-shift keeps the bias below 2^-32 per draw: no retry loop, so draws stay countable.
  uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(min + static_cast<int64_t>(pick));
}

float RandomStream::Value() {
  // 24 bits over 2^24 - 1 so both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float RandomStream::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * Value(); }

Vec3 RandomStream::InsideUnitSphere() {
  for (;;) {
    // Points outside the sphere are thrown away to keep the rest evenly spread, so the number of
    // draws varies. The braces fix the draw order as x, y, z.
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Vec2 RandomStream::InsideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1.0f) return p;
  }
}

}  // namespace Tavrin::Engine
