#pragma once
// The level bonus, after a win: "LEVEL N CLEARED" and the bonus in the short
// coin format. Claim pays it once; x2 pays twice the bonus once the ad's
// reward is earned (an ad not watched to the end pays nothing and the dialog
// stays). x2 is always there; while no rewarded video is ready it is greyed,
// says so (RewardedAdButton) and does nothing. A claim pays once per
// dialog and the game controller pays a level's bonus once, so no second press
// pays again. Paid, the game controller's pending calls are cancelled and the
// reward dialog takes this one's place, showing the coins paid; once it has
// closed the level-cleared dialog follows. Without a reward dialog (or with
// nothing paid) the level-cleared dialog follows at once. The back key does not close
// it: closing it would leave the bonus unpaid and no way on.
//
// The ad reward is listened to while the dialog is enabled, on the ad
// controller that was there when it was enabled; a reward that arrives when
// no x2 was asked for is ignored.
#include "dialogs/Dialog.h"
#include "engine/core/Object.h"

namespace Tavrin {
class AdsController;
}
namespace Tavrin::Engine {
class SceneObject;
class Text;
}  // namespace Tavrin::Engine

namespace Tavrin::Plumeward {

class ClaimLevelBonusDialog : public Panekit::Dialog {
 public:
  Engine::Ref<Engine::Text> m_bonusAmountTxt;
  // Greyed, with its notice, while no rewarded video is ready.
  Engine::Ref<Engine::SceneObject> m_doubleBtn;

  bool claimed() const { return m_claimed; }

  ClaimLevelBonusDialog() { enableEscape = false; }
  void OnEnable() override;
  void OnDisable() override;
  void Show() override;

  void ClaimBtnEvent() { ClaimHandle(1); }
  void ClaimDouble();

 private:
  void ClaimDoubleEvent();
  void ClaimHandle(int multier);

  bool m_claimed = false;
  bool m_awaitingReward = false;
  Engine::Ref<AdsController> m_ads;
};

}  // namespace Tavrin::Plumeward
