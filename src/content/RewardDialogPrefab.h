#pragma once
// The reward dialog's template: a sunburst behind a row of entries (an icon
// on a gold medallion over "+amount"), three to a row.
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kRewardDialogTemplate = "RewardDialog";

void RegisterRewardDialogTemplate();

}  // namespace Tavrin::Plumeward
