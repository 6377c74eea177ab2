/*
 * Turns bus events into HUD updates and dialogs. The handlers are thin: they unpack the payload
 * where it matters and call the public methods, which read the player record, the wave controller
 * or the current game afresh instead of keeping counts of their own. The one piece of state held
 * between events is m_pendingLevelEnd, the level-end dialog still waiting for the screen, which
 * Update retries each frame. Other dialogs are asked for once and not remembered.
 */
#include "screens/GUIManager.h"

#include "board/NodeItem.h"
#include "combat/guns/ChickenController.h"
#include "content/GameIcons.h"
#include "data/UserDataHandler.h"
#include "dialogs/DialogDB.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/GameState.h"
#include "foundation/ActionIds.h"
#include "foundation/Helper.h"
#include "screens/GunUnlockedDialog.h"
#include "screens/ImageFilled.h"
#include "progression/ActiveBoosterDrawer.h"
#include "screens/SkillCollectedDrawer.h"
#include "screens/TweenUltis.h"
#include "waves/Onrush_WaveController.h"
#include "waves/Onrush_WaveControllerTemplate.h"

namespace Tavrin::Plumeward {

using ActionEventDispatcher::ActionManagerExtension;
using ActionEventDispatcher::EnemyAction;
using ActionEventDispatcher::GameplayAction;
using Panekit::DialogDB;
using Panekit::DialogType;
using Panekit::ShowType;

namespace {
constexpr GameplayAction kCoinEvents[] = {
    GameplayAction::BUY_GUN,          GameplayAction::UPGRADE_GUN,          GameplayAction::SKILL_BOOSTER_UPDATE,
    GameplayAction::REWARD_DIALOG_CLOSED, GameplayAction::UPDATE_COIN,
};
constexpr GameplayAction kShieldCoinEvents[] = {GameplayAction::UPGRADE_SHEILD, GameplayAction::REPAIR_SHIELD};

// A request turned down because another dialog is open is not kept here. A caller that must not
// lose it has to wait for a free screen first, as ShowPendingLevelEnd does.
void ShowIfNoOther(DialogType type) {
  if (DialogDB* dialogs = DialogDB::Ins()) dialogs->Show(type, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}
}  // namespace

std::string GUIManager::WaveText(int waveNumber, int waveCount) {
  return "WAVE " + std::to_string(waveNumber) + " - " + std::to_string(waveCount);
}

// Each pair of event and handler here needs its twin in UnregisterEvents. One missing there would
// stay registered after the HUD is disabled and be registered again at the next enable.
void GUIManager::RegisterEvents() {
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyingBooster);
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RegisterActionEvent(this, id, m_OnUpdateCoin);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnUpdateCoin);
  for (GameplayAction id : kShieldCoinEvents) ActionManagerExtension::RegisterActionEvent(this, id, m_OnUpdateCoin);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnDrawSkillCollected);
  // Starting reuses the purchase handler, since both events need just a redraw of the running
  // boosters.
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnBuyingBooster);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Starting, m_OnWaveTxtUpdate);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
  ActionManagerExtension::RegisterActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveTxtUpdate);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Completed, m_OnLevelCompleted);
  ActionManagerExtension::RegisterActionEvent(this, GameState::Gameover, m_OnLevelFailed);
  ActionManagerExtension::RegisterActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
}

void GUIManager::UnregisterEvents() {
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::GUN_UNLOCKED, m_OnGunUnlocked);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::BUY_BOOSTER, m_OnBuyingBooster);
  for (GameplayAction id : kCoinEvents) ActionManagerExtension::RemoveActionEvent(this, id, m_OnUpdateCoin);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnUpdateCoin);
  for (GameplayAction id : kShieldCoinEvents) ActionManagerExtension::RemoveActionEvent(this, id, m_OnUpdateCoin);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnDrawSkillCollected);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnBuyingBooster);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Starting, m_OnWaveTxtUpdate);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveBegin);
  ActionManagerExtension::RemoveActionEvent(this, GameplayAction::WAVE_BEGIN, m_OnWaveTxtUpdate);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Completed, m_OnLevelCompleted);
  ActionManagerExtension::RemoveActionEvent(this, GameState::Gameover, m_OnLevelFailed);
  ActionManagerExtension::RemoveActionEvent(this, EnemyAction::DIE, m_OnEnemyDie);
}

