#include "engine/tween/TweenService.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavrin::Engine {
namespace {

// Frame deltas are floats summed in doubles: 60 frames of 1/60 s may fall a
// hair short of 1 s, which must still count as the end.
constexpr double kEpsilon = 1e-6;

struct LoopPos {
  long long loop;
  double at;  // seconds into that loop, 0..duration
};

// Where `local` seconds fall in a run of loops of `duration` (loops -1: forever).
// A position on a loop boundary is the end of the earlier loop, so a loop's end
// value is always shown before the next loop begins.
LoopPos Locate(double local, double duration, int loops) {
  if (duration <= 0 || local <= 0) return {0, 0};
  if (loops > 0 && local >= duration * loops - kEpsilon) return {loops - 1, duration};
  long long k = std::max(0LL, static_cast<long long>(std::ceil(local / duration)) - 1);
  return {k, std::clamp(local - static_cast<double>(k) * duration, 0.0, duration)};
}

bool Backward(LoopType type, long long loop) { return type == LoopType::Yoyo && loop % 2 == 1; }

// Exact at both ends, unlike a + (b - a) * t.
float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }

}  // namespace

struct TweenService::Guard {
  Node& root;
  uint32_t generation;
  bool Alive() const { return root.generation == generation; }
  bool Fire(const std::function<void()>& callback) const {
    if (callback) callback();
    return Alive();
  }
};

TweenService::TweenService(Application& app) : SingleService(app, "TweenService") {}

TweenService::~TweenService() { Retire(); }

TweenService::Node* TweenService::FindLive(const Tween& handle) {
  TweenService* service = Current();
  if (!service || handle.m_generation == 0) return nullptr;
  if (handle.m_index >= service->m_chunks.size() * kChunk) return nullptr;
  Node& n = service->At(handle.m_index);
  return n.alive && n.generation == handle.m_generation ? &n : nullptr;
}

TweenService::Node& TweenService::Root(Node& node) {
  Node* n = &node;
  while (n->parent != kNone) n = &At(n->parent);
  return *n;
}

uint32_t TweenService::Allocate(Kind kind) {
  if (m_free.empty()) {
    auto base = static_cast<uint32_t>(m_chunks.size() * kChunk);
    m_chunks.push_back(std::make_unique<Node[]>(kChunk));
    // Sized for the whole pool, so neither list grows between pool growths: the
    // active list may hold every node plus, within one pass, a stale entry each.
    m_free.reserve(m_chunks.size() * kChunk);
    m_active.reserve(2 * m_chunks.size() * kChunk);
    for (uint32_t i = kChunk; i-- > 0;) {
      At(base + i).self = base + i;
      m_free.push_back(base + i);
    }
  }
  uint32_t index = m_free.back();
  m_free.pop_back();
  Node& n = At(index);
  n.alive = true;
  n.kind = kind;
  return index;
}

void TweenService::Release(uint32_t index) {
  Node& n = At(index);
  for (uint32_t c = n.first; c != kNone;) {
    uint32_t next = At(c).next;
    Release(c);
    c = next;
  }
  if (n.kind == Kind::Tweener && n.target.kind != TweenTargetKind::None)
    m_byTarget.Remove(n.target.id, index, [this](uint32_t i) -> auto& { return At(i).byTarget; });
  uint32_t generation = n.generation;
  n = Node{};
  n.self = index;
  n.generation = generation;
  m_free.push_back(index);
}

void TweenService::Compact() {
  size_t kept = 0;
  for (uint32_t index : m_active) {
    if (index == kNone) continue;
    Node& n = At(index);
    if (!n.alive) {
      Release(index);
      continue;
    }
    m_active[kept++] = index;
  }
  m_active.resize(kept);
}

Tween TweenService::CreateTween(TweenTarget target, const TweenProperty& property, const TweenFloats& to,
                                float duration) {
  uint32_t index = Allocate(Kind::Tweener);
  Node& n = At(index);
  n.target = target;
  n.property = property;
  n.to = to;
  n.duration = std::max(0.0f, duration);
  if (target.kind != TweenTargetKind::None)
    m_byTarget.Add(target.id, index, [this](uint32_t i) -> auto& { return At(i).byTarget; });
  m_active.push_back(index);
  return Tween(index, n.generation);
}

Sequence TweenService::CreateSequence() {
  uint32_t index = Allocate(Kind::Sequence);
  Node& n = At(index);
  n.ease = Ease::Linear;
  m_active.push_back(index);
  return Sequence(index, n.generation);
}

