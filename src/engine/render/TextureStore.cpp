/*
 * Stores textures in slots whose index is the id, and recycles released ids through m_free. Create
 * and Update both pass their pixels through Validate, which stamps a new version and either takes
 * the image or marks a placeholder. Find is the read side and yields null for a released slot.
 */
#include "engine/render/TextureStore.h"

#include "engine/log/Log.h"

namespace Tavrin::Engine {

TextureStore& TextureStore::Main() {
  static TextureStore store;
  return store;
}

bool TextureStore::Validate(Texture& t, Image pixels) {
  // Versions are unique across the store, so a reused id never matches a
  // renderer's copy of the texture that had it before.
  t.version = m_nextVersion++;
  // The version has already moved on, so a rejected update also makes backends replace the copy
  // they hold.
  if (pixels.empty() || pixels.width() > kMaxSize || pixels.height() > kMaxSize) {
    Log::Error("texture '", t.name, "': a ", pixels.width(), "x", pixels.height(),
               " image cannot be a texture (1 to ", kMaxSize, " pixels a side); drawing a placeholder");
    t.pixels = Image{};
    t.placeholder = true;
    return false;
  }
  t.pixels = std::move(pixels);
  t.placeholder = false;
  return true;
}

int TextureStore::Create(std::string name, Image pixels) {
  int id;
  if (!m_free.empty()) {
    id = m_free.back();
    m_free.pop_back();
  } else {
    id = static_cast<int>(m_textures.size());
    m_textures.emplace_back();
  }
  // Taken only after emplace_back, which may move the slots.
  Slot& slot = m_textures[static_cast<size_t>(id)];
  slot.used = true;
  slot.texture.name = std::move(name);
  Validate(slot.texture, std::move(pixels));
  return id;
}

std::shared_ptr<const Sprite> TextureStore::CreateSprite(std::string name, Image pixels, float pixelsPerUnit,
                                                       Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  // The name is copied and the size read before Create, which is handed both arguments by move. A
  // rejected image still leaves its own width and height on the sprite.
  sprite->name = name;
  sprite->width = pixels.width();
  sprite->height = pixels.height();
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->pivot = pivot;
  sprite->texture = Create(std::move(name), std::move(pixels));
  return sprite;
}

bool TextureStore::Update(int id, Image pixels) {
  if (id < 0 || id >= size() || !m_textures[static_cast<size_t>(id)].used) {
    Log::Error("texture ", id, ": cannot update a texture that does not exist");
    return false;
  }
  Validate(m_textures[static_cast<size_t>(id)].texture, std::move(pixels));
  return true;
}

void TextureStore::Release(int id) {
  // The used check also stops a second release from listing the id twice, which would let two
  // Create calls share one slot.
  if (id < 0 || id >= size() || !m_textures[static_cast<size_t>(id)].used) return;
  Slot& slot = m_textures[static_cast<size_t>(id)];
  slot.used = false;
  slot.texture = Texture{};
  m_free.push_back(id);
}

const TextureStore::Texture* TextureStore::Find(int id) const {
  if (id < 0 || id >= size()) return nullptr;
  const Slot& slot = m_textures[static_cast<size_t>(id)];
  // The pointer leads into m_textures, so a later Create that grows the vector invalidates it;
  // look the id up again rather than keep it.
  return slot.used ? &slot.texture : nullptr;
}

}  // namespace Tavrin::Engine
