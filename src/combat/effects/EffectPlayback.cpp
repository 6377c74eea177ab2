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
  m_pieces.push_back({sprite, track});
  m_duration = std::max(m_duration, track.delay + track.life);
}

void EffectPlayback::OnEnable() {
  m_elapsed = 0;
  // Pieces still waiting for their delay take their first pose too, so nothing
  // of the last play is left on the copy.
  for (Piece& piece : m_pieces) {
    if (Engine::SpriteRenderer* sprite = piece.sprite.Get()) Pose(*sprite, piece.track, 0);
    piece.shown = true;  // whatever it was, the first sample sets it
  }
  Sample(0);
}

void EffectPlayback::OnDisable() {
  // Switched off through a parent (a gun back in its pool with its flash on
  // it): the play is over, or it would start again when the parent returns.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void EffectPlayback::Update() {
  m_elapsed += Engine::Time::deltaTime();
  if (m_elapsed >= m_duration) {
    gameObject().SetActive(false);
    return;
  }
  Sample(m_elapsed);
}

void EffectPlayback::Sample(float time) {
  for (Piece& piece : m_pieces) {
    const EffectTrack& t = piece.track;
    const float local = time - t.delay;
    const bool shown = local >= 0 && local < t.life;
    if (!shown && !piece.shown) continue;
    Engine::SpriteRenderer* sprite = piece.sprite.Get();
    if (!sprite) continue;
    sprite->SetEnabled(shown);
    piece.shown = shown;
    if (!shown) continue;
    Pose(*sprite, t, local / t.life);
  }
}

void EffectPlayback::Pose(Engine::SpriteRenderer& sprite, const EffectTrack& t, float progress) {
  Vec3 position = Mix(t.from, t.to, Engine::Evaluate(t.moveEase, progress));
  position.y -= t.fall * progress * progress;
  const float s = Engine::Evaluate(t.scaleEase, progress);
  Engine::Transform& transform = sprite.transform();
  transform.SetLocalPosition(position);
  transform.SetLocalScale({Mix(t.scaleFrom.x, t.scaleTo.x, s), Mix(t.scaleFrom.y, t.scaleTo.y, s), 1});
  transform.SetLocalEulerAngles({0, 0, t.angle + t.spin * progress});
  sprite.color = Mix(t.tintFrom, t.tintTo, Engine::Evaluate(t.tintEase, progress));
}

}  // namespace Tavrin::Plumeward
