/*
 * Builds a quest's description and answers whether it is completed or claimed. A quest holds only
 * its target; progress is looked up in the player record at each call, so the answers follow the
 * record as it changes.
 */
#include "data/Quest.h"

#include "data/UserDataHandler.h"

namespace Tavrin::Plumeward {
namespace {

std::string_view FormatOf(QuestType type) {
  switch (type) {
    case QuestType::LevelUnlock: return "Unlock {0} Levels";
    case QuestType::WarriorUnlock: return "Unlock {0} Warriors";
    case QuestType::EnemyKill: return "Kill {0} Enemies";
    case QuestType::UseSkill: return "Use {0} Skills";
    case QuestType::UseBooster: return "Use {0} Boosters";
    case QuestType::WavePassed: return "Pass {0} Waves";
    case QuestType::UpgradeShield: return "Upgrade Shield {0} Times";
    case QuestType::OpenChest: return "Open {0} Chests";
  }
  return {};
}

}  // namespace

std::string Quest::GetQuestDesctiption(QuestType questType) const {
  std::string text(FormatOf(questType));
  // The 3 is the length of "{0}": with 5 required, "Open {0} Chests" becomes "Open 5 Chests".
  if (const size_t at = text.find("{0}"); at != std::string::npos)
    text.replace(at, 3, std::to_string(amountRequired));
  return text;
}

bool Quest::IsCompleted(int id) const {
  auto* record = UserDataHandler::Ins();
  const QuestUserData* state = record ? record->GetQuestData(id) : nullptr;
  // Reaching the target exactly is enough: 20 of 20 is completed, 19 is not.
  return state && state->amount >= amountRequired;
}

bool Quest::IsClaimed(int id) const {
  auto* record = UserDataHandler::Ins();
  const QuestUserData* state = record ? record->GetQuestData(id) : nullptr;
  return state && state->isClaimed;
}

void Quest::Validate(const AssetCheck& check) const {
  check.Known("type", type);
  // A target of 0 would count as completed before any progress, since 0 >= 0.
  check.Positive("amountRequired", amountRequired);
  check.NonNegative("bonus", bonus);
}

}  // namespace Tavrin::Plumeward
