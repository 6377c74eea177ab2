#include "screens/GlyphText.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavrin {

const GlyphSet::Glyph* GlyphSet::Find(char c) const {
  const auto code = static_cast<unsigned char>(c);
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
  for (int i = 0; i < m_glyphCount; ++i) GlyphAt(i)->color = color;
}

void GlyphText::Reserve(int count) {
  while (m_glyphCount < count) {
    Engine::SceneObject* glyph = Engine::SceneObject::Create("Glyph", &transform());
    glyph->transform().SetSiblingIndex(m_glyphCount);
    auto* sprite = glyph->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSortingLayerName(sortingLayerName);
    sprite->sortingOrder = sortingOrder;
    sprite->color = m_color;
    glyph->SetActive(false);
    ++m_glyphCount;
  }
}

void GlyphText::SetSorting(std::string_view layerName, int order) {
  sortingLayerName.assign(layerName);
  sortingOrder = order;
  for (int i = 0; i < m_glyphCount; ++i) {
    Engine::SpriteRenderer* sprite = GlyphAt(i);
    sprite->SetSortingLayerName(sortingLayerName);
    sprite->sortingOrder = order;
  }
}

Engine::SpriteRenderer* GlyphText::GlyphAt(int index) {
  return transform().GetChild(index)->gameObject().GetComponent<Engine::SpriteRenderer>();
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
  Reserve(shown);
  float x = -width / 2;
  int index = 0;
  for (char c : m_text) {
    const GlyphSet::Glyph* g = set ? set->Find(c) : nullptr;
    if (!g) continue;
    Engine::SpriteRenderer* sprite = GlyphAt(index++);
    sprite->SetSprite(g->sprite);
    sprite->transform().SetLocalPosition({x + g->advance / 2, 0, 0});
    sprite->gameObject().SetActive(true);
    x += g->advance;
  }
  for (; index < m_glyphCount; ++index) GlyphAt(index)->gameObject().SetActive(false);
}

}  // namespace Tavrin
