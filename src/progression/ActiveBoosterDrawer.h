#pragma once
// The HUD's list of running boosters, rebuilt from the entry template at each
// Draw (the HUD calls it when a level starts and after every purchase).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "progression/BoosterController.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class ActiveBoosterDrawer : public Engine::Component {
 public:
  // The layout parent of the entries.
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Builds one entry: an ActiveBoosterItem on its root.
  Engine::Prefab m_itemTemplate;
  // The controllers drawn last time.
  std::vector<Engine::Ref<BoosterController>> m_boosterCtrs;

  // Removes every entry, then adds one per active booster, in the manager's
  // order; an entry whose booster turns out to be over removes itself.
  void Draw();
};

}  // namespace Tavrin::Plumeward