void GUIManager::Update() {
  // Tried before the back key is read, so a waiting level end gets the free screen ahead of the
  // pause dialog.
  ShowPendingLevelEnd();
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) && GameController::IsPlaying()) {
    const DialogDB* dialogs = DialogDB::Ins();
    if (dialogs && !dialogs->IsShowing()) OpenPauseDialog();
  }
}

void GUIManager::UpdateCoinCounting() {
  Engine::Text* text = m_coinCountingTxt.Get();
  const UserDataHandler* record = UserDataHandler::Ins();
  if (text && record) text->SetText(Helper::BigCurrencyFormat(record->coin));
}

void GUIManager::UpdateWaveCounting(const Onrush::Onrush_WaveController* wave) {
  // The index counts from 0 and the text from 1: index 2 of 10 waves reads "WAVE 3 - 10".
  if (wave) ShowWaveCount(wave->CurrentWaveIndex() + 1, static_cast<int>(wave->waves.size()));
}

void GUIManager::ShowWaveCount(int waveNumber, int waveCount) {
  Engine::Text* text = m_waveCountingTxt.Get();
  if (!text) return;
  text->SetText(WaveText(waveNumber, waveCount));
  TweenUltis::ScaleBlink(&text->transform(), 1, 1.2f, 0.2f);
}

void GUIManager::UpdateWaveCountingAnim(const Onrush::Onrush_WaveController* wave) {
  Engine::Text* text = m_waveCountingAnimTxt.Get();
  Engine::RectTransform* banner = m_waveBanner.Get();
  // Checked together before anything changes, so the banner never slides in with an old text.
  if (!text || !banner || !wave) return;
  text->SetText(WaveText(wave->CurrentWaveIndex() + 1, static_cast<int>(wave->waves.size())));
  // The callbacks below run as the slide plays, after this method has returned, so they hold refs
  // and do nothing if the text or the banner has been destroyed by then.
  Engine::Ref<Engine::Text> pulsed(text);
  Engine::Ref<Engine::SceneObject> shown(&banner->gameObject());
  TweenUltis::LineMoveInOut(
      banner, kBannerIn, kBannerSlide, false,
      [pulsed] {
        if (Engine::Text* t = pulsed.Get()) TweenUltis::ScaleBlink(&t->transform(), 1, 1.25f, 0.3f);
      },
      [shown] {
        if (Engine::SceneObject* o = shown.Get()) o->SetActive(false);
      });
  // After the slide starts: starting it finishes a slide still running, which hides the banner.
  banner->gameObject().SetActive(true);
}

void GUIManager::UpdateWaveProgress(const Onrush::Onrush_WaveController* wave) {
  if (ImageFilled* bar = m_waveProgress.Get(); bar && wave) bar->UpdateValue(wave->WaveProgress(), false);
}

void GUIManager::ShowGunUnlockedDialog(const NodeItem* item) {
  if (!item) return;
  DialogDB* dialogs = DialogDB::Ins();
  if (!dialogs) return;
  Panekit::Dialog* dialog = dialogs->GetDialog(DialogType::GunUnlocked);
  if (!dialog) return;
  // A dialog of another class registered under this type is still shown, just not filled in.
  if (auto* unlocked = dynamic_cast<GunUnlockedDialog*>(dialog)) {
    const ChickenController* unit = item->ChickenCtr();
    // An item without a unit asks for the icon of an empty name instead of failing. Ids count from
    // 0 and the dialog from 1, so id 4 is passed as 5.
    unlocked->UpdateUI(GameIcon(unit ? unit->ChickenPreview() : std::string()), item->Id() + 1);
  }
  dialogs->Show(dialog, ShowType::NOT_SHOW_WHEN_OTHER_ACTIVE);
}

