#pragma once
// UI text: the string, its point size (canvas units), style, alignment in the
// rect, and optional shadow and outline. Rendered with SDL2_ttf at the canvas's
// pixel size, wrapped at the rect's width and at line breaks, white, then tinted
// by the colour; rendered images are cached per string, size and style, so
// changing only the colour renders nothing new.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace Tavrin::Engine {

enum class FontStyle { Normal, Bold };

// A copy of the text drawn beneath it, `distance` canvas units off (an outline
// draws four, one towards each diagonal).
struct TextEffect {
  bool enabled = false;
  Color color{0, 0, 0, 0.5f};
  Vec2 distance{1, -1};
};

class Text : public Graphic {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string_view text);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int fontSize);
  FontStyle fontStyle() const { return m_fontStyle; }
  void SetFontStyle(FontStyle style) { m_fontStyle = style; }
  TextAnchor alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }

  TextEffect shadow;
  TextEffect outline;

  void Paint(UiPaintContext& context, const RectPlacement& placement) const override;

 private:
  void PaintBoxes(UiPaintContext& context, const RectPlacement& placement, Color tint) const;

  std::string m_text;
  int m_fontSize = 14;
  FontStyle m_fontStyle = FontStyle::Normal;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
};

}  // namespace Tavrin::Engine