void TweenService::OnTweens() {
  const double scaled = Time::deltaTime();
  const double real = Time::unscaledDeltaTime();
  // Tweens started by callbacks during this pass wait for the next frame.
  const size_t count = m_active.size();
  for (size_t i = 0; i < count; ++i) {
    if (m_active[i] == kNone) continue;
    Node& n = At(m_active[i]);
    if (!n.alive) continue;
    Advance(n, n.unscaled ? real : scaled);
    if (!n.alive) {
      // Back to the pool at once, so a tween that starts its successor from
      // its OnComplete hands its slot on within the frame.
      Release(m_active[i]);
      m_active[i] = kNone;
    }
  }
  Compact();
}

void TweenService::Advance(Node& n, double dt) {
  if (TargetGone(n)) {
    MarkDead(n);
    return;
  }
  Guard guard{n, n.generation};
  n.elapsed += dt;
  if (n.elapsed < n.delay - kEpsilon) return;
  if (!n.started) {
    Start(n);  // a sequence learns its length here
    if (!guard.Fire(n.onStart)) return;
  }
  const double local = std::max(0.0, n.elapsed - n.delay);
  const bool ends = Ends(n);
  const double position = ends ? std::min(local, Span(n)) : local;
  if (n.kind == Kind::Tweener) {
    ApplyAt(n, position);
  } else {
    if (!PlaySequence(n, n.lastPlayed, position, guard)) return;
    n.lastPlayed = position;
  }
  if (!guard.Fire(n.onUpdate)) return;
  if (ends && local >= Span(n) - kEpsilon)
    Finish(n);
  else if (n.completeRequested)
    Complete(n);
}

void TweenService::Start(Node& n) {
  n.started = true;
  if (n.kind == Kind::Sequence) {
    Layout(n);
  } else if (n.kind == Kind::Tweener) {
    if (Object* target = ResolveTarget(n)) n.property.read(n.property, *target, n.from);
  }
}

Object* TweenService::ResolveTarget(const Node& n) const { return Object::Resolve(n.target.id); }

bool TweenService::TargetGone(const Node& n) const {
  if (n.kind == Kind::Sequence) {
    for (uint32_t c = n.first; c != kNone; c = At(c).next)
      if (TargetGone(At(c))) return true;
    return false;
  }
  if (n.kind != Kind::Tweener || n.target.kind == TweenTargetKind::None) return false;
  Object* target = ResolveTarget(n);
  if (!target) return true;
  // Queued for destruction counts as gone: its tweens must not complete (and
  // call back) in the frame that is about to destroy it.
  if (n.target.kind == TweenTargetKind::SceneObject) return static_cast<SceneObject&>(*target).IsBeingDestroyed();
  auto& component = static_cast<Component&>(*target);
  return component.IsDestroying() || component.gameObject().IsBeingDestroyed();
}

double TweenService::Span(const Node& n) const { return n.duration * std::max(n.loops, 1); }

double TweenService::EndOfCurrentLoop(const Node& n, double local) const {
  if (n.duration <= 0) return 0;
  return static_cast<double>(Locate(local, n.duration, -1).loop + 1) * n.duration;
}

void TweenService::ApplyAt(Node& n, double tweenTime) {
  Object* target = ResolveTarget(n);
  if (!target) return;
  LoopPos pos = Locate(tweenTime, n.duration, n.loops);
  float progress = n.duration > 0 ? static_cast<float>(pos.at / n.duration) : 1.0f;
  if (Backward(n.loopType, pos.loop)) progress = 1 - progress;
  float share = Evaluate(n.ease, progress);
  TweenFloats value;
  for (size_t i = 0; i < value.size(); ++i) value[i] = Lerp(n.from[i], n.to[i], share);
  n.property.write(n.property, *target, value);
}

void TweenService::Layout(Node& s) {
  double end = 0, lastStart = 0;
  for (uint32_t c = s.first; c != kNone; c = At(c).next) {
    Node& item = At(c);
    if (item.kind == Kind::Tweener && item.loops < 0) {
      Log::Warning("Tween: a tween looping forever plays once inside a sequence");
      item.loops = 1;
    }
    double start = item.placement == Placement::Append ? end
                   : item.placement == Placement::Join ? lastStart
                                                       : item.insertAt;
    item.start = start;
    double span = item.kind == Kind::Tweener    ? item.delay + Span(item)
                  : item.kind == Kind::Interval ? item.duration
                                                : 0;
    if (item.kind == Kind::Tweener && item.placement != Placement::Join) lastStart = start;
    end = std::max(end, start + span);
  }
  s.duration = end;
}