// A win opens the bonus dialog, not LevelCompleted; the bonus dialog leads on to that one after
// the claim.
void GUIManager::ShowLevelCompletedDialog() { ShowLevelEnd(DialogType::ClaimLevelBonus); }

void GUIManager::ShowLevelFailedDialog() { ShowLevelEnd(DialogType::LevelFailed); }

// Storing the type and then trying at once gives both cases one path: on a free screen the dialog
// opens within this call, otherwise the type stays for Update. There is room for one, so a later
// level end replaces a waiting one.
void GUIManager::ShowLevelEnd(DialogType type) {
  m_pendingLevelEnd = type;
  ShowPendingLevelEnd();
}

void GUIManager::ShowPendingLevelEnd() {
  if (!m_pendingLevelEnd) return;
  const DialogDB* dialogs = DialogDB::Ins();
  // Leaves the request in place; the next frame asks again.
  if (dialogs && dialogs->IsShowing()) return;
  const DialogType type = *m_pendingLevelEnd;
  // Cleared before showing, so a call that comes back here while the dialog opens finds nothing
  // pending and cannot open it twice. The type is copied first because the optional is empty from
  // here on.
  m_pendingLevelEnd.reset();
  ShowIfNoOther(type);
}

void GUIManager::OpenChestDialog() {
  // The current chest is the newest of the record's chests.
  const UserDataHandler* record = UserDataHandler::Ins();
  // Without a chest in the record the press does nothing, so the dialog never opens with nothing
  // to show.
  if (record && !record->chests.empty()) ShowIfNoOther(DialogType::OpenChest);
}

void GUIManager::OpenBoosterDialog() { ShowIfNoOther(DialogType::BoosterShop); }

void GUIManager::OpenPauseDialog() { ShowIfNoOther(DialogType::Pause); }

void GUIManager::DrawActiveBoosters() {
  if (ActiveBoosterDrawer* drawer = m_activeBoosterDrawer.Get()) drawer->Draw();
}

void GUIManager::DrawCollectedSkillItems() {
  if (SkillCollectedDrawer* drawer = m_collectedSkillDrawer.Get()) drawer->Draw();
}

void GUIManager::OnGunUnlocked(const Engine::Payload& payload) { ShowGunUnlockedDialog(payload.AsObject<NodeItem>()); }

// Serves two events with different payloads. Starting carries the level's template, which has no
// current wave, so the count is set to the first: a template of 8 waves reads "WAVE 1 - 8".
// WAVE_BEGIN carries the running controller, whose index gives the number.
void GUIManager::OnWaveTxtUpdate(const Engine::Payload& payload) {
  if (const auto* level = payload.AsData<Onrush::Onrush_WaveControllerTemplate>())
    ShowWaveCount(1, static_cast<int>(level->waves.size()));
  else
    UpdateWaveCounting(payload.AsObject<Onrush::Onrush_WaveController>());
}

void GUIManager::OnWaveBegin(const Engine::Payload& payload) {
  const auto* wave = payload.AsObject<Onrush::Onrush_WaveController>();
  UpdateWaveCountingAnim(wave);
  // The banner uses the wave from the payload, but the bar uses the game's current wave, the same
  // source as OnEnemyDie, so both events measure progress on the same controller.
  if (const GameController* game = GameController::Ins()) UpdateWaveProgress(game->CurWave());
}

// The bar is set from the wave's own progress, not advanced by one per death, so the payload is
// not needed and several deaths in one frame still give the right value.
void GUIManager::OnEnemyDie(const Engine::Payload&) {
  if (const GameController* game = GameController::Ins()) UpdateWaveProgress(game->CurWave());
}

}  // namespace Tavrin::Plumeward
