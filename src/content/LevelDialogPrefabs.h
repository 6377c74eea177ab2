#pragma once
// The templates of the dialogs around a level (bonus, cleared, failed, new
// gun, out of coins, settings, pause, rate us), by the names the template
// table (dialogs.json) gives them. Every button carries the click sound.
#include <string_view>

namespace Tavrin::Engine {
class Transform;
}

namespace Tavrin::Plumeward {

class SettingBaseDialog;

inline constexpr std::string_view kClaimLevelBonusDialogTemplate = "ClaimLevelBonusDialog";
inline constexpr std::string_view kLevelCompletedDialogTemplate = "LevelCompletedDialog";
inline constexpr std::string_view kLevelFailedDialogTemplate = "LevelFailedDialog";
inline constexpr std::string_view kGunUnlockedDialogTemplate = "GunUnlockedDialog";
inline constexpr std::string_view kSettingDialogTemplate = "SettingDialog";
inline constexpr std::string_view kPauseDialogTemplate = "PauseDialog";
inline constexpr std::string_view kRateUsDialogTemplate = "RateUsDialog";

void RegisterClaimLevelBonusDialogTemplate();
void RegisterLevelCompleteDialogTemplate();
void RegisterLevelFailedDialogTemplate();
void RegisterGunUnlockedDialogTemplate();
void RegisterSettingDialogTemplate();
void RegisterPauseDialogTemplate();
void RegisterRateDialogTemplate();
// The music and sound rows of the settings (and the pause), bound to `dialog`.
void BuildVolumeRows(Engine::Transform& panel, SettingBaseDialog& dialog, float musicY, float soundY);
// All of the above and the out-of-coin notice.
void RegisterLevelDialogTemplates();

}  // namespace Tavrin::Plumeward
