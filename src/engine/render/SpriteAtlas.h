#pragma once
// Packs many small images into shared textures (pages), so that sprites drawn
// together come from one texture and a backend can batch them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Engine {

class SpriteAtlas {
 public:
  static constexpr int kPadding = 2;  // transparent pixels around each sprite, against filtering bleed

  explicit SpriteAtlas(std::string name, int pageSize = 1024);

  // Queues an image; its sprite exists once Build has run. A name already used
  // is logged and the image dropped.
  void Add(std::string spriteName, Image image, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  // Packs the queued images into new pages of `store`, tallest first, on shelves;
  // an image larger than a page gets a texture of its own.
  void Build(TextureStore& store);

  // Null, with a warning, for a name that was never added and built.
  std::shared_ptr<const Sprite> Get(std::string_view spriteName) const;
  int pageCount() const { return m_pages; }

 private:
  struct Pending {
    std::string name;
    Image image;
    float pixelsPerUnit;
    Vec2 pivot;
  };
  struct Placed {
    size_t pending;
    int x, y;
  };
  void BuildPage(TextureStore& store, const std::vector<Placed>& placed, int width, int height);

  std::string m_name;
  int m_pageSize;
  int m_pages = 0;
  std::vector<Pending> m_pending;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_sprites;
};

}  // namespace Tavrin::Engine
