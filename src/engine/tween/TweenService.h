#pragma once
// Runs every tween in frame step 5 (FrameService::OnTweens). One is in use at a
// time (SingleService.h); it registers with the application it is given and
// must be destroyed before it. Game code reaches it through Tweens.h and Tween.h.
//
// Tweens live in a pool of fixed-address nodes that only grows: once the pool
// has reached the game's peak, starting, running and ending tweens allocates
// nothing (callbacks aside, see Tween.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/PerObjectLists.h"
#include "engine/core/SingleService.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenProperty.h"

namespace Tavrin::Engine {

class TweenService final : public SingleService<TweenService> {
 public:
  explicit TweenService(Application& app);
  ~TweenService() override;
  Tween CreateTween(TweenTarget target, const TweenProperty& property, const TweenFloats& to, float duration);
  Sequence CreateSequence();

  // Tweens of that object, and sequences animating it. Returns how many. Costs
  // the target's own tweens, not a scan of all.
  int KillTarget(ObjectId target, bool complete);
  int KillAll();

  void OnTweens() override;

 private:
  friend class Tween;
  friend class Sequence;

  static constexpr uint32_t kNone = UINT32_MAX;
  enum class Kind : uint8_t { Tweener, Sequence, Interval, Callback };
  enum class Placement : uint8_t { Append, Join, Insert };

  struct Node {
    uint32_t self = 0;  // own pool index
    uint32_t generation = 1;
    bool alive = false;
    Kind kind = Kind::Tweener;
    TweenTarget target;
    TweenProperty property;
    TweenFloats from{}, to{};
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    double delay = 0, duration = 0;
    bool unscaled = false;
    bool started = false;
    bool playing = false;            // a sequence inside its own callbacks
    bool completeRequested = false;  // Complete() arrived while playing
    double elapsed = 0;              // top level: seconds since creation, delay included
    double lastPlayed = -1;          // sequence: timeline position; child: tween time; -1: none
    // A callback item fires its onComplete when the playhead passes it.
    std::function<void()> onStart, onUpdate, onComplete;
    // Sequence tree: children in insertion order.
    uint32_t parent = kNone, first = kNone, last = kNone, next = kNone, prev = kNone;
    Placement placement = Placement::Append;
    double insertAt = 0;  // for Insert placements
    double start = 0;     // position in the parent's timeline
    uint32_t order = 0;   // insertion order, breaks ties between callbacks
    PerObjectLists::Links byTarget;  // the other tweeners of the same target
  };

  struct Guard;  // notices when a callback killed the tween being played

  static Node* FindLive(const Tween& handle);
  Node& At(uint32_t index) { return m_chunks[index / kChunk][index % kChunk]; }
  const Node& At(uint32_t index) const { return m_chunks[index / kChunk][index % kChunk]; }
  Node& Root(Node& node);
  uint32_t Allocate(Kind kind);
  void Release(uint32_t index);
  void Compact();

  void Advance(Node& node, double dt);
  void Start(Node& node);
  Object* ResolveTarget(const Node& node) const;
  bool TargetGone(const Node& node) const;
  double Span(const Node& node) const;
  // Whether it reaches an end by itself: finite loops, or nothing to play.
  bool Ends(const Node& node) const { return node.loops >= 0 || node.duration <= 0; }
  double EndOfCurrentLoop(const Node& node, double local) const;
  void ApplyAt(Node& tweener, double tweenTime);

  // Sequences: the timeline is fixed by Layout when the sequence starts. These
  // return false when a callback killed the sequence.
  void Layout(Node& sequence);
  bool PlaySequence(Node& sequence, double from, double to, const Guard& guard);
  bool PlaySegment(Node& sequence, double t0, double t1, bool inclusiveStart, const Guard& guard);
  double TimelineAt(const Node& sequence, long long loop, double inLoop) const;
  bool EvaluateChildren(Node& sequence, double position, const Guard& guard);
  bool EvaluateChild(Node& child, double tweenTime, const Guard& guard);
  bool CanChange(const Node& sequence) const;
  void AddTween(Node& sequence, const Tween& child, Placement placement, double insertAt);
  void AddItem(Node& sequence, uint32_t item, Placement placement, double insertAt);
  void AddInterval(Node& sequence, double seconds);
  void AddCallback(Node& sequence, std::function<void()> callback, Placement placement, double insertAt);

  void Finish(Node& node);
  void Complete(Node& node);
  void Kill(Node& node);
  void MarkDead(Node& node);

  static constexpr uint32_t kChunk = 256;
  std::vector<std::unique_ptr<Node[]>> m_chunks;
  std::vector<uint32_t> m_free;
  // Top-level tweens in creation order. Killed ones stay until the compaction
  // at the end of each frame; kNone marks slots already returned to the pool or
  // tweens handed to a sequence.
  std::vector<uint32_t> m_active;
  PerObjectLists m_byTarget;  // tweeners, alive or waiting for release
  struct Found {
    uint32_t index, generation;
  };
  std::vector<Found> m_killBuffer;  // kept so a kill by target allocates nothing
  uint32_t m_nextOrder = 0;
};

}  // namespace Tavrin::Engine
