/*
 * Keeps the shared list of enabled renderers and works out a sprite's world box. OnEnable appends
 * to the list; OnDisable and the destructor both go through Unlist. m_liveIndex records the
 * renderer's position there, so leaving needs no search, and -1 makes a repeated call harmless.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Tavrin::Engine {

SpriteRenderer::SpriteRenderer() : m_serial(s_nextSerial++) {}

// Destruction always passes through OnDisable; this only guards a renderer
// that never reached the world.
SpriteRenderer::~SpriteRenderer() { Unlist(); }

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
  int value = SortingLayer::GetLayerValueFromName(name);
  if (value < 0) {
    Log::Warning("SpriteRenderer on '", gameObject().name(), "': no sorting layer '", name, "'; using \"Default\"");
    value = SortingLayer::kDefaultValue;
  }
  m_sortingLayer = value;
}

void SpriteRenderer::OnEnable() {
  if (m_liveIndex >= 0) return;
  m_liveIndex = static_cast<int>(s_live.size());
  s_live.push_back(this);
}

void SpriteRenderer::OnDisable() { Unlist(); }

void SpriteRenderer::Unlist() {
  if (m_liveIndex < 0) return;
  // The last renderer fills the gap: removing index 1 of 4 moves index 3 to 1, so list order is
  // not creation order. The -1 comes last because this may itself be the last entry.
  SpriteRenderer* last = s_live.back();
  s_live[static_cast<size_t>(m_liveIndex)] = last;
  last->m_liveIndex = m_liveIndex;
  s_live.pop_back();
  m_liveIndex = -1;
}

Bounds SpriteRenderer::bounds() const {
  Vec3 pos = transform().position();
  if (!m_sprite) return {pos, {}};
  Vec2 size = m_sprite->WorldSize();
  Vec3 scale = transform().lossyScale();
  // The sign survives into the centre but not the extents: with pivot x 0.25 and width 2, the
  // centre lies 0.5 right of the position, or 0.5 left when flipped.
  if (flipX) scale.x = -scale.x;
  if (flipY) scale.y = -scale.y;
  Vec3 extents{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f, 0};
  // The pivot moves the box off the object's position.
  Vec3 center{pos.x + (0.5f - m_sprite->pivot.x) * size.x * scale.x,
              pos.y + (0.5f - m_sprite->pivot.y) * size.y * scale.y, pos.z};
  return {center, extents};
}

}  // namespace Tavrin::Engine
