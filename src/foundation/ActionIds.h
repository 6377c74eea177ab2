/*
 * Declares two id enumerations for the action event bus and, for each, the table that gives its
 * enumerators their text. The dispatcher's register, remove and post calls compile for an
 * enumeration only when it has such a table, and they look handlers up by that text. The
 * enumeration's type is not part of the key, so enumerators spelled alike in two enumerations
 * would share one handler list.
 */
#pragma once
// Ids of the action event bus. The bus key is the enumerator's name.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::ActionEventDispatcher {

enum class GameplayAction {
  BUY_GUN = 0,
  UPGRADE_GUN = 1,
  UPGRADE_SKILL = 2,
  REPAIR_SHIELD = 3,
  UPGRADE_SHEILD = 4,
  SHIELD_HITTED = 5,
  GUN_MERGED = 6,
  GUN_UNLOCKED = 7,
  UPDATE_QUEST = 8,
  BUY_BOOSTER = 9,
  SKILL_BOOSTER_UPDATE = 10,
  SKILL_COLLECTED_UPDATE = 11,
  REWARD_DIALOG_CLOSED = 12,
  GET_REWARD = 13,
  UPDATE_COIN = 14,
  WAVE_PASSED = 15,
  WAVE_BEGIN = 16,
  AUTO_SPAWN_GUN_DONE = 17,
};

// DIE and UPGRADE_GUN both have the value 1, yet stay apart on the bus because their names differ.
enum class EnemyAction { TAKE_DAMAGE = 0, DIE = 1 };

}  // namespace Tavrin::ActionEventDispatcher

namespace Tavrin::Engine {

template <>
struct EnumNames<ActionEventDispatcher::GameplayAction> {
  using E = ActionEventDispatcher::GameplayAction;
  // A new enumerator needs its own row here; the rows follow the declaration order.
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::BUY_GUN, "BUY_GUN"},
      {E::UPGRADE_GUN, "UPGRADE_GUN"},
      {E::UPGRADE_SKILL, "UPGRADE_SKILL"},
      {E::REPAIR_SHIELD, "REPAIR_SHIELD"},
      {E::UPGRADE_SHEILD, "UPGRADE_SHEILD"},
      {E::SHIELD_HITTED, "SHIELD_HITTED"},
      {E::GUN_MERGED, "GUN_MERGED"},
      {E::GUN_UNLOCKED, "GUN_UNLOCKED"},
      {E::UPDATE_QUEST, "UPDATE_QUEST"},
      {E::BUY_BOOSTER, "BUY_BOOSTER"},
      {E::SKILL_BOOSTER_UPDATE, "SKILL_BOOSTER_UPDATE"},
      {E::SKILL_COLLECTED_UPDATE, "SKILL_COLLECTED_UPDATE"},
      {E::REWARD_DIALOG_CLOSED, "REWARD_DIALOG_CLOSED"},
      {E::GET_REWARD, "GET_REWARD"},
      {E::UPDATE_COIN, "UPDATE_COIN"},
      {E::WAVE_PASSED, "WAVE_PASSED"},
      {E::WAVE_BEGIN, "WAVE_BEGIN"},
      {E::AUTO_SPAWN_GUN_DONE, "AUTO_SPAWN_GUN_DONE"},
  });
};

template <>
struct EnumNames<ActionEventDispatcher::EnemyAction> {
  using E = ActionEventDispatcher::EnemyAction;
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::TAKE_DAMAGE, "TAKE_DAMAGE"},
      {E::DIE, "DIE"},
  });
};

}  // namespace Tavrin::Engine
