#include "content/PaintedIcon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureStore.h"

namespace Tavrin::Plumeward {

std::shared_ptr<const Engine::Sprite> PaintedIcon(std::string_view name, float size,
                                                  const std::function<void(Engine::Painter&, float)>& paint) {
  static std::map<std::string, std::shared_ptr<const Engine::Sprite>, std::less<>> icons;
  const int px = std::max(8, static_cast<int>(std::lround(size)));
  // Reused: the HUD asks again on every refresh, and a fresh key past a short
  // string's room would allocate each time.
  static std::string lookup;
  lookup.assign(name).append(std::to_string(px));
  if (auto it = icons.find(lookup); it != icons.end()) return it->second;
  const std::string key = lookup;  // painting may ask for other icons
  Engine::Image image(px, px);
  Engine::Painter p(image);
  paint(p, static_cast<float>(px));
  return icons.emplace(key, Engine::TextureStore::Main().CreateSprite(key, std::move(image))).first->second;
}

}  // namespace Tavrin::Plumeward
