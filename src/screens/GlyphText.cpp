/*
 * Lays out a string as a centred row of child sprites, which are kept in a pool that only grows.
 * SetText leads to Layout, which measures the text, has Reserve fill up the pool, then places and
 * activates one sprite per drawable character. Colour and sorting are also kept as fields, so
 * sprites made later start out like the others.
 */
#include "screens/GlyphText.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin {

const GlyphSet::Glyph* GlyphSet::Find(char c) const {
  const auto code = static_cast<unsigned char>(c);
  // Bytes 128 to 255, such as those of UTF-8 letters, lie past the table and count as missing,
  // byte by byte.
  if (code >= glyphs.size() || !glyphs[code].sprite) return nullptr;
  return &glyphs[code];
}

void GlyphText::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text.assign(text);
  Layout();
}

void GlyphText::SetColor(Engine::Color color) {
  m_color = color;
  for (const auto& glyph : m_glyphs)
    if (Engine::SpriteRenderer* sprite = glyph.Get()) sprite->color = color;
}

void GlyphText::Reserve(int count) {
  while (static_cast<int>(m_glyphs.size()) < count) {
    Engine::SceneObject* glyph = Engine::SceneObject::Create("Glyph", &transform());
    glyph->transform().SetSiblingIndex(static_cast<int>(m_glyphs.size()));
    auto* sprite = glyph->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSortingLayerName(sortingLayerName);
    sprite->sortingOrder = sortingOrder;
    sprite->color = m_color;
    glyph->SetActive(false);
    m_glyphs.emplace_back(sprite);
  }
}

void GlyphText::SetSorting(std::string_view layerName, int order) {
  sortingLayerName.assign(layerName);
  sortingOrder = order;
  for (const auto& glyph : m_glyphs) {
    Engine::SpriteRenderer* sprite = glyph.Get();
    if (!sprite) continue;
    sprite->SetSortingLayerName(sortingLayerName);
    sprite->sortingOrder = order;
  }
}

void GlyphText::Layout() {
  const GlyphSet* set = glyphSet.get();
  float width = 0;
  int shown = 0;
  for (char c : m_text)
    if (const GlyphSet::Glyph* g = set ? set->Find(c) : nullptr) {
      width += g->advance;
      ++shown;
    }
  // Must come before the placing loop, which indexes m_glyphs up to shown - 1 without a check.
  Reserve(shown);
  // Two glyphs of advance 1 give width 2: x starts at -1 and the centres fall at -0.5 and 0.5.
  float x = -width / 2;
  int index = 0;
  for (char c : m_text) {
    const GlyphSet::Glyph* g = set ? set->Find(c) : nullptr;
    if (!g) continue;
    if (Engine::SpriteRenderer* sprite = m_glyphs[static_cast<size_t>(index)].Get()) {
      sprite->SetSprite(g->sprite);
      sprite->transform().SetLocalPosition({x + g->advance / 2, 0, 0});
      sprite->gameObject().SetActive(true);
    }
    ++index;
    x += g->advance;
  }
  // Sprites left over from a longer text are hidden, not destroyed, and serve again later.
  for (; index < static_cast<int>(m_glyphs.size()); ++index)
    if (Engine::SpriteRenderer* sprite = m_glyphs[static_cast<size_t>(index)].Get()) sprite->gameObject().SetActive(false);
}

}  // namespace Tavrin
