/*
 * Gathers the registration of the level's dialog templates into one call, which RegisterGameScenes
 * makes before it registers the scenes.
 */
#include "content/LevelDialogPrefabs.h"

#include "content/OutOfCoinDialogPrefab.h"

namespace Tavrin::Plumeward {

void RegisterLevelDialogTemplates() {
  RegisterClaimLevelBonusDialogTemplate();
  RegisterLevelCompleteDialogTemplate();
  RegisterLevelFailedDialogTemplate();
  RegisterGunUnlockedDialogTemplate();
  RegisterOutOfCoinDialogTemplate();
  RegisterSettingDialogTemplate();
  RegisterPauseDialogTemplate();
  RegisterRateDialogTemplate();
}

}  // namespace Tavrin::Plumeward
