#pragma once
// The pixels of every texture, by id. Renderer backends make their own GPU
// copies from these and remake them whenever a texture's version changes or
// their device is lost, so the store is the only owner of texture contents.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace Tavrin::Engine {

class TextureStore {
 public:
  // The store the game's sprites refer to.
  static TextureStore& Main();

  static constexpr int kMaxSize = 4096;  // pixels per side; what every phone GPU takes

  struct Texture {
    std::string name;
    Image pixels;
    unsigned version = 0;  // grows with every change of the pixels
    // Set when the pixels could not be used; renderers draw a placeholder instead.
    bool placeholder = false;
  };

  // Returns the new texture's id. An image that cannot be a texture (empty or
  // larger than kMaxSize) is logged and leaves a placeholder under the id, so
  // sprites that use it show up as magenta boxes instead of failing.
  int Create(std::string name, Image pixels);
  // A texture of its own showing the whole image as one sprite.
  std::shared_ptr<const Sprite> CreateSprite(std::string name, Image pixels, float pixelsPerUnit = 100,
                                             Vec2 pivot = {0.5f, 0.5f});
  // Replaces a texture's pixels (a re-rendered text, say). False for an unknown id.
  bool Update(int id, Image pixels);
  // Frees a texture; its id may be handed out again by Create.
  void Release(int id);

  // Null for an id that names no texture.
  const Texture* Find(int id) const;
  int size() const { return static_cast<int>(m_textures.size()); }

 private:
  bool Validate(Texture& texture, Image pixels);

  struct Slot {
    Texture texture;
    bool used = false;
  };
  std::vector<Slot> m_textures;
  std::vector<int> m_free;
  unsigned m_nextVersion = 1;
};

}  // namespace Tavrin::Engine
