#pragma once
// The HUD's row of collected-skill buttons. Draw() rebuilds it: every button
// under m_gridRoot goes (at the end of the frame), and one copy of the
// template is made for each kind of the skill manager, in its order (kinds
// with no charge included; they hide themselves), then Init(kind). Nothing
// without a grid root, a template or a skill manager.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Tavrin::Engine {
class RectTransform;
}

namespace Tavrin::Plumeward {

class SkillCollectedDrawer : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> m_gridRoot;
  // Its root carries a SkillCollectedItemUI.
  Engine::Prefab m_template;

  void Draw();
};

}  // namespace Tavrin::Plumeward
