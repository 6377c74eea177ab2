/*
 * Forwards calls on handles to the tween service's nodes. Each call looks its node up again
 * through FindLive, which gives null for a stale handle or when there is no service; setters then
 * skip the write but still return the handle, so chains keep working. A non-null node also means
 * Current() is valid for the calls that end a tween or build a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenService.h"

namespace Tavrin::Engine {

bool Tween::IsActive() const { return TweenService::FindLive(*this) != nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (auto* n = TweenService::FindLive(*this)) n->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (auto* n = TweenService::FindLive(*this)) n->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (auto* n = TweenService::FindLive(*this)) {
    // Any negative count means forever, and 0 plays once.
    n->loops = count < 0 ? -1 : std::max(count, 1);
    n->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool unscaledTime) const {
  if (auto* n = TweenService::FindLive(*this)) n->unscaled = unscaledTime;
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  // One callback is held per event, so a later call replaces the earlier one.
  if (auto* n = TweenService::FindLive(*this)) n->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (auto* n = TweenService::FindLive(*this)) n->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (auto* n = TweenService::FindLive(*this)) n->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  auto* n = TweenService::FindLive(*this);
  if (!n) return;
  if (complete)
    TweenService::Current()->Complete(*n);
  else
    TweenService::Current()->Kill(*n);
}

void Tween::Complete() const { Kill(true); }

Sequence Sequence::Append(Tween tween) const {
  // Only the placement is recorded here; start times are worked out when the sequence starts. The
  // 0 is unused for Append and Join.
  if (auto* n = TweenService::FindLive(*this))
    TweenService::Current()->AddTween(*n, tween, TweenService::Placement::Append, 0);
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (auto* n = TweenService::FindLive(*this))
    TweenService::Current()->AddTween(*n, tween, TweenService::Placement::Join, 0);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
  // With a 2 s tween appended, inserting a 1 s one at 0.5 makes a following Join start at 0.5,
  // while a following Append still starts at 2.
  if (auto* n = TweenService::FindLive(*this))
    TweenService::Current()->AddTween(*n, tween, TweenService::Placement::Insert, atSeconds);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // Moves the end but not the start that Join uses.
  if (auto* n = TweenService::FindLive(*this)) TweenService::Current()->AddInterval(*n, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (auto* n = TweenService::FindLive(*this))
    TweenService::Current()->AddCallback(*n, std::move(callback), TweenService::Placement::Append, 0);
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
  // Takes no time itself, but placed past the end it lengthens the timeline up to its moment.
  if (auto* n = TweenService::FindLive(*this))
    TweenService::Current()->AddCallback(*n, std::move(callback), TweenService::Placement::Insert, atSeconds);
  return *this;
}

}  // namespace Tavrin::Engine
