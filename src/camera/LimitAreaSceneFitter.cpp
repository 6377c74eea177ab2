/*
 * Places the object once, in Start: camera width 10 and offset.x 1 give x = -4.
 */
#include "camera/LimitAreaSceneFitter.h"

#include "engine/core/Transform.h"
#include "foundation/Helper.h"

namespace Tavrin::Plumeward {

void LimitAreaSceneFitter::Start() {
  m_camSize = Helper::Get2DCamSize();
  transform().SetPosition({offset.x - m_camSize.x * 0.5f, offset.y, 0});
}

}  // namespace Tavrin::Plumeward
