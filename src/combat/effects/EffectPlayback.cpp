/*
 * Runs a sprite effect from sorted, parallel lists of pieces and tracks. AddPiece fills them
 * before the first enable; OnEnable resets the clock, picks the lightness and poses everything;
 * Update advances the clock and lets Sample touch only the pieces that are changing. When the time
 * is up the object deactivates itself, and OnDisable gives its place in the crowd back.
 */
#include "combat/effects/EffectPlayback.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Tavrin::Plumeward {
namespace {

using Engine::Color;
using Engine::Vec3;

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

void EffectPlayback::AddPiece(Engine::SpriteRenderer* sprite, const EffectTrack& track) {
  unsigned char animated = 0;
  if (track.from != track.to || track.fall != 0) animated |= kMoves;
  if (track.scaleFrom != track.scaleTo) animated |= kScales;
  if (track.spin != 0) animated |= kTurns;
  if (track.tintFrom != track.tintTo) animated |= kTints;
  const auto at = std::upper_bound(m_pieces.begin(), m_pieces.end(), track.delay + track.life,
                                   [](float end, const Piece& p) { return end < p.delay + p.life; });
  const auto index = at - m_pieces.begin();
  m_tracks.insert(m_tracks.begin() + index, track);
  m_pieces.insert(at, Piece{sprite, track.delay, track.life, track.detail, animated});
  m_duration = std::max(m_duration, track.delay + track.life);
}

void EffectPlayback::OnEnable() {
  m_elapsed = 0;
  m_over = 0;
  // Integer division, read before this play counts itself: with a budget of 4, 0 to 3 running
  // plays give 0, 4 to 7 give 1, and 8 or more give 2. The inner max keeps a budget of 0 from
  // dividing by zero.
  m_lightness = m_crowd ? std::min(m_crowd->playing / std::max(m_crowd->budget, 1), EffectCrowd::kLightest) : 0;
  // m_counted pairs each increment with one decrement in OnDisable, so the shared count cannot
  // drift.
  if (m_crowd && !m_counted) {
    ++m_crowd->playing;
    m_counted = true;
  }
  // Every piece takes its first pose in full, those still waiting for their
  // delay too, so nothing of the last play (or of a light one) is left.
  for (size_t i = 0; i < m_pieces.size(); ++i) {
    Piece& piece = m_pieces[i];
    piece.leftOut = piece.detail > 0 && piece.detail <= m_lightness;
    piece.shown = !piece.leftOut && piece.delay <= 0 && piece.life > 0;
    Engine::SpriteRenderer* sprite = piece.sprite.Get();
    if (!sprite) continue;
    Pose(*sprite, m_tracks[i], 0, kAll);
    sprite->SetEnabled(piece.shown);
  }
}

void EffectPlayback::OnDisable() {
  if (m_counted) {
    --m_crowd->playing;
    m_counted = false;
  }
  // Switched off through a parent (a gun back in its pool with its flash on
  // it): the play is over, or it would start again when the parent returns.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void EffectPlayback::Update() {
  m_elapsed += Engine::Time::deltaTime();
  // m_duration includes left-out pieces, so a light play holds its object as long as a whole one.
  if (m_elapsed >= m_duration) {
    gameObject().SetActive(false);
    return;
  }
  Sample(m_elapsed);
}

// The cursor relies on the order by end time: it passes pieces that are over and already hidden,
// and stops at one still shown, which the loop below must first switch off.
void EffectPlayback::Sample(float time) {
  while (m_over < m_pieces.size() && !m_pieces[m_over].shown && m_pieces[m_over].Over(time)) ++m_over;
  for (size_t i = m_over; i < m_pieces.size(); ++i) {
    Piece& piece = m_pieces[i];
    if (piece.leftOut) continue;
    const float local = time - piece.delay;
    // Passing both tests means life is above 0, so the division by it further down is sound.
    const bool shown = local >= 0 && local < piece.life;
    if (!shown && !piece.shown) continue;
    Engine::SpriteRenderer* sprite = piece.sprite.Get();
    if (!sprite) {
      piece.shown = false;  // gone: nothing left to hide
      continue;
    }
    if (shown != piece.shown) {
      sprite->SetEnabled(shown);
      piece.shown = shown;
    }
    if (shown) Pose(*sprite, m_tracks[i], local / piece.life, piece.animated);
  }
}

void EffectPlayback::Pose(Engine::SpriteRenderer& sprite, const EffectTrack& t, float progress,
                          unsigned char channels) {
  Engine::Transform& transform = sprite.transform();
  if (channels & kMoves) {
    Vec3 position = Mix(t.from, t.to, Engine::Evaluate(t.moveEase, progress));
    // The drop grows with the square of progress: a fall of 2 has lowered the piece by 0.5 at half
    // its life.
    position.y -= t.fall * progress * progress;
    transform.SetLocalPosition(position);
  }
  if (channels & kScales) {
    const float s = Engine::Evaluate(t.scaleEase, progress);
    transform.SetLocalScale({Mix(t.scaleFrom.x, t.scaleTo.x, s), Mix(t.scaleFrom.y, t.scaleTo.y, s), 1});
  }
  if (channels & kTurns) transform.SetLocalEulerAngles({0, 0, t.angle + t.spin * progress});
  if (channels & kTints) sprite.color = Mix(t.tintFrom, t.tintTo, Engine::Evaluate(t.tintEase, progress));
}

}  // namespace Tavrin::Plumeward
