#pragma once
// Plays a pooled effect each time its object is enabled, and gives the object
// back to its pool by deactivating it once its last piece has played.
//
// An effect is a few sprites (pieces), each with a fixed track: when it shows
// up after the start, how long it plays, and where its local position, scale,
// turn and tint go meanwhile. Every play samples the same tracks from time 0,
// so the hundredth play of a copy is the first one again: a play starts
// nothing that could outlive it, and a play cut short by an early deactivation
// leaves nothing behind. A play ends with its object: one switched off through
// its parent (a muzzle flash on a gun that goes back to its pool) deactivates
// itself as well, so it is free again and does not replay when the parent
// returns. Pieces are held by handle; one that is gone is skipped. The play
// owns its pieces' placement, tint and enabled flags: each play sets all of
// them afresh, then, frame by frame, only what changes (a piece is switched on
// and off as its life begins and ends, and posed only in the channels its
// track moves).
//
// Under a crowd: copies of one effect may share an EffectCrowd. A play that
// starts while `budget` or more of its kind are playing is a light one, which
// leaves out the pieces of detail 1; from twice the budget it is lighter
// still, leaving out those of detail 2 too. Left-out pieces stay hidden for
// the whole play. Dozens of the same effect overlapping read the same with
// fewer sparks, and cost far fewer sprites; a lone effect always plays whole.
// Game time: a paused game holds its effects where they are.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin::Plumeward {

struct EffectTrack {
  float delay = 0;    // seconds from the start until the piece shows
  float life = 0.3f;  // seconds it plays once shown; hidden afterwards
  Engine::Vec3 from{}, to{};  // local position
  Engine::Ease moveEase = Engine::Ease::OutCubic;
  float fall = 0;  // drop by the end of its life, growing with the square of time (debris)
  Engine::Vec2 scaleFrom{1, 1}, scaleTo{1, 1};
  Engine::Ease scaleEase = Engine::Ease::OutCubic;
  float angle = 0, spin = 0;  // degrees at the start, and turned over its life
  Engine::Color tintFrom = Engine::Color::White(), tintTo = Engine::Color::Clear();
  Engine::Ease tintEase = Engine::Ease::InQuad;  // the late fade most pieces want
  // 0: in every play; d: left out from d times the crowd's budget on.
  int detail = 0;
};

// The plays of one effect running now; shared by every copy of it, and
// outliving them all (the effect's recipe keeps it).
struct EffectCrowd {
  int budget = 0;  // plays running from which a new one is light
  static constexpr int kLightest = 2;
  int playing = 0;
};

class EffectPlayback : public Engine::Component {
 public:
  // Before the first enable (prefab recipes). The play lasts until the end of
  // the longest track.
  void AddPiece(Engine::SpriteRenderer* sprite, const EffectTrack& track);
  void SetCrowd(EffectCrowd* crowd) { m_crowd = crowd; }

  // 0 for a whole play, up to EffectCrowd::kLightest.
  int lightness() const { return m_lightness; }

  float duration() const { return m_duration; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // What a track changes over its life; the rest is set once per play.
  enum Channel : unsigned char { kMoves = 1, kScales = 2, kTurns = 4, kTints = 8, kAll = 15 };
  // What every frame reads of a piece, apart from its track: hundreds of
  // effects play at once, and most of their pieces wait or are over.
  struct Piece {
    Engine::Ref<Engine::SpriteRenderer> sprite;
    float delay, life;
    int detail;
    unsigned char animated = kAll;
    // As this play last set it: a piece hidden and staying hidden is not
    // touched again (most of an effect's pieces are done long before it ends).
    bool shown = false;
    bool leftOut = false;  // by this play's lightness
    bool Over(float time) const { return time - delay >= life; }
  };
  void Sample(float time);
  // `progress` 0..1 through the track's life; only the `channels` given.
  static void Pose(Engine::SpriteRenderer& sprite, const EffectTrack& track, float progress, unsigned char channels);

  // In the order their lives end, so those over and hidden lead, up to m_over.
  std::vector<Piece> m_pieces;
  std::vector<EffectTrack> m_tracks;  // by piece
  size_t m_over = 0;
  float m_duration = 0;
  float m_elapsed = 0;
  EffectCrowd* m_crowd = nullptr;
  int m_lightness = 0;
  bool m_counted = false;  // in m_crowd's plays
};

}  // namespace Tavrin::Plumeward