bool TweenService::PlaySequence(Node& s, double from, double to, const Guard& guard) {
  s.playing = true;
  bool alive = true;
  const double d = s.duration;
  if (d <= 0) {
    // Nothing but instants: play them once.
    if (from < 0) alive = PlaySegment(s, 0, 0, true, guard);
  } else {
    LoopPos a = from < 0 ? LoopPos{0, 0} : Locate(from, d, s.loops);
    LoopPos b = Locate(to, d, s.loops);
    for (long long k = a.loop; alive && k <= b.loop; ++k) {
      double x0 = k == a.loop ? a.at : 0;
      double x1 = k == b.loop ? b.at : d;
      // A restarted loop plays its start again; a yoyo turns on its end point,
      // which has already been played.
      bool inclusive = k == a.loop ? from < 0 : s.loopType == LoopType::Restart;
      if (k > a.loop && s.loopType == LoopType::Restart)
        for (uint32_t c = s.first; c != kNone; c = At(c).next) At(c).lastPlayed = -1;
      alive = PlaySegment(s, TimelineAt(s, k, x0), TimelineAt(s, k, x1), inclusive, guard);
    }
  }
  s.playing = false;
  return alive;
}

double TweenService::TimelineAt(const Node& s, long long loop, double inLoop) const {
  double u = inLoop / s.duration;
  if (Backward(s.loopType, loop)) u = 1 - u;
  if (s.ease != Ease::Linear) u = Evaluate(s.ease, static_cast<float>(u));
  return std::clamp(u * s.duration, 0.0, s.duration);
}

bool TweenService::PlaySegment(Node& s, double t0, double t1, bool inclusiveStart, const Guard& guard) {
  const bool forward = t1 >= t0;
  // The playhead as (time, order): callbacks strictly beyond it, up to t1, are due.
  double cursorTime = t0;
  long long cursorOrder = forward == inclusiveStart ? -1 : LLONG_MAX;
  auto before = [](const Node& a, double time, long long order) {
    return a.start < time || (a.start == time && a.order < order);
  };
  auto after = [](const Node& a, double time, long long order) {
    return a.start > time || (a.start == time && a.order > order);
  };
  for (;;) {
    Node* due = nullptr;
    for (uint32_t c = s.first; c != kNone; c = At(c).next) {
      Node& item = At(c);
      if (item.kind != Kind::Callback) continue;
      bool pending = forward ? after(item, cursorTime, cursorOrder) && item.start <= t1
                             : before(item, cursorTime, cursorOrder) && item.start >= t1;
      if (!pending) continue;
      if (!due || (forward ? before(item, due->start, due->order) : after(item, due->start, due->order))) due = &item;
    }
    if (!due) break;
    if (!EvaluateChildren(s, due->start, guard)) return false;
    cursorTime = due->start;
    cursorOrder = due->order;
    if (!guard.Fire(due->onComplete)) return false;
  }
  return EvaluateChildren(s, t1, guard);
}

bool TweenService::EvaluateChildren(Node& s, double position, const Guard& guard) {
  // Tweens not reached yet show their start value, latest first, so that of two
  // tweens of one property the earlier one wins; then the reached ones in order,
  // so the most recent one wins.
  for (uint32_t c = s.last; c != kNone; c = At(c).prev) {
    Node& item = At(c);
    if (item.kind != Kind::Tweener || position >= item.start + item.delay || !item.started) continue;
    ApplyAt(item, 0);
    item.lastPlayed = -1;
  }
  for (uint32_t c = s.first; c != kNone; c = At(c).next) {
    Node& item = At(c);
    if (item.kind != Kind::Tweener || position < item.start + item.delay) continue;
    if (!EvaluateChild(item, position - item.start - item.delay, guard)) return false;
  }
  return true;
}

bool TweenService::EvaluateChild(Node& c, double tweenTime, const Guard& guard) {
  if (!c.started) {
    Start(c);
    if (!guard.Fire(c.onStart)) return false;
  }
  const double span = Span(c);
  const double time = std::min(tweenTime, span);
  const bool done = time >= span - kEpsilon;
  const bool wasDone = c.lastPlayed >= span - kEpsilon;
  if (done && wasDone) return true;  // finished earlier: leave the property alone
  ApplyAt(c, time);
  c.lastPlayed = time;
  if (!guard.Fire(c.onUpdate)) return false;
  return !done || guard.Fire(c.onComplete);
}

bool TweenService::CanChange(const Node& s) const {
  if (s.started) {
    Log::Warning("Tween: a sequence cannot change once it has started");
    return false;
  }
  return true;
}

