#pragma once
// The in-game HUD: coins, the wave count and its banner, the wave progress
// bar, and the dialogs the HUD opens on game events. It listens on the bus
// while enabled (every handler removed when disabled):
//   GUN_UNLOCKED (the merged NodeItem)         -> ShowGunUnlockedDialog
//   BUY_GUN, UPGRADE_GUN, SKILL_BOOSTER_UPDATE,
//   REWARD_DIALOG_CLOSED, UPDATE_COIN, Starting,
//   UPGRADE_SHEILD, REPAIR_SHIELD              -> UpdateCoinCounting
//   BUY_BOOSTER, Starting                      -> DrawActiveBoosters
//   Starting                                   -> DrawCollectedSkillItems
//   Starting (the level's wave template)       -> UpdateWaveCounting: wave 1
//   WAVE_BEGIN (the running wave controller)   -> banner, progress bar, then the count
//   Completed                                  -> ShowLevelCompletedDialog (ClaimLevelBonus)
//   Gameover                                   -> ShowLevelFailedDialog (LevelFailed)
//   EnemyAction DIE                            -> UpdateWaveProgress
//
// A level's end never strands the player: when its dialog cannot show because
// another dialog has the screen (a gun unlocked, the shop), it shows as soon
// as no dialog is open any more.
//
// The back key on the HUD with no dialog open, while the level is played,
// opens the pause dialog; with a dialog open the dialog framework owns it.
#include <optional>
#include <string>

#include "dialogs/DialogType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "foundation/ActionManagerExtension.h"

namespace Tavrin::Engine {
class RectTransform;
class Text;
}  // namespace Tavrin::Engine
namespace Tavrin {
class ImageFilled;
}
namespace Tavrin::Onrush {
class Onrush_WaveController;
}

namespace Tavrin::Plumeward {

class NodeItem;
class ActiveBoosterDrawer;
class SkillCollectedDrawer;

class GUIManager : public Engine::Component, public ActionEventDispatcher::IActionEventDispatcher {
 public:
  // The banner slides from its authored position to here, and out to the mirror.
  static constexpr Engine::Vec2 kBannerIn{0, 200};
  static constexpr float kBannerSlide = 0.5f;

  Engine::Ref<Engine::Text> m_coinCountingTxt;
  Engine::Ref<Engine::Text> m_waveCountingTxt;
  Engine::Ref<ImageFilled> m_waveProgress;
  // The wave banner: the holder slides (shown only while it does) and its
  // text, a child, pulses on arrival. Two objects, because a pulse completes
  // the running tweens of its target, and the slide must go on.
  Engine::Ref<Engine::RectTransform> m_waveBanner;
  Engine::Ref<Engine::Text> m_waveCountingAnimTxt;
  // The collected-skill buttons, redrawn at every level start; may be unset.
  Engine::Ref<SkillCollectedDrawer> m_collectedSkillDrawer;
  // The running boosters, redrawn at every level start and after every
  // purchase (which binds the booster first); may be unset.
  Engine::Ref<ActiveBoosterDrawer> m_activeBoosterDrawer;

  // "WAVE {0} - {1}".
  static std::string WaveText(int waveNumber, int waveCount);

  void OnEnable() override { RegisterEvents(); }
  void OnDisable() override { UnregisterEvents(); }
  void Update() override;
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void UpdateCoinCounting();
  void UpdateWaveCounting(const Onrush::Onrush_WaveController* wave);
  void UpdateWaveCountingAnim(const Onrush::Onrush_WaveController* wave);
  void UpdateWaveProgress(const Onrush::Onrush_WaveController* wave);
  void ShowGunUnlockedDialog(const NodeItem* item);
  void ShowLevelCompletedDialog();
  void ShowLevelFailedDialog();
  void OpenChestDialog();
  void OpenBoosterDialog();
  void OpenPauseDialog();
  void DrawCollectedSkillItems();
  void DrawActiveBoosters();

  // The level-end dialog waiting for the screen, if any.
  std::optional<Panekit::DialogType> pendingLevelEnd() const { return m_pendingLevelEnd; }

 private:
  void ShowWaveCount(int waveNumber, int waveCount);
  void ShowLevelEnd(Panekit::DialogType type);
  void ShowPendingLevelEnd();

  void OnGunUnlocked(const Engine::Payload& payload);
  void OnUpdateCoin(const Engine::Payload&) { UpdateCoinCounting(); }
  void OnWaveTxtUpdate(const Engine::Payload& payload);
  void OnWaveBegin(const Engine::Payload& payload);
  void OnDrawSkillCollected(const Engine::Payload&) { DrawCollectedSkillItems(); }
  void OnBuyingBooster(const Engine::Payload&) { DrawActiveBoosters(); }
  void OnLevelCompleted(const Engine::Payload&) { ShowLevelCompletedDialog(); }
  void OnLevelFailed(const Engine::Payload&) { ShowLevelFailedDialog(); }
  void OnEnemyDie(const Engine::Payload&);

  ActionEventDispatcher::EventHandler m_OnGunUnlocked{this, &GUIManager::OnGunUnlocked};
  ActionEventDispatcher::EventHandler m_OnUpdateCoin{this, &GUIManager::OnUpdateCoin};
  ActionEventDispatcher::EventHandler m_OnDrawSkillCollected{this, &GUIManager::OnDrawSkillCollected};
  ActionEventDispatcher::EventHandler m_OnBuyingBooster{this, &GUIManager::OnBuyingBooster};
  ActionEventDispatcher::EventHandler m_OnWaveTxtUpdate{this, &GUIManager::OnWaveTxtUpdate};
  ActionEventDispatcher::EventHandler m_OnWaveBegin{this, &GUIManager::OnWaveBegin};
  ActionEventDispatcher::EventHandler m_OnLevelCompleted{this, &GUIManager::OnLevelCompleted};
  ActionEventDispatcher::EventHandler m_OnLevelFailed{this, &GUIManager::OnLevelFailed};
  ActionEventDispatcher::EventHandler m_OnEnemyDie{this, &GUIManager::OnEnemyDie};

  std::optional<Panekit::DialogType> m_pendingLevelEnd;
};

}  // namespace Tavrin::Plumeward
