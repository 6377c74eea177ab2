#pragma once
// The audio player that also answers the game's events: purchases, upgrades,
// unlocks and rewards play their effect, a level's start plays one of the level
// loops, its end stops the music before the completion or game-over sound.
// RegisterEvents may be asked for by the menu and the game controller alike:
// it removes any earlier registration first, so the handlers never double.
// The handlers are bound to this component, so a post after it is gone skips them.
#include "audio/AudioBase.h"
#include "foundation/ActionEventDispatcher.h"

namespace Tavrin::Plumeward {

class AudioController : public AudioBase {
 public:
  void RegisterEvents() override;
  void UnregisterEvents() override;

  void PlayReward();
  void PlayBuyBooster();
  void PlayBuyingGun();
  void PlayUpgradeSound();
  void PlayUpgradeSkill();
  void PlayGunUnlocked();
  void PlayGameBG();
  void PlayLevelCompleted();
  void PlayGameover();

 private:
  using EventHandler = ActionEventDispatcher::EventHandler;
  using Payload = Engine::Payload;

  template <class F>
  void EachRegistration(F&& f);

  void OnReward(const Payload&) { PlayReward(); }
  void OnBuyBooster(const Payload&) { PlayBuyBooster(); }
  void OnBuyGunSuccess(const Payload&) { PlayBuyingGun(); }
  void OnUpgrade(const Payload&) { PlayUpgradeSound(); }
  void OnUpgradeSkill(const Payload&) { PlayUpgradeSkill(); }
  void OnGunUnlocked(const Payload&) { PlayGunUnlocked(); }
  void OnGameStarting(const Payload&) { PlayGameBG(); }
  void OnLevelCompleted(const Payload&) { PlayLevelCompleted(); }
  void OnGameover(const Payload&) { PlayGameover(); }

  EventHandler m_OnReward{this, &AudioController::OnReward};
  EventHandler m_OnBuyBooster{this, &AudioController::OnBuyBooster};
  EventHandler m_OnBuyGunSuccess{this, &AudioController::OnBuyGunSuccess};
  EventHandler m_OnUpgrade{this, &AudioController::OnUpgrade};
  EventHandler m_OnUpgradeSkill{this, &AudioController::OnUpgradeSkill};
  EventHandler m_OnGunUnlocked{this, &AudioController::OnGunUnlocked};
  EventHandler m_OnGameStarting{this, &AudioController::OnGameStarting};
  EventHandler m_OnLevelCompleted{this, &AudioController::OnLevelCompleted};
  EventHandler m_OnGameover{this, &AudioController::OnGameover};
};

}  // namespace Tavrin::Plumeward
