#pragma once
// The autoplay bot before the dialogs that end a level: it claims the level
// bonus (never the doubling, which plays an ad), waits out the reward, and
// stands before the level-cleared or level-failed dialog until it may leave,
// then taps Next (Home when it means to shop on the way) or Try Again. It looks only at the dialog that has the
// screen, and only once that dialog is fully shown.
#include <optional>

#include "engine/math/Vector.h"

namespace Tavrin::Plumeward::BotLevelEnd {

struct Sight {
  bool atEnd = false;  // the level-cleared or level-failed dialog is up
  std::optional<Engine::Vec2> tap;  // where to tap next, if anywhere
};

Sight Look(bool mayLeave, bool homeAfterAWin);

}  // namespace Tavrin::Plumeward::BotLevelEnd
