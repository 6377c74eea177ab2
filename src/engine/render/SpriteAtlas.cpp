/*
 * Packs queued images into shared texture pages and hands out sprites by name. Add only queues;
 * Build places the images tallest first on horizontal shelves, turns each page into one store
 * texture and empties the queue. A sprite can be fetched only once Build has run after its Add.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <numeric>

#include "engine/log/Log.h"

namespace Tavrin::Engine {

SpriteAtlas::SpriteAtlas(std::string name, int pageSize)
    : m_name(std::move(name)), m_pageSize(std::clamp(pageSize, 64, TextureStore::kMaxSize)) {}

void SpriteAtlas::Add(std::string spriteName, Image image, float pixelsPerUnit, Vec2 pivot) {
  // A name may be built already or still queued, so both places are checked.
  bool taken = m_sprites.contains(spriteName) ||
               std::any_of(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.name == spriteName; });
  if (taken) {
    Log::Warning("atlas '", m_name, "': sprite '", spriteName, "' is already in the atlas; the new image is dropped");
    return;
  }
  m_pending.push_back({std::move(spriteName), std::move(image), pixelsPerUnit, pivot});
}

// Reads the queue by index, so it must run before Build clears it. The page counter carries on
// across builds, which keeps page names distinct.
void SpriteAtlas::BuildPage(TextureStore& store, const std::vector<Placed>& placed, int width, int height) {
  Image page(width, height);
  for (const Placed& p : placed) page.CopyFrom(m_pending[p.pending].image, p.x, p.y);
  int texture = store.Create(m_name + "#" + std::to_string(m_pages++), std::move(page));
  for (const Placed& p : placed) {
    const Pending& src = m_pending[p.pending];
    m_sprites[src.name] = std::make_shared<const Sprite>(Sprite{src.name, texture, p.x, p.y, src.image.width(),
                                                                src.image.height(), src.pixelsPerUnit, src.pivot});
  }
}

void SpriteAtlas::Build(TextureStore& store) {
  std::vector<size_t> order(m_pending.size());
  // Indices are sorted, not the queue, because placements refer to queue positions. Equal heights
  // keep the order they were added in.
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return m_pending[a].image.height() > m_pending[b].image.height();
  });

  const int room = m_pageSize - 2 * kPadding;
  std::vector<Placed> placed;
  int x = kPadding, shelfY = kPadding, shelfHeight = 0, usedWidth = 0;
  // Trims the page to what was used: if the padding were 2, a lone 10x20 image at (2, 2) would
  // give a 14x24 page.
  auto finishPage = [&] {
    if (!placed.empty()) BuildPage(store, placed, usedWidth + kPadding, shelfY + shelfHeight + kPadding);
    placed.clear();
    x = kPadding, shelfY = kPadding, shelfHeight = 0, usedWidth = 0;
  };
  for (size_t i : order) {
    const Image& img = m_pending[i].image;
    if (img.empty() || img.width() > room || img.height() > room) {
      // The store logs what is wrong with an empty image and keeps a placeholder.
      Pending& p = m_pending[i];
      m_sprites[p.name] = store.CreateSprite(p.name, std::move(p.image), p.pixelsPerUnit, p.pivot);
      continue;
    }
    // An image no wider than `room` always fits at the start of a shelf.
    if (x + img.width() + kPadding > m_pageSize) {
      x = kPadding;
      shelfY += shelfHeight + kPadding;
      shelfHeight = 0;
    }
    // Only a shelf's first image can overflow here, since later ones are no taller. It then opens
    // the new page.
    if (shelfY + img.height() + kPadding > m_pageSize) finishPage();
    placed.push_back({i, x, shelfY});
    x += img.width() + kPadding;
    usedWidth = std::max(usedWidth, x - kPadding);
    shelfHeight = std::max(shelfHeight, img.height());
  }
  finishPage();
  m_pending.clear();
}

std::shared_ptr<const Sprite> SpriteAtlas::Get(std::string_view spriteName) const {
  auto it = m_sprites.find(spriteName);
  if (it != m_sprites.end()) return it->second;
  Log::Warning("atlas '", m_name, "': no sprite '", spriteName, "'");
  return nullptr;
}

}  // namespace Tavrin::Engine
