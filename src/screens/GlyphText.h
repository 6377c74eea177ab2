#pragma once
// A short line of text in the world (damage numbers over the battlefield),
// drawn from a set of glyph sprites and centred on its object. Characters the
// set lacks are skipped. Each glyph shown is a child sprite; Reserve makes them
// up front, so a steady game makes none. The glyphs are held by handle: one
// destroyed by someone else is skipped.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {
class SpriteRenderer;
}

namespace Tavrin {

struct GlyphSet {
  struct Glyph {
    std::shared_ptr<const Engine::Sprite> sprite;
    float advance = 0;  // world units from this glyph's centre to the next one's
  };
  std::array<Glyph, 128> glyphs{};  // by ASCII code; no sprite for a missing glyph

  const Glyph* Find(char c) const;
};

class GlyphText : public Engine::Component {
 public:
  std::shared_ptr<const GlyphSet> glyphSet;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  const std::string& text() const { return m_text; }
  void SetText(std::string_view text);
  Engine::Color color() const { return m_color; }
  void SetColor(Engine::Color color);
  // Makes glyph sprites for texts of up to `count` characters.
  void Reserve(int count);
  // Moves the glyphs made so far, and those made later, to this layer and order.
  void SetSorting(std::string_view layerName, int order);

 private:
  void Layout();

  std::string m_text;
  Engine::Color m_color = Engine::Color::White();
  // The child sprites made so far, the first children of this object. Held
  // here: a fading number recolours them every frame.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_glyphs;
};

}  // namespace Tavrin
