#pragma once
// Renders UI strings into textures with SDL2_ttf and keeps them: one texture
// per string, pixel size, style, wrap width and line alignment, the least
// recently used dropped once more than `capacity` are kept. Fonts default to
// DejaVu Sans (fonts-dejavu-core); a font file that cannot be opened is logged
// once, by path, and its strings come back as missing so the caller can draw
// placeholders.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Text.h"

struct _TTF_Font;

namespace Tavrin::Engine {

class TextureStore;

enum class LineAlign { Left, Center, Right };

class TextCache {
 public:
  static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Textures go into `store`, which must outlive the cache.
  explicit TextCache(TextureStore& store, size_t capacity = 256);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Takes effect for strings not yet rendered in that style.
  void SetFontPath(FontStyle style, std::string path);

  struct Entry {
    int texture = -1;  // -1: the string could not be rendered (logged once)
    int width = 0, height = 0;
  };
  // White text, wrapped at wrapWidth pixels (0: at line breaks only). Null
  // when the style's font is missing.
  const Entry* Get(std::string_view text, int pixelSize, FontStyle style, int wrapWidth, LineAlign align);

  size_t size() const { return m_entries.size(); }
  // Strings rendered so far (cache misses).
  int renderCount() const { return m_renders; }

 private:
  struct Key {
    std::string text;
    int pixelSize, wrapWidth;
    uint8_t style, align;
  };
  struct KeyView {
    std::string_view text;
    int pixelSize, wrapWidth;
    uint8_t style, align;
    bool operator==(const KeyView&) const = default;
  };
  static KeyView View(const KeyView& k) { return k; }
  static KeyView View(const Key& k) { return {k.text, k.pixelSize, k.wrapWidth, k.style, k.align}; }
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const;
    size_t operator()(const Key& k) const { return (*this)(View(k)); }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return View(a) == View(b); }
  };
  struct Slot {
    Entry entry;
    std::list<const Key*>::iterator age;
  };

  _TTF_Font* Font(FontStyle style, int pixelSize);
  Entry Render(_TTF_Font* font, const KeyView& key);
  void EvictOldest();

  TextureStore& m_store;
  size_t m_capacity;
  bool m_ttfReady = false;
  std::string m_paths[2] = {kDefaultRegular, kDefaultBold};
  std::map<std::pair<int, int>, _TTF_Font*> m_fonts;  // (style, pixel size)
  std::set<std::string> m_missingLogged;              // font paths
  std::list<const Key*> m_ages;                       // most recently used first
  std::unordered_map<Key, Slot, KeyHash, KeyEqual> m_entries;
  int m_renders = 0;
};

}  // namespace Tavrin::Engine
