/*
 * Paints a string into its rect, either from an image in the text cache or, when the cache returns
 * null, as placeholder boxes. Paint works out the size and wrap width in screen pixels, asks the
 * cache for the image, and converts the image's size back to canvas units to align it. The setters
 * just store their values; each Paint looks the image up afresh, so nothing has to be invalidated.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/UiPaintContext.h"

namespace Tavrin::Engine {
namespace {

Color Tinted(Color c, Color tint, float alpha) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; }

// A box of `size` placed in `r` as the alignment says.
Rect Aligned(const Rect& r, Vec2 size, TextAnchor alignment) {
  Vec2 f = AlignmentFractions(alignment);
  float x = r.x + (r.width - size.x) * f.x;
  // y runs up, so the free space above is taken off the rect's top. A box 20 high in a rect 100
  // high, middle aligned, has its top 40 below the rect's. An oversized box makes the free space
  // negative and spills over the edge it is not aligned to.
  float top = r.y + r.height - (r.height - size.y) * f.y;
  return {x, top - size.y, size.x, size.y};
}

}  // namespace

void Text::SetText(std::string_view text) { m_text.assign(text); }

void Text::SetFontSize(int fontSize) { m_fontSize = fontSize; }

void Text::Paint(UiPaintContext& context, const RectPlacement& placement) const {
  Color tint = Tinted(color(), stateTint(), context.alpha);
  // A fully transparent text also skips its shadow and outline.
  if (m_text.empty() || tint.a <= 0) return;
  // Rendering at the final pixel size keeps glyphs sharp: size 14 at scale 1.5 is rendered at 21
  // pixels.
  int pixelSize = static_cast<int>(std::lround(m_fontSize * context.canvasScale));
  if (pixelSize <= 0) return;
  Rect r = placement.LocalRect();
  int wrap = static_cast<int>(std::lround(r.width * context.canvasScale));
  // TextAnchor lists three columns per row, so the remainder is the column, in the order of
  // LineAlign. Reordering either enum breaks this.
  auto align = static_cast<LineAlign>(static_cast<int>(m_alignment) % 3);
  const TextCache::Entry* entry = context.texts().Get(m_text, pixelSize, m_fontStyle, std::max(wrap, 0), align);
  if (!entry) {
    PaintBoxes(context, placement, tint);
    return;
  }
  // The font works but this string gave no image. Drawing on would hand DrawRect the -1 that
  // PaintBoxes uses for its boxes.
  if (entry->texture < 0) return;
  Rect box = Aligned(r, Vec2{float(entry->width), float(entry->height)} / context.canvasScale, m_alignment);
  PixelRect source{0, 0, entry->width, entry->height};
  auto copy = [&](Vec2 offset, Color c) {
    context.DrawRect(placement, {box.x + offset.x, box.y + offset.y, box.width, box.height}, entry->texture, source,
                     Tinted(c, stateTint(), context.alpha));
  };
  // Drawn back to front: shadow, outline, then the text itself. The copies use their own colours,
  // but follow the state tint and the context's alpha.
  if (shadow.enabled) copy(shadow.distance, shadow.color);
  if (outline.enabled) {
    Vec2 d = outline.distance;
    for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) copy(offset, outline.color);
  }
  context.DrawRect(placement, box, entry->texture, source, tint);
}

// Without a font each character shows as a box, so the layout is still visible.
void Text::PaintBoxes(UiPaintContext& context, const RectPlacement& placement, Color tint) const {
  const float size = static_cast<float>(m_fontSize);
  const float advance = size * 0.6f, lineHeight = size * 1.2f;
  std::vector<std::pair<size_t, size_t>> lines;  // [begin, end) byte ranges
  size_t begin = 0;
  // Runs one step past the end so the last line is closed without a trailing break: "a\nb" gives
  // [0,1) and [2,3).
  for (size_t i = 0; i <= m_text.size(); ++i)
    if (i == m_text.size() || m_text[i] == '\n') {
      lines.push_back({begin, i});
      begin = i + 1;
    }
  auto glyphs = [&](size_t from, size_t to) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter is
    // one box.
    for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80;
    return n;
  };
  int widest = 0;
  for (auto [from, to] : lines) widest = std::max(widest, glyphs(from, to));
  Rect r = placement.LocalRect();
  Rect block = Aligned(r, {widest * advance, lines.size() * lineHeight}, m_alignment);
  float lineAlign = AlignmentFractions(m_alignment).x;
  for (size_t l = 0; l < lines.size(); ++l) {
    auto [from, to] = lines[l];
    // Shorter lines are aligned within the widest one, as the block is within the rect.
    float x = block.x + (block.width - glyphs(from, to) * advance) * lineAlign;
    float top = block.y + block.height - l * lineHeight;
    for (size_t i = from; i < to; ++i) {
      unsigned char ch = static_cast<unsigned char>(m_text[i]);
      if ((ch & 0xC0) == 0x80) continue;
      // Blanks draw nothing but still advance x, so the gaps between words remain.
      if (ch != ' ' && ch != '\t')
        context.DrawRect(placement, {x + size * 0.05f, top - size * 0.95f, size * 0.5f, size * 0.7f}, -1, {}, tint);
      x += advance;
    }
  }
}

}  // namespace Tavrin::Engine
