/*
 * Gives each dialog a fixed number and pairs that number with its name as text. DialogTypesSO uses
 * the numbers as positions in its dialogs list, and its check walks the name entries to learn how
 * long the list must be and which positions need a template.
 */
#pragma once
// The dialogs the game shows; a value indexes the template table (1 is unused).
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace Tavrin::Panekit {

enum class DialogType {
  LevelSelection = 0,
  ShopDialog = 2,
  BoosterShop = 3,
  Setting = 4,
  Pause = 5,
  LevelFailed = 6,
  RateUs = 7,
  QuitGame = 8,
  OpenChest = 9,
  Reward = 10,
  Message = 11,
  OutOfCoin = 12,
  Quest = 13,
  LevelCompleted = 14,
  GunUnlocked = 15,
  ClaimLevelBonus = 16,
};

}  // namespace Tavrin::Panekit

namespace Tavrin::Engine {

template <>
struct EnumNames<Panekit::DialogType> {
  using E = Panekit::DialogType;
  // A new enumerator needs its pair here too: the table's size and its gaps are worked out from
  // these pairs, not from the enum itself.
  static constexpr auto entries = std::to_array<EnumEntry<E>>({
      {E::LevelSelection, "LevelSelection"},
      {E::ShopDialog, "ShopDialog"},
      {E::BoosterShop, "BoosterShop"},
      {E::Setting, "Setting"},
      {E::Pause, "Pause"},
      {E::LevelFailed, "LevelFailed"},
      {E::RateUs, "RateUs"},
      {E::QuitGame, "QuitGame"},
      {E::OpenChest, "OpenChest"},
      {E::Reward, "Reward"},
      {E::Message, "Message"},
      {E::OutOfCoin, "OutOfCoin"},
      {E::Quest, "Quest"},
      {E::LevelCompleted, "LevelCompleted"},
      {E::GunUnlocked, "GunUnlocked"},
      {E::ClaimLevelBonus, "ClaimLevelBonus"},
  });
};

}  // namespace Tavrin::Engine
