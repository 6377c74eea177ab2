#pragma once

namespace Tavrin::Engine {

// Keys the game asks about. Escape is also the back button of a phone.
enum class KeyCode { Escape };

inline constexpr int kKeyCodeCount = 1;

}  // namespace Tavrin::Engine
