/*
 * Finds the next tap in the dialogs that end a level. The bonus dialog is answered without leave
 * and never counts as the end; the two result dialogs report the end and give a tap only when the
 * caller allows leaving.
 */
#include "app/BotLevelEnd.h"

#include "app/BotSight.h"
#include "dialogs/DialogDB.h"
#include "engine/ui/Button.h"
#include "screens/ClaimLevelBonusDialog.h"
#include "screens/LevelCompleteDialog.h"
#include "screens/LevelFailedDialog.h"

namespace Tavrin::Plumeward::BotLevelEnd {
namespace {

std::optional<Engine::Vec2> TapOn(const Panekit::Dialog& dialog, std::string_view button) {
  const Engine::Button* found = BotSight::ButtonNamed(dialog.gameObject(), button);
  return found ? BotSight::ScreenCentre(*found) : std::nullopt;
}

}  // namespace

Sight Look(bool mayLeave, bool homeAfterAWin) {
  const Panekit::DialogDB* dialogs = Panekit::DialogDB::Ins();
  const Panekit::Dialog* shown = dialogs ? dialogs->current.Get() : nullptr;
  if (!shown || !shown->IsShowing()) return {};
  // Once the bonus is claimed there is no further tap, so it isn't claimed twice.
  if (const auto* bonus = dynamic_cast<const ClaimLevelBonusDialog*>(shown))
    return {false, bonus->claimed() ? std::nullopt : TapOn(*bonus, "Claim")};
  const bool won = dynamic_cast<const LevelCompleteDialog*>(shown) != nullptr;
  // Dialogs of other kinds give an empty Sight, leaving them to the caller's other steps.
  if (!won && !dynamic_cast<const LevelFailedDialog*>(shown)) return {};
  const char* next = !won ? "Try Again" : homeAfterAWin ? "Home" : "Next";
  return {true, mayLeave ? TapOn(*shown, next) : std::nullopt};
}

}  // namespace Tavrin::Plumeward::BotLevelEnd