void TweenService::AddTween(Node& s, const Tween& child, Placement placement, double insertAt) {
  if (!CanChange(s)) return;
  Node* c = FindLive(child);
  if (!c) {
    Log::Warning("Tween: cannot add a finished or killed tween to a sequence");
    return;
  }
  if (c->kind == Kind::Sequence) {
    Log::Warning("Tween: sequences cannot be nested");
    return;
  }
  if (c->parent != kNone || c->started || c->elapsed > 0) {
    Log::Warning("Tween: only a fresh tween can be added to a sequence");
    return;
  }
  // The sequence runs it from now on. Searching from the back finds a tween
  // made just before it was added at once.
  for (size_t i = m_active.size(); i-- > 0;)
    if (m_active[i] == c->self) {
      m_active[i] = kNone;
      break;
    }
  AddItem(s, c->self, placement, insertAt);
}

void TweenService::AddItem(Node& s, uint32_t index, Placement placement, double insertAt) {
  Node& item = At(index);
  item.parent = s.self;
  item.placement = placement;
  item.insertAt = std::max(0.0, insertAt);
  item.order = m_nextOrder++;
  item.prev = s.last;
  item.next = kNone;
  if (s.last != kNone)
    At(s.last).next = index;
  else
    s.first = index;
  s.last = index;
}

void TweenService::AddInterval(Node& s, double seconds) {
  if (!CanChange(s)) return;
  uint32_t index = Allocate(Kind::Interval);
  At(index).duration = std::max(0.0, seconds);
  AddItem(s, index, Placement::Append, 0);
}

void TweenService::AddCallback(Node& s, std::function<void()> callback, Placement placement, double insertAt) {
  if (!CanChange(s)) return;
  uint32_t index = Allocate(Kind::Callback);
  At(index).onComplete = std::move(callback);
  AddItem(s, index, placement, insertAt);
}

void TweenService::Finish(Node& n) {
  // Dead before its callback runs, so the callback may start a new tween on the
  // same target (or kill the target's tweens) without meeting this one.
  MarkDead(n);
  if (n.onComplete) n.onComplete();
}

void TweenService::Complete(Node& node) {
  if (!node.alive) return;
  Node& n = Root(node);
  if (n.playing) {
    n.completeRequested = true;  // finishes as soon as the current pass is over
    return;
  }
  if (TargetGone(n)) {
    MarkDead(n);
    return;
  }
  Guard guard{n, n.generation};
  if (!n.started) {
    Start(n);
    if (!guard.Fire(n.onStart)) return;
  }
  const double local = std::max(0.0, n.elapsed - n.delay);
  const double end = Ends(n) ? Span(n) : EndOfCurrentLoop(n, local);
  if (n.kind == Kind::Tweener) {
    ApplyAt(n, end);
  } else {
    if (!PlaySequence(n, n.lastPlayed, end, guard)) return;
    n.lastPlayed = end;
  }
  Finish(n);
}

void TweenService::Kill(Node& node) { MarkDead(Root(node)); }

void TweenService::MarkDead(Node& n) {
  if (!n.alive) return;
  n.alive = false;
  if (++n.generation == 0) n.generation = 1;
  for (uint32_t c = n.first; c != kNone; c = At(c).next) MarkDead(At(c));
}

int TweenService::KillTarget(ObjectId target, bool complete) {
  // The target's tweeners lead to what to stop: themselves, or the sequence
  // holding them, once each. Callbacks of a completion may start, kill or
  // complete tweens; only those found first are stopped, if still alive.
  std::vector<Found> found;
  found.swap(m_killBuffer);  // a kill from a completion callback gets its own
  found.clear();
  for (uint32_t i = m_byTarget.First(target); i != kNone; i = At(i).byTarget.next) {
    Node& tweener = At(i);
    if (!tweener.alive || tweener.target.id != target) continue;
    Node& root = Root(tweener);
    if (std::none_of(found.begin(), found.end(), [&](const Found& f) { return f.index == root.self; }))
      found.push_back({root.self, root.generation});
  }
  int count = 0;
  for (const Found& f : found) {
    Node& node = At(f.index);
    if (!node.alive || node.generation != f.generation) continue;
    ++count;
    if (complete)
      Complete(node);
    else
      MarkDead(node);
  }
  found.swap(m_killBuffer);
  return count;
}

int TweenService::KillAll() {
  int count = 0;
  for (uint32_t index : m_active) {
    if (index == kNone) continue;
    Node& node = At(index);
    if (!node.alive) continue;
    MarkDead(node);
    ++count;
  }
  return count;
}

}  // namespace Tavrin::Engine
