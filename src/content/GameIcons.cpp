#include "content/GameIcons.h"

namespace Tavrin::Plumeward {

// The painted set arrives with the screens' art; until then no name has an icon.
std::shared_ptr<const Engine::Sprite> GameIcon(std::string_view) { return nullptr; }

}  // namespace Tavrin::Plumeward
