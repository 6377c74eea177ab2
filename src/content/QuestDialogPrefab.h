#pragma once
// The quest dialog's template: a scrolling list of quest cards, each with its
// description, its coin bonus and a claim button whose colour and caption
// tell in progress ("12/60"), claimable ("CLAIM") and claimed ("CLAIMED").
#include <string_view>

namespace Tavrin::Plumeward {

inline constexpr std::string_view kQuestDialogTemplate = "QuestDialog";

void RegisterQuestDialogTemplate();

}  // namespace Tavrin::Plumeward
