#pragma once
// Handles to running tweens and sequences. A handle is a slot and a generation,
// like Ref<>: once its tween has finished or been killed every call on it does
// nothing, even after the slot has been reused by a newer tween.
//
// Settings apply to a tween before it starts; those that change its length
// (delay, loops) must be made before it is put into a sequence's timeline, which
// is fixed when the sequence starts. Callbacks are std::function: captures of up
// to two pointers are stored without allocating.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace Tavrin::Engine {

enum class LoopType : uint8_t {
  Restart,  // each loop starts again from the start value
  Yoyo,     // every other loop plays backwards
};

class Tween {
 public:
  Tween() = default;

  // Running, waiting for its delay, or nested in a running sequence.
  bool IsActive() const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // count -1 loops forever. Inside a sequence, forever counts as once.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // True: real time, running while the game's time scale is 0.
  Tween SetUpdate(bool unscaledTime) const;

  // OnStart: when its delay is over and it takes its start value.
  // OnUpdate: after every step that moved it. OnComplete: when it reaches its
  // end, naturally or by Complete(); never when killed.
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // Stops it where it is (complete: jumps to its end first). A forever-looping
  // tween completes at the end of its current loop. On a tween nested in a
  // sequence these act on the whole sequence.
  void Kill(bool complete = false) const;
  void Complete() const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenService;
  Tween(uint32_t index, uint32_t generation) : m_index(index), m_generation(generation) {}

  uint32_t m_index = 0;
  uint32_t m_generation = 0;  // 0 names no tween
};

// A timeline of tweens, pauses and callbacks. Tweens given to a sequence must be
// fresh (not started, not in another sequence); they then run only as part of it.
// A sequence's own ease (Linear by default) bends its whole timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything already placed.
  Sequence Append(Tween tween) const;
  // At the same time as the last tween appended or inserted.
  Sequence Join(Tween tween) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

 private:
  friend class TweenService;
  Sequence(uint32_t index, uint32_t generation) : Tween(index, generation) {}
};

}  // namespace Tavrin::Engine
