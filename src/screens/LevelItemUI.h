#pragma once
// One level of the level selection: an unlocked level shows its number ("01"
// for the first), a locked one only a lock, on a greyed tile.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tavrin::Engine {
class Button;
class Text;
class UiImage;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class LevelItemUI : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> m_levelCountingTxt;
  Engine::Ref<Engine::UiImage> m_lockIcon;
  Engine::Ref<Engine::Button> levelBtn;

  // Nothing when the player record has no state for the level.
  void UpdateUI(int levelId);
};

}  // namespace Tavrin::Plumeward
