/*
 * Spends the player's coins on a new gun at the end of each countdown. Update counts down and
 * calls SpawnGun, which takes an id from GetGunNeededId, charges the shared user record and has
 * the board place the gun. The candidates sit in m_unlocked, a map of pointers into the shop's gun
 * list that is rebuilt as a whole at Init and again some time after an unlock. Until the first
 * rebuild the map is empty and an attempt buys nothing.
 */
#include "board/AutoSpawnGun.h"

#include "board/BoardController.h"
#include "board/NodeItem.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "engine/time/Time.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::GameplayAction;

void AutoSpawnGun::OnDisable() {
  UnregisterEvents();
  CancelInvoke("UpdateGunUnlockeds");
}

void AutoSpawnGun::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnLevelEnded);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelEnded);
}

void AutoSpawnGun::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnStarting);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnLevelEnded);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelEnded);
}

// Maps the name given to Invoke and CancelInvoke to the call, so the spelling must be the same in
// all of these places.
bool AutoSpawnGun::ReceiveMessage(std::string_view method) {
  if (method == "UpdateGunUnlockeds") {
    UpdateGunUnlockeds();
    return true;
  }
  return Component::ReceiveMessage(method);
}

void AutoSpawnGun::Init() {
  const UserDataHandler* record = UserDataHandler::Ins();
  m_active = record && record->setting.isAutoSpawnGun;
  UpdateGunUnlockeds();
  m_countdown = spawnPeriod;
  OnUpdateUI.Invoke(m_active, {});
}

void AutoSpawnGun::UpdateGunUnlockeds() {
  m_unlocked.clear();
  DataGroup* data = DataGroup::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  m_gunList = data && data->gunShopData ? &data->gunShopData->gunStats : nullptr;
  if (!m_gunList || !record) return;
  // A gun's id is its index in gunStats. The map points into that vector, so anything that
  // reallocates it must be followed by a rebuild before the next spawn.
  for (size_t id = 0; id < m_gunList->size(); ++id)
    if (record->IsGunUnlocked(static_cast<int>(id))) m_unlocked[static_cast<int>(id)] = &(*m_gunList)[id];
}

void AutoSpawnGun::UpdateGunUnlockeds(const NodeItem* nodeItem) {
  UserDataHandler* record = UserDataHandler::Ins();
  if (!nodeItem || !record || record->IsGunUnlocked(nodeItem->Id())) return;
  Invoke("UpdateGunUnlockeds", kUnlockRefreshDelay);
}

void AutoSpawnGun::OnGunUnlocked(const Engine::Payload& payload) { UpdateGunUnlockeds(payload.AsObject<NodeItem>()); }

void AutoSpawnGun::Update() {
  if (!m_active || m_countdown <= 0) return;
  m_countdown -= Engine::Time::deltaTime();
  // The overshoot is dropped: with 0.01 s left, a frame of 0.016 s gives -0.006, one attempt, and
  // a restart at the full period.
  if (m_countdown <= 0) {
    SpawnGun();
    m_countdown = spawnPeriod;
  }
  OnCooldown.Invoke(Progress());
}

void AutoSpawnGun::SpawnGun() {
  BoardController* board = BoardController::Ins();
  UserDataHandler* record = UserDataHandler::Ins();
  // These checks must precede the payment, because PlaceItem reports no failure and the coins
  // would already be spent.
  if (!board || !record || board->IsAllNodeFull() || BoardController::state != BoardState::None ||
      !GameController::IsPlaying())
    return;
  const int id = GetGunNeededId();
  const auto found = m_unlocked.find(id);
  // Ids start at 0, so the -1 for "nothing affordable" is not found and ends the attempt here.
  if (found == m_unlocked.end()) return;
  GunStatSO& gun = *found->second;
  // Charged before the price changes, so the sum taken is the one IsCoinValid accepted.
  record->coin -= gun.buyingPrice;
  gun.InscreaseBuyingPrice();
  gun.Save(id);
  board->PlaceItem(id);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::UPDATE_COIN);
  ActionManagerExtension::PostActionEvent(this, GameplayAction::AUTO_SPAWN_GUN_DONE, id);
  OnUpdateUI.Invoke(m_active, gun.thumb);
}

int AutoSpawnGun::GetGunNeededId() const {
  // The map is sorted by id, so walking it backwards meets the highest first: with prices 10, 50
  // and 200 for ids 0 to 2 and 60 coins, id 2 fails and 1 is returned.
  for (auto it = m_unlocked.rbegin(); it != m_unlocked.rend(); ++it)
    if (it->second && IsCoinValid(it->second->buyingPrice)) return it->first;
  return -1;
}

bool AutoSpawnGun::IsCoinValid(int coin) const {
  const UserDataHandler* record = UserDataHandler::Ins();
  return record && record->coin >= coin;
}

void AutoSpawnGun::AutoSpawnTrigger() {
  m_active = !m_active;
  m_countdown = spawnPeriod;
  if (UserDataHandler* record = UserDataHandler::Ins()) record->setting.isAutoSpawnGun = m_active;
  OnUpdateUI.Invoke(m_active, {});
}

}  // namespace Tavrin::Plumeward
