/*
 * Looks strings up by text and rendering settings, and renders those not found. Three structures
 * work together: the entry map owns keys and results, the age list points at those keys in order
 * of use, and the font map keeps opened fonts by style and size. Get moves a hit to the front of
 * the list; on a miss it opens the font, renders, stores the result and evicts from the back.
 */
#include "engine/ui/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Engine {

// Key and KeyView both hash through here, so they agree, and a lookup needs no copy of the string.
size_t TextCache::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  for (size_t part : {size_t(k.pixelSize), size_t(k.wrapWidth), size_t(k.style), size_t(k.align)})
    h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// At least one entry must fit: Get returns a pointer to the entry it has just added, which a
// capacity of 0 would evict at once.
TextCache::TextCache(TextureStore& store, size_t capacity) : m_store(store), m_capacity(std::max<size_t>(1, capacity)) {
  m_ttfReady = TTF_Init() == 0;
  if (!m_ttfReady) Log::Error("UI text: SDL_ttf cannot start (", TTF_GetError(), "); texts are drawn as boxes");
}

// Fonts are closed before TTF_Quit, which shuts down the library they belong to.
TextCache::~TextCache() {
  for (auto& [key, slot] : m_entries)
    if (slot.entry.texture >= 0) m_store.Release(slot.entry.texture);
  for (auto& [key, font] : m_fonts)
    if (font) TTF_CloseFont(font);
  if (m_ttfReady) TTF_Quit();
}

// Closes the style's opened fonts, and forgets its failed ones too, so the next miss tries the new
// path.
void TextCache::SetFontPath(FontStyle style, std::string path) {
  m_paths[static_cast<int>(style)] = std::move(path);
  for (auto it = m_fonts.begin(); it != m_fonts.end();) {
    if (it->first.first != static_cast<int>(style)) {
      ++it;
      continue;
    }
    if (it->second) TTF_CloseFont(it->second);
    it = m_fonts.erase(it);
  }
}

TTF_Font* TextCache::Font(FontStyle style, int pixelSize) {
  auto key = std::make_pair(static_cast<int>(style), pixelSize);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  const std::string& path = m_paths[static_cast<int>(style)];
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font && m_missingLogged.insert(path).second)
    Log::Error("UI text: cannot open font ", path, " (", TTF_GetError(), "); texts are drawn as boxes");
  // A failed open is stored as null, so a missing file is not tried again on each call.
  m_fonts.emplace(key, font);
  return font;
}

TextCache::Entry TextCache::Render(TTF_Font* font, const KeyView& key) {
  ++m_renders;
  static constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  // The font object is shared by strings of different alignments, so this is set before each
  // render.
  TTF_SetFontWrappedAlign(font, kAlign[key.align]);
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  std::string text(key.text);
  const SDL_Color white{255, 255, 255, 255};
  // A line that fits gets a texture just its size; wrapped text spans the
  // wrap width, its lines aligned inside by SDL_ttf.
  int width = 0, height = 0;
  bool oneLine = text.find('\n') == std::string::npos && TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 &&
                 (key.wrapWidth <= 0 || width <= key.wrapWidth);
  SDL_Surface* surface = oneLine ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                 : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                  static_cast<Uint32>(std::max(0, key.wrapWidth)));
  if (!surface) {
    Log::Warning("UI text: cannot render \"", text, "\" (", TTF_GetError(), ")");
    // Get caches this empty entry as well, so a string that fails is not rendered and logged again
    // while it stays cached.
    return {};
  }
  Image pixels = Image::FromSurface(surface);
  SDL_FreeSurface(surface);
  // The size is read before the pixels are moved into the store.
  Entry entry{-1, pixels.width(), pixels.height()};
  if (!pixels.empty()) entry.texture = m_store.Create("text", std::move(pixels));
  return entry;
}

// The pointer holds until the entry is evicted, which a later call may do, so use it before asking
// for another string.
const TextCache::Entry* TextCache::Get(std::string_view text, int pixelSize, FontStyle style, int wrapWidth,
                                       LineAlign align) {
  if (!m_ttfReady) return nullptr;
  KeyView view{text, pixelSize, std::max(0, wrapWidth), static_cast<uint8_t>(style), static_cast<uint8_t>(align)};
  if (auto it = m_entries.find(view); it != m_entries.end()) {
    // splice relinks the node without copying it, so the slot's stored iterator stays valid.
    m_ages.splice(m_ages.begin(), m_ages, it->second.age);
    return &it->second.entry;
  }
  TTF_Font* font = Font(style, pixelSize);
  if (!font) return nullptr;
  Entry entry = Render(font, view);
  auto [it, inserted] =
      m_entries.emplace(Key{std::string(text), view.pixelSize, view.wrapWidth, view.style, view.align}, Slot{entry, {}});
  // Map keys keep their address when the table grows, so the list can point at them. The new entry
  // goes in front, out of reach of the eviction that follows.
  m_ages.push_front(&it->first);
  it->second.age = m_ages.begin();
  while (m_entries.size() > m_capacity) EvictOldest();
  return &it->second.entry;
}

void TextCache::EvictOldest() {
  auto it = m_entries.find(View(*m_ages.back()));
  if (it->second.entry.texture >= 0) m_store.Release(it->second.entry.texture);
  // The list's pointer is dropped before the map entry that owns the key; the lookup above had to
  // read that key first.
  m_ages.pop_back();
  m_entries.erase(it);
}

}  // namespace Tavrin::Engine
